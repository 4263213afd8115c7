#pragma once

#include <iosfwd>

namespace document {

// Elements nested deeper than this (the root element counts one, the body two) are refused, by
// the document-HTML format and so by the design view. The browser engine builds no tree deeper
// than 513 elements: it puts deeper ones beside their parent, so that a page nested deeper would
// come back from the design view with another structure. The limit leaves room for the few
// elements by which the engine's parse of a page may differ from ours (implied table parts).
inline constexpr int kMaxDocumentDepth = 500;

// Whether the document-HTML format takes a page.
enum class DocumentFit {
    Fits,
    TooDeep,  // the parser nests elements deeper than kMaxDocumentDepth
    TooSlow,  // the parser would take too long or build too much: misnesting it repairs again and again
    // The parser cannot read the page's markup back: HTML content whose end tag (TABLE, SELECT,
    // TEMPLATE) makes it choose its mode by an SVG or MathML element named select or html, which it
    // takes for the HTML one. It then misplaces what follows, or fails outright.
    Unreadable,
};

// The verdict's name ("fits", "too deep", "too slow", "unreadable"), for benchmarks and tests.
const char* documentFitName(DocumentFit fit);

// Failing tests print the verdict by its name, not as the bytes of an enum.
void PrintTo(DocumentFit fit, std::ostream* os);

}  // namespace document
