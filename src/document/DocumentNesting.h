#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>

#include "document/DocumentFit.h"
#include "document/DocumentHtmlTree.h"

namespace document {

// A page checked for the document-HTML format, with the parser's tree of the whole page when the
// format takes it (the serialiser writes that tree: the page is parsed once).
struct CheckedPage {
    DocumentFit fit = DocumentFit::Fits;
    std::unique_ptr<DocumentHtmlTree> tree;
    std::uint64_t work = 0;         // the parser's work on the page (up to where it was given up)
    std::uint64_t limit = 0;        // the work the page's size allows (parseWorkLimit)
    std::uint64_t memory = 0;       // the memory the parser built for it (likewise)
    std::uint64_t memoryLimit = 0;  // the memory the page's size allows (parseMemoryLimit)
};

// The one check of a page, behind documentFit() and the serialiser: the parser's own tree decides,
// parsed within the work and the memory the page's size allows. A parse that passes either is
// given up: the page is told as nested too deeply where that is certain already (the tree as far
// as it was built is too deep, and nothing after that point can lift an element out of its
// nesting), otherwise as too slow. `limit` stands in for the work the page's size allows where
// less is left to spend on it.
CheckedPage checkPage(const QByteArray& utf8, std::optional<std::uint64_t> limit = std::nullopt);

}  // namespace document
