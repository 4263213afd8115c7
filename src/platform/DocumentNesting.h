#pragma once

#include <QByteArray>
#include <memory>

#include "platform/DocumentHtml.h"
#include "platform/DocumentHtmlTree.h"

namespace platform {

// A page checked for the document-HTML format, with the parser's tree of the whole page when the
// format takes it (the serialiser writes that tree: the page is parsed once).
struct CheckedPage {
    DocumentFit fit = DocumentFit::Fits;
    std::unique_ptr<DocumentHtmlTree> tree;
};

// The one check of a page's nesting, behind documentFit() and the serialiser: the parser's own
// tree decides, parsed within the budget. A page the quick reading of its tags (DocumentDepth)
// finds nested too deeply is told at once where that is certain: the parser's tree of the page up
// to there is too deep already, and nothing after it can lift an element out of that nesting.
CheckedPage checkPage(const QByteArray& utf8, const ParseBudget& budget);

}  // namespace platform
