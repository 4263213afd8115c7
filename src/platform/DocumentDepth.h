#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

class ParseBudget;

// A quick, linear reading of the page's tags (no tree is built) that follows the parser's rules for
// where each element goes: elements left open, implied table parts, content moved out of a table,
// formatting elements reopened, templates, foreign content, framesets. It tells where an element
// it places is first deeper than `limit` (the root element counts one): the offset just after the
// tag or the text that places it. Only a hint where the parser repairs misnested formatting
// elements (it takes the deeper view there): the parser's tree decides (see checkPage).
//
// With a budget, the reading gives up (empty) once the budget is spent: some pages have it place
// as many elements as the parser does, and the parser's take too long then.
std::optional<std::size_t> whereNestingMayPassLimit(std::string_view utf8, int limit,
                                                    const ParseBudget* budget = nullptr);

}  // namespace platform
