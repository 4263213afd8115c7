#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Elements nested deeper than this are refused. The browser engine builds no tree deeper than
// 512 elements (it puts deeper ones beside their parent), so every page it shows as written stays
// well within it; and the parser spends time with the square of the depth (a page of 100,000
// nested DIVs takes it half a minute), so a deeper page must be refused before it is parsed.
inline constexpr int kMaxDocumentDepth = 5000;

// A quick, linear reading of the page's tags (no tree is built) that follows the parser's rules
// for the elements a page most often leaves open (P, LI, table cells, ...). It tells where the
// nesting it sees first passes `limit` elements inside the body: the offset just after that start
// tag. Only a hint: the parser's tree, built from the page up to there, tells whether it really
// does (see nestsTooDeeply).
std::optional<std::size_t> whereNestingMayPassLimit(std::string_view utf8, int limit);

}  // namespace platform
