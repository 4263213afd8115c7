#include "document/DocumentHtml.h"

#include <gumbo.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "document/DocumentHtmlTree.h"
#include "document/DocumentPageCheck.h"
#include "document/DocumentParseWork.h"
#include "document/DocumentSerializer.h"
#include "document/WrittenTexts.h"

namespace document {
namespace {

// The serializer works in UTF-8, as gumbo does: one conversion in, one out.
using Out = std::string;

// The work left to spend on a page: what its size allows, less what its parses took so far. The
// check, the parse that records errors and the passes that settle the text all draw from it, so
// that serialising a page costs at most what checking it may.
class WorkBudget {
  public:
    explicit WorkBudget(std::uint64_t limit) : left_(limit) {}
    std::uint64_t left() const { return left_; }
    std::uint64_t spent() const { return spent_; }
    void spend(std::uint64_t work) {
        left_ -= std::min(left_, work);
        spent_ += work;
    }

  private:
    std::uint64_t left_;
    std::uint64_t spent_ = 0;
};

// One parse and serialisation; the reason when the page is refused. `unsettled` tells whether
// another pass may still change the text. `checked` gets the check's own verdict, which a page
// the serialiser then gives up on still passed. The engine's markup is parsed whatever it costs;
// its work is spent from the budget all the same.
std::optional<Out> serialise(const QByteArray& utf8, bool designMode, Source source, WorkBudget& budget,
                             bool& unsettled, DocumentFit& fit, DocumentFit* checked = nullptr) {
    const auto limit = [&]() -> std::optional<std::uint64_t> {
        if (source == Source::Engine) return std::nullopt;
        return budget.left();
    };
    CheckedPage page = checkedPage(utf8, source, limit());
    budget.spend(page.work);
    fit = page.fit;
    if (checked) *checked = page.fit;
    if (!page.tree) return std::nullopt;
    const GumboOutput* tree = page.tree->output();
    std::optional<DocumentHtmlTree> recorded;
    for (;;) {
        SerializedTree written = serializeTree(*tree, designMode, size_t(utf8.size()) + 256);
        if (written.doubtsAttributeNames && !recorded) {
            // Parse errors are recorded only where an attribute's name is in doubt (rare, and costly).
            recorded.emplace(utf8, true, limit().value_or(DocumentHtmlTree::kNoWorkLimit));
            budget.spend(recorded->work());
            tree = recorded->output();
            if (tree) continue;
            fit = recorded->givenUp() && recorded->givenUp()->failedCheck ? DocumentFit::Unreadable
                                                                          : DocumentFit::TooSlow;
            return std::nullopt;
        }
        unsettled = written.unsettled;
        return std::move(written.text);
    }
}

// The page in the format; `checked` gets the verdict of the check alone.
DocumentHtmlResult documentHtmlOf(const QString& html, bool designMode, Source source,
                                  DocumentFit* checked = nullptr) {
    const QByteArray utf8 = html.toUtf8();
    WorkBudget budget(parseWorkLimit(std::size_t(utf8.size())));
    bool unsettled = false;
    DocumentFit fit = DocumentFit::Fits;
    std::optional<Out> out = serialise(utf8, designMode, source, budget, unsettled, fit, checked);
    if (!out) return {fit, QString(), budget.spent()};
    // The engine's markup of a page its check would refuse for work is written, but not taken for
    // a text that fits: a fresh check of that text decides.
    const bool checkedWithinLimit = source == Source::Page || budget.left() > 0;
    // A tree markup cannot say comes out as the tree its markup says; a pass or two settles it, so
    // that serialising the serialisation gives the same text. The markup of a settled tree parses
    // into that tree; the one a pass found unchanged was checked by that pass. A pass is given up
    // once the page's budget is spent: its text then stays as the last pass wrote it.
    bool fitsItself = !unsettled && checkedWithinLimit;
    for (int pass = 0; unsettled && pass < 3; ++pass) {
        DocumentFit again = DocumentFit::Fits;
        std::optional<Out> next = serialise(QByteArray::fromRawData(out->data(), qsizetype(out->size())),
                                            designMode, Source::Page, budget, unsettled, again);
        if (!next) {
            fitsItself = false;
            break;
        }
        if (*next == *out) {
            fitsItself = true;
            break;
        }
        out = std::move(next);
        fitsItself = !unsettled;
    }
    QString text = QString::fromUtf8(out->data(), qsizetype(out->size()));
    if (fitsItself) writtenTexts().add(text, designMode);
    return {DocumentFit::Fits, std::move(text), budget.spent()};
}

}  // namespace

DocumentHtmlResult tryDocumentHtml(const QString& html, bool designMode) {
    return documentHtmlOf(html, designMode, Source::Page);
}

DocumentHtmlResult engineDocumentHtml(const QString& html, bool designMode) {
    return documentHtmlOf(html, designMode, Source::Engine);
}

QString documentHtml(const QString& html, bool designMode) {
    DocumentHtmlResult result = tryDocumentHtml(html, designMode);
    return result.fits() ? std::move(result.html) : html;
}

DocumentFit pageFit(const QString& html) {
    if (fitsByItsTags(html) || writtenTexts().contains(html)) return DocumentFit::Fits;
    return checkedPage(html.toUtf8(), Source::Page).fit;
}

WrittenPage pageFitWithDocumentHtml(const QString& html, bool designMode) {
    if (writtenTexts().contains(html, designMode)) return {DocumentFit::Fits, html};
    DocumentFit checked = DocumentFit::Fits;
    DocumentHtmlResult result = documentHtmlOf(html, designMode, Source::Page, &checked);
    if (!result.fits()) return {checked, std::nullopt};
    return {DocumentFit::Fits, std::move(result.html)};
}

}  // namespace document
