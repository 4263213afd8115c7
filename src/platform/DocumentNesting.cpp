#include "platform/DocumentNesting.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DocumentDepth.h"
#include "platform/HtmlTags.h"

namespace platform {
namespace {

bool isElement(const GumboNode* node) {
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

const GumboVector& childrenOf(const GumboNode* node) {
    return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

// Visits every node of the tree with the number of elements from the root element down to it
// (an element counts itself; the document node has none).
template <class Visit>
void forEachNode(const GumboOutput& output, Visit visit) {
    std::vector<std::pair<const GumboNode*, int>> pending{{output.document, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        visit(node, depth);
        if (node->type != GUMBO_NODE_DOCUMENT && !isElement(node)) continue;
        const GumboVector& children = childrenOf(node);
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            pending.push_back({child, isElement(child) ? depth + 1 : depth});
        }
    }
}

// What the parser made of the page up to where the quick reading saw it pass the limit.
struct Prefix {
    int deepest = 0;
    bool endsWithAToken = false;  // a start tag or a text the parser read ends just there
};

Prefix readPrefix(const GumboOutput& output, const char* text, std::size_t cut) {
    Prefix prefix;
    const char* end = text + cut;
    const auto endsThere = [end](const GumboStringPiece& source) {
        return source.data && source.data + source.length == end;
    };
    forEachNode(output, [&](const GumboNode* node, int depth) {
        if (isElement(node)) {
            prefix.deepest = std::max(prefix.deepest, depth);
            if (endsThere(node->v.element.original_tag)) prefix.endsWithAToken = true;
        } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            if (endsThere(node->v.text.original_text)) prefix.endsWithAToken = true;
        }
    });
    return prefix;
}

// Whether a tag from here on may move an element the parser has placed to a shallower place:
// only a FRAMESET (which replaces a body that holds no content yet) and the repair of misnested
// formatting elements (their end tags, and A and NOBR start tags with one open) do. Told from the
// tags' names alone, wherever they stand, so it errs on the safe side.
bool mayLiftNesting(std::string_view rest) {
    std::string name;
    for (std::size_t at = rest.find('<'); at != std::string_view::npos; at = rest.find('<', at + 1)) {
        std::size_t from = at + 1;
        const bool endTag = from < rest.size() && rest[from] == '/';
        if (endTag) ++from;
        name.clear();
        while (from < rest.size() &&
               ((rest[from] >= 'a' && rest[from] <= 'z') || (rest[from] >= 'A' && rest[from] <= 'Z') ||
                (rest[from] >= '0' && rest[from] <= '9')))
            name += char(rest[from++] | 0x20);
        if (name.empty()) continue;
        const GumboTag tag = gumbo_tagn_enum(name.data(), unsigned(name.size()));
        switch (tag) {
            case GUMBO_TAG_A:
            case GUMBO_TAG_NOBR:
                return true;
            case GUMBO_TAG_FRAMESET:
                if (!endTag) return true;
                break;
            default:
                if (endTag && isFormatting(tag)) return true;
                break;
        }
    }
    return false;
}

// The deepest element of a tree: the root element counts one.
int deepestElement(const GumboOutput& output) {
    int deepest = 0;
    forEachNode(output, [&](const GumboNode*, int depth) { deepest = std::max(deepest, depth); });
    return deepest;
}

}  // namespace

CheckedPage checkPage(const QByteArray& utf8, const ParseBudget& budget) {
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    bool deepUpToCut = false;
    if (const std::optional<std::size_t> cut = whereNestingMayPassLimit(text, kMaxDocumentDepth, &budget)) {
        const DocumentHtmlTree prefix(QByteArray::fromRawData(utf8.constData(), qsizetype(*cut)), false,
                                      &budget);
        if (!prefix.output()) return {DocumentFit::TooSlow, nullptr};
        const Prefix read = readPrefix(*prefix.output(), utf8.constData(), *cut);
        deepUpToCut = read.deepest > kMaxDocumentDepth;
        if (deepUpToCut && read.endsWithAToken && !mayLiftNesting(text.substr(*cut)))
            return {DocumentFit::TooDeep, nullptr};
    }
    auto tree = std::make_unique<DocumentHtmlTree>(utf8, false, &budget);
    // A page whose parse runs out of time while nested too deeply up to the cut is named for that.
    if (!tree->output()) return {deepUpToCut ? DocumentFit::TooDeep : DocumentFit::TooSlow, nullptr};
    if (deepestElement(*tree->output()) > kMaxDocumentDepth) return {DocumentFit::TooDeep, nullptr};
    return {DocumentFit::Fits, std::move(tree)};
}

DocumentFit documentFit(const QString& html) {
    const QByteArray utf8 = html.toUtf8();
    return checkPage(utf8, ParseBudget(std::size_t(utf8.size()))).fit;
}

}  // namespace platform
