#include "document/DocumentNesting.h"

#include <string>
#include <string_view>
#include <vector>

#include "document/DocumentHtml.h"
#include "document/DocumentParseWork.h"
#include "document/HtmlTags.h"

namespace document {
namespace {

bool isRepairedWhenMisnested(GumboTag tag) {
    return isFormatting(tag) || tag == GUMBO_TAG_A || tag == GUMBO_TAG_NOBR;
}

// Whether a tag from here on may move an element the parser has placed to a shallower place:
// only a FRAMESET (which replaces a body that holds no content yet, so only where there is a
// body) and the repair of misnested formatting elements do, and the repair only of one in the
// parser's list of them: the end tag of one left there (`listed`, or opened from here on), or an A
// or NOBR start tag with one there. Told from the tags' names alone, wherever they stand, so it
// errs on the safe side.
bool mayLiftNesting(std::string_view rest, const std::vector<GumboTag>& listed, bool hasBody) {
    std::vector<bool> seen(GUMBO_TAG_LAST + 1, false);
    for (const GumboTag tag : listed) seen[tag] = true;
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
        if (tag == GUMBO_TAG_FRAMESET && !endTag && hasBody) return true;
        if (!isRepairedWhenMisnested(tag)) continue;
        if (seen[tag] && (endTag || tag == GUMBO_TAG_A || tag == GUMBO_TAG_NOBR)) return true;
        if (!endTag) seen[tag] = true;
    }
    return false;
}

}  // namespace

CheckedPage checkPage(const QByteArray& utf8, std::optional<std::uint64_t> limit) {
    CheckedPage page;
    page.limit = limit.value_or(parseWorkLimit(std::size_t(utf8.size())));
    page.memoryLimit = parseMemoryLimit(std::size_t(utf8.size()));
    auto tree = std::make_unique<DocumentHtmlTree>(utf8, false, page.limit);
    page.work = tree->work();
    page.memory = tree->memory();
    if (const auto& givenUp = tree->givenUp()) {
        if (givenUp->failedCheck) {
            page.fit = DocumentFit::Unreadable;
            return page;
        }
        const std::string_view rest(utf8.constData() + givenUp->reached, utf8.size() - givenUp->reached);
        const bool deep = givenUp->deepest > kMaxDocumentDepth &&
                          !mayLiftNesting(rest, givenUp->formatting, givenUp->hasBody);
        page.fit = deep ? DocumentFit::TooDeep : DocumentFit::TooSlow;
        return page;
    }
    if (DocumentHtmlTree::deepestElement(tree->output()->document) > kMaxDocumentDepth) {
        page.fit = DocumentFit::TooDeep;
        return page;
    }
    page.tree = std::move(tree);
    return page;
}

DocumentFit documentFit(const QString& html) { return checkPage(html.toUtf8()).fit; }

}  // namespace document
