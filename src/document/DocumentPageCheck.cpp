#include "document/DocumentPageCheck.h"

#include <gumbo.h>

#include <memory>
#include <utility>
#include <vector>

#include "document/DocumentHtmlTree.h"

namespace document {
namespace {

bool isElement(const GumboNode* node) {
    return node && (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE);
}

// Whether the text may hold SVG or MathML: the parser makes foreign elements only inside an SVG or
// MATH start tag.
template <class Char>
bool mayHoldForeignContent(const Char* text, qsizetype size) {
    const auto lower = [&](qsizetype at) { return at < size ? char16_t(text[at]) | 0x20 : 0; };
    for (qsizetype at = 0; at < size; ++at) {
        if (text[at] != '<') continue;
        if ((lower(at + 1) == 's' && lower(at + 2) == 'v' && lower(at + 3) == 'g') ||
            (lower(at + 1) == 'm' && lower(at + 2) == 'a' && lower(at + 3) == 't' && lower(at + 4) == 'h'))
            return true;
    }
    return false;
}

// The elements by whose name the parser chooses its mode again after an end tag of TABLE, SELECT
// or TEMPLATE, looking from the closed element's parent up. gumbo 0.10 reads only the name, in
// every namespace.
bool choosesMode(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_SELECT:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TEMPLATE:
        case GUMBO_TAG_HEAD:
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_FRAMESET:
        case GUMBO_TAG_HTML:
            return true;
        default:
            return false;
    }
}

// Whether the parser would misread the markup of the tree: an HTML TABLE, SELECT or TEMPLATE whose
// mode-choosing ancestor is an SVG or MathML element named select (the parser then closes "the
// select" it thinks open, popping every element, and fails an assertion: the program would end)
// or html (it then starts a body again, growing the page at every pass). No markup says such a
// tree: the page is refused as Unreadable. Only the parse of the seller's own page may still
// misread it; what is refused here is what the serialiser or the engine would write of it.
bool misreadsItsMarkup(const GumboOutput& output) {
    // Each node with the nearest ancestor that chooses the mode.
    std::vector<std::pair<const GumboNode*, const GumboNode*>> pending{{output.root, nullptr}};
    while (!pending.empty()) {
        const auto [node, chooser] = pending.back();
        pending.pop_back();
        const GumboElement& element = node->v.element;
        if (element.tag_namespace == GUMBO_NAMESPACE_HTML &&
            (element.tag == GUMBO_TAG_TABLE || element.tag == GUMBO_TAG_SELECT ||
             element.tag == GUMBO_TAG_TEMPLATE) &&
            chooser && chooser->v.element.tag_namespace != GUMBO_NAMESPACE_HTML &&
            (chooser->v.element.tag == GUMBO_TAG_SELECT || chooser->v.element.tag == GUMBO_TAG_HTML))
            return true;
        const GumboNode* next = choosesMode(element.tag) ? node : chooser;
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            if (isElement(child)) pending.push_back({child, next});
        }
    }
    return false;
}

}  // namespace

CheckedPage checkedPage(const QByteArray& utf8, Source source, std::optional<std::uint64_t> limit) {
    CheckedPage page = checkPage(utf8, limit);
    if (page.fit == DocumentFit::TooSlow && source == Source::Engine) {
        page.tree = std::make_unique<DocumentHtmlTree>(utf8);
        page.work = page.tree->work();
        page.fit = !page.tree->output() ? DocumentFit::Unreadable
                   : DocumentHtmlTree::deepestElement(page.tree->output()->document) > kMaxDocumentDepth
                       ? DocumentFit::TooDeep
                       : DocumentFit::Fits;
        if (page.fit != DocumentFit::Fits) page.tree.reset();
    }
    if (page.tree && mayHoldForeignContent(utf8.constData(), utf8.size()) &&
        misreadsItsMarkup(*page.tree->output())) {
        page.fit = DocumentFit::Unreadable;
        page.tree.reset();
    }
    return page;
}

// A tag adds at most four levels to the parser's tree (an implied table body and row, or the
// form and label of an ISINDEX); copies of formatting elements stand in for their originals. So a
// page of this few tags nests well within the limit. Its parse is short too while the page is
// short: the parser searches a tag's attributes for every attribute, so that a single tag of 8,000
// attributes (47 KB) passes the limit, while the 4,000 at most in a page of this size take a
// sixth of it.
constexpr qsizetype kFewTags = 100;
constexpr qsizetype kShortPage = 8 << 10;

bool fitsByItsTags(const QString& html) {
    if (html.size() > kShortPage) return false;
    const QStringView text(html);
    const auto lower = [&](qsizetype at) {
        return at < text.size() ? char16_t(text[at].unicode() | 0x20) : 0;
    };
    qsizetype tags = 0;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (++tags > kFewTags) return false;
        if ((lower(at + 1) == 's' && lower(at + 2) == 'v' && lower(at + 3) == 'g') ||
            (lower(at + 1) == 'm' && lower(at + 2) == 'a' && lower(at + 3) == 't' && lower(at + 4) == 'h'))
            return false;
    }
    return true;
}

}  // namespace document
