#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "document/DocumentNesting.h"

namespace document {

// Whose markup is parsed: a page from anywhere, or the engine's own markup of a page it took.
enum class Source { Page, Engine };

// The page checked, with its tree when it fits; the engine's markup is not refused for the
// parser's work. The one place the check of the format is asked for a tree. `limit` is the work
// left to spend on a page (see checkPage); its work comes back in `work` whatever the source.
CheckedPage checkedPage(const QByteArray& utf8, Source source,
                        std::optional<std::uint64_t> limit = std::nullopt);

// Whether the page holds few tags, none of which may start SVG or MathML: it fits without a parse.
bool fitsByItsTags(const QString& html);

}  // namespace document
