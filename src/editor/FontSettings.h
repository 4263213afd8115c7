#pragma once

#include <QString>
#include <optional>

#include "shared/SharedRoutines.h"

namespace editor {

// The largest point size the program gives a font (the font dialog offers far less); a stored
// size above it, infinite or not a number cannot be drawn and is ignored.
constexpr double kMaxFontPointSize = 1638;

// The editor's look as stored in [Font] of web.ini. A key that is missing or cannot be used is
// empty here, and the editor keeps its own value for it.
struct FontSettings {
    std::optional<QString> name;
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<ColorValue> back;  // "BG"
};

// The settings from the stored texts of the keys name, size, bold, italic and BG.
FontSettings parseFontSettings(const QString& name, const QString& size, const QString& bold,
                               const QString& italic, const QString& back);

}  // namespace editor
