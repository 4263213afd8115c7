#pragma once

#include <QByteArray>
#include <QString>

#include "document/DocumentNesting.h"

namespace document {

// Whose markup is parsed: a page from anywhere, or the engine's own markup of a page it took.
enum class Source { Page, Engine };

// The page checked, with its tree when it fits; the engine's markup is not refused for the
// parser's work. The one place the check of the format is asked for a tree.
CheckedPage checkedPage(const QByteArray& utf8, Source source);

// Whether the page holds few tags, none of which may start SVG or MathML: it fits without a parse.
bool fitsByItsTags(const QString& html);

}  // namespace document
