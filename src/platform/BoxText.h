#pragma once

#include <QString>

class QTextEdit;

namespace platform {

// The text of a multi-line box exactly as the box holds it, with each of its line breaks (the
// paragraph breaks Enter makes and the line breaks Shift+Enter makes) as CR LF. Unlike
// QTextEdit::toPlainText() it keeps every other character, non-breaking spaces included, so a
// text pasted from a web page keeps its spacing.
QString boxText(const QTextEdit* box);

}  // namespace platform
