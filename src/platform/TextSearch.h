#pragma once

#include <QString>

namespace platform {

// Where `what` first stands in text[start, end) (end < 0: to the end of the text), -1 when it does
// not. Case-insensitive unless matchCase, for letters outside ASCII too; wholeWord takes only a
// match that does not continue a word on either side.
qsizetype findInText(const QString& text, const QString& what, qsizetype start, qsizetype end, bool matchCase,
                     bool wholeWord);

}  // namespace platform
