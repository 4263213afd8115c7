// The check of a page's nesting against the parser itself: random tag soups over the tags whose
// nesting the parser builds otherwise than they read (implied table parts, content moved out of a
// table, formatting elements reopened, templates, select, ruby, foreign content, framesets), and
// the shapes found so, compared with the depth of the parser's own tree of the page.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

#include "platform/DocumentDepth.h"
#include "platform/DocumentHtml.h"

using platform::DocumentFit;
using platform::documentFit;
using platform::kMaxDocumentDepth;

namespace {

// The deepest element of the parser's tree of the page (the root element counts one), from a
// parse with the parser's own defaults.
int parsersDepth(const QByteArray& page) {
    GumboOutput* output =
        gumbo_parse_with_options(&kGumboDefaultOptions, page.constData(), size_t(page.size()));
    int deepest = 0;
    std::vector<std::pair<const GumboNode*, int>> pending{{output->root, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE)
                pending.push_back({child, depth + 1});
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return deepest;
}

DocumentFit expectedFit(const QString& page) {
    return parsersDepth(page.toUtf8()) > kMaxDocumentDepth ? DocumentFit::TooDeep : DocumentFit::Fits;
}

// Whether the quick reading sees the page pass the limit where the parser's tree does.
bool readingAgrees(const QString& page, int limit) {
    const QByteArray utf8 = page.toUtf8();
    const bool passes =
        platform::whereNestingMayPassLimit(std::string_view(utf8.constData(), size_t(utf8.size())), limit)
            .has_value();
    return passes == (parsersDepth(utf8) > limit);
}

// A tag soup from a seed: start tags (most of them), end tags, text, white space and comments,
// beginning with `leadingNesting` tags that nest.
// With `lifting`, also the tags that make the parser move elements it placed (FRAMESET, and end
// tags of formatting elements that it repairs): the quick reading only guesses there.
QString tagSoup(unsigned seed, int tokens, bool lifting, int leadingNesting = 0) {
    static const QStringList starts = {"div",
                                       "span",
                                       "p",
                                       "b",
                                       "i",
                                       "font size=%1",
                                       "font color=red",
                                       "u",
                                       "table",
                                       "tbody",
                                       "tr",
                                       "td",
                                       "th",
                                       "caption",
                                       "colgroup",
                                       "col",
                                       "template",
                                       "select",
                                       "option",
                                       "optgroup",
                                       "ruby",
                                       "rb",
                                       "rt",
                                       "rtc",
                                       "rp",
                                       "li",
                                       "ul",
                                       "dl",
                                       "dd",
                                       "dt",
                                       "h1",
                                       "h2",
                                       "button",
                                       "form",
                                       "svg",
                                       "g",
                                       "foreignObject",
                                       "desc",
                                       "math",
                                       "mi",
                                       "annotation-xml encoding=text/html",
                                       "annotation-xml",
                                       "br",
                                       "img",
                                       "input type=hidden",
                                       "input",
                                       "hr",
                                       "textarea",
                                       "title",
                                       "script",
                                       "pre",
                                       "xmp",
                                       "image",
                                       "object",
                                       "applet",
                                       "marquee",
                                       "head",
                                       "body",
                                       "html",
                                       "frame",
                                       "noframes",
                                       "plaintext",
                                       "x-custom",
                                       "center",
                                       "address",
                                       "nobr",
                                       "a href=x",
                                       "isindex",
                                       "iframe",
                                       "noembed",
                                       "keygen",
                                       "param",
                                       "area",
                                       "menuitem",
                                       "listing",
                                       "h3",
                                       "dir"};
    static const QStringList ends = {
        "div",     "span",    "p",        "table",    "tbody",  "tr",     "td",
        "th",      "caption", "colgroup", "template", "select", "option", "optgroup",
        "ruby",    "rt",      "rtc",      "li",       "ul",     "dl",     "dd",
        "h1",      "h2",      "button",   "form",     "svg",    "g",      "foreignObject",
        "math",    "mi",      "br",       "body",     "html",   "object", "x-custom",
        "address", "h3",      "col"};
    static const QStringList liftingTags = {"<frameset>", "</b>", "</i>",   "</font>", "</a>",
                                            "</nobr>",    "<a>",  "<nobr>", "</u>"};
    static const QStringList texts = {
        "x", " ", "\n", "a b", "&amp;", "<", "<!-- c -->", "<![CDATA[z]]>", "</>", "<!doctype html>"};
    // Tags that nest when left open, so that the soup's nesting grows as it goes.
    static const QStringList nesting = {"div",      "span",     "b",      "font size=%1", "table><td",
                                        "template", "optgroup", "rtc",    "svg><g",       "math><mi",
                                        "ul><li",   "object",   "center", "x-custom"};
    std::mt19937 random(seed);
    const unsigned nestingShare = 20 + random() % 50;  // of a hundred tokens
    const unsigned startShare = nestingShare + (100 - nestingShare) * (40 + random() % 40) / 100;
    QString page;
    for (int i = 0; i < tokens; ++i) {
        const unsigned roll = i < leadingNesting ? 0 : random() % 100;
        if (roll < nestingShare) {
            QString tag = nesting[int(random() % nesting.size())];
            if (tag.contains("%1")) tag = tag.arg(random() % 9);
            page += "<" + tag + ">";
        } else if (lifting && roll < nestingShare + 3) {
            page += liftingTags[int(random() % liftingTags.size())];
        } else if (roll < startShare) {
            QString tag = starts[int(random() % starts.size())];
            if (tag.contains("%1")) tag = tag.arg(random() % 7);
            page += "<" + tag + (random() % 10 == 0 ? "/>" : ">");
        } else if (roll < startShare + (100 - startShare) * 2 / 3) {
            page += "</" + ends[int(random() % ends.size())] + ">";
        } else {
            page += texts[int(random() % texts.size())];
        }
    }
    return page;
}

// The quick reading follows the parser's rules: on soups without the tags that move placed
// elements it sees every page pass a limit exactly where the parser's tree does.
TEST(DocumentNesting, TheReadingSeesTheNestingOfTheParsersTree) {
    int failures = 0;
    for (unsigned seed = 0; seed < 4000 && failures < 5; ++seed) {
        const int limit = 8 + int(seed % 40);
        const QString page = tagSoup(seed, 30 + int(seed % 300), false);
        if (readingAgrees(page, limit)) continue;
        ++failures;
        ADD_FAILURE() << "seed " << seed << ", limit " << limit << ", parser's depth "
                      << parsersDepth(page.toUtf8()) << "\n"
                      << page.toStdString();
    }
}

// The check itself agrees with the parser on every soup, also where elements are moved.
TEST(DocumentNesting, NoPageIsRefusedThatTheParserNestsWithinTheLimit) {
    int failures = 0;
    for (unsigned seed = 0; seed < 200 && failures < 5; ++seed) {
        const QString page =
            tagSoup(seed, 1000 + int(seed % 8) * 200, seed % 2 == 1, 250 + int(seed * 7 % 300));
        const DocumentFit expected = expectedFit(page);
        if (documentFit(page) == expected && platform::tryDocumentHtml(page, true).fit == expected) continue;
        ++failures;
        ADD_FAILURE() << "seed " << seed << ", parser's depth " << parsersDepth(page.toUtf8()) << "\n"
                      << page.toStdString();
    }
}

QString repeated(const QString& piece, int times) { return piece.repeated(times); }

QString reopenedFonts(int paragraphs) {
    QString page;
    for (int i = 0; i < paragraphs; ++i) page += QStringLiteral("<p><font size=%1>text</p>").arg(i);
    return page;
}

// Shapes on which an earlier reading and the parser disagreed, just within and just beyond the
// limit: the check takes what the parser nests within it and refuses the rest.
TEST(DocumentNesting, ShapesTheParserNestsOtherwiseAreToldAsItNestsThem) {
    const int limit = kMaxDocumentDepth;
    const struct {
        const char* name;
        QString page;
    } cases[] = {
        {"DivsThenALineBreakAtTheLimit", repeated("<div>", limit - 3) + "<br>"},
        {"DivsThenALineBreakOnePast", repeated("<div>", limit - 2) + "<br>"},
        {"DivsThenASelfClosedSpanOnePast", repeated("<div>", limit - 2) + "<span/>"},
        {"CellsWithoutRows", repeated("<table><td>", limit / 4)},
        {"CellsWithoutRowsWithin", repeated("<table><td>", limit / 4 - 1)},
        {"DivsMovedOutOfATable", "<table>" + repeated("<div>", limit + 10)},
        {"ParagraphsClosedPastTemplates", "<template>" + repeated("<p><template></p>", limit / 2 + 5)},
        {"OptionGroups", repeated("<optgroup>", limit)},
        {"RubyTextContainers", repeated("<rtc>", limit)},
        {"NestedFramesets", repeated("<frameset>", limit)},
        {"SpansClosedPastDivs", repeated("<span><div>x</span>", limit / 2 + 5)},
        {"FontsReopenedInEveryParagraph", reopenedFonts(limit)},
        {"FontsReopenedWithin", reopenedFonts(300)},

        {"DivsAfterAShallowStart", repeated("<p>a", 1000) + repeated("<DIV class=a>", limit)},
        {"ParagraphsLeftOpen", repeated("<p>a", 20000)},
        {"ListItemsLeftOpen", "<ul>" + repeated("<li>a<dl><dt>b<dd>c</dl>", 20000)},
        {"CellsLeftOpen", "<table>" + repeated("<tr><td>a<td>b", 20000) + "</table>"},
        {"OptionsLeftOpen", "<select>" + repeated("<option>a<div>", 20000) + "</select>"},
        {"TagsInScriptsAndComments", repeated("<script>'<div>'</script><!--<div>--><svg><g/></svg>", 20000)},
        {"TablesInCells", repeated("<table><tr><td>", limit / 4 + 1)},
        {"FormattingInsideTableCells", repeated("<b><table><tr><td>", limit / 5 + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(documentFit(c.page), expectedFit(c.page));
        EXPECT_TRUE(readingAgrees(c.page, limit));
    }
    // Tags that move elements the parser placed: a frameset replaces the body the DIVs stand in,
    // and the end of a misnested B moves the block inside it (and what it holds) out of it. The
    // reading takes these pages for too deep, the parser's tree of the whole page decides.
    const QString divsThenAFrameset = repeated("<div>", 5000) + "<frameset>";
    EXPECT_EQ(parsersDepth(divsThenAFrameset.toUtf8()), 2);
    EXPECT_EQ(documentFit(divsThenAFrameset), DocumentFit::Fits);
    const QString blockMovedOutOfBold =
        "<b>" + repeated("<span>", limit / 2) + "<div>" + repeated("<div>", limit / 2) + "</b>x";
    EXPECT_LT(parsersDepth(blockMovedOutOfBold.toUtf8()), limit);
    EXPECT_EQ(documentFit(blockMovedOutOfBold), DocumentFit::Fits);
}

// The same shapes as large as they were found, where the parser takes minutes (or tens of seconds)
// over them: refused as nested too deeply, as their parse up to the limit shows.
TEST(DocumentNesting, DeepShapesAreRefusedWithoutTheirParseOfMinutes) {
    const QString cases[] = {
        "<body>" + repeated("<div>", 100000) + "x",
        "<table>" + repeated("<div>", 100000),
        "<template>" + repeated("<p><template></p>", 50000),
        repeated("<span><div>x</span>", 30000),
        reopenedFonts(4000),
        repeated("<rtc>", 20000),
        repeated("<b>", 20000),
    };
    for (const QString& page : cases) {
        SCOPED_TRACE(page.left(40).toStdString());
        EXPECT_EQ(documentFit(page), DocumentFit::TooDeep);
    }
}

// A page the parser would repair for a minute without nesting it too deeply (every paragraph
// reopens the fonts left open before it) is refused as too slow to read.
TEST(DocumentNesting, APageWhoseParseWouldTakeTooLongIsRefusedAsTooSlow) {
    QString fonts = "<p>";
    for (int i = 0; i < kMaxDocumentDepth - 10; ++i) fonts += QStringLiteral("<font size=%1>").arg(i);
    const QString page = fonts + "</p>" + repeated("<p>x</p>", 100000);
    EXPECT_EQ(documentFit(page), DocumentFit::TooSlow);
    EXPECT_EQ(platform::tryDocumentHtml(page, true).fit, DocumentFit::TooSlow);
}

}  // namespace
