#pragma once

#include <QString>

namespace platform {
class PictureBox;
}

namespace editor {

// Paints fade markup and simple style tags (b, i, u, s, sup, sub, font color, font face, and the
// line code "+chr13+") on the picture box as a quick sample: 8 points in the given font, from the
// top left, 16 pixels a line, no wrapping. bold, italic and underline are the texts "True" or
// "False". The box keeps the font, style and colour the last tag set.
void PreviewMarkup(platform::PictureBox* box, const QString& markup, const QString& fontName,
                   const QString& bold, const QString& italic, const QString& underline);

}  // namespace editor
