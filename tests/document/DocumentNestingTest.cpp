// The check of a page against the parser itself: random tag soups over the tags whose nesting the
// parser builds otherwise than they read (implied table parts, content moved out of a table,
// formatting elements reopened, templates, select, ruby, foreign content, framesets), and the
// shapes found so, compared with the depth of the parser's own tree of the page; pages as sellers
// and the builder write them, taken with room to spare; shapes the parser would spend minutes
// over, refused with their reason; the same figure for the same page, whatever runs beside it.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "document/DocumentHtml.h"
#include "document/DocumentHtmlTree.h"
#include "document/DocumentNesting.h"
#include "support/SellersPages.h"
#include "support/Watchdog.h"

using document::DocumentFit;
using document::documentFit;
using document::kMaxDocumentDepth;
using testing_support::repeatedPage;
using testing_support::sloppyPage;

namespace {

// The deepest element of the parser's tree of the page (the root element counts one), from a
// parse with the parser's own defaults.
int parsersDepth(const QByteArray& page) {
    GumboOutput* output =
        gumbo_parse_with_options(&kGumboDefaultOptions, page.constData(), size_t(page.size()));
    const int deepest = document::DocumentHtmlTree::deepestElement(output->document);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return deepest;
}

DocumentFit expectedFit(const QString& page) {
    return parsersDepth(page.toUtf8()) > kMaxDocumentDepth ? DocumentFit::TooDeep : DocumentFit::Fits;
}

// A tag soup from a seed: start tags (most of them), end tags, text, white space and comments,
// beginning with `leadingNesting` tags that nest.
// With `lifting`, also the tags that make the parser move elements it placed (FRAMESET, and end
// tags of formatting elements that it repairs).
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

// The check itself agrees with the parser on every soup, also where elements are moved.
TEST(DocumentNesting, NoPageIsRefusedThatTheParserNestsWithinTheLimit) {
    int failures = 0;
    for (unsigned seed = 0; seed < 200 && failures < 5; ++seed) {
        const QString page =
            tagSoup(seed, 1000 + int(seed % 8) * 200, seed % 2 == 1, 250 + int(seed * 7 % 300));
        const DocumentFit expected = expectedFit(page);
        if (documentFit(page) == expected && document::tryDocumentHtml(page, true).fit == expected) continue;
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

// Shapes whose nesting the parser builds otherwise than their tags read, just within and just
// beyond the limit: the check takes what the parser nests within it and refuses the rest.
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
    }
    // Tags that move elements the parser placed: a frameset replaces the body the DIVs stand in,
    // and the end of a misnested B moves the block inside it (and what it holds) out of it.
    const QString divsThenAFrameset = repeated("<div>", 5000) + "<frameset>";
    EXPECT_EQ(parsersDepth(divsThenAFrameset.toUtf8()), 2);
    EXPECT_EQ(documentFit(divsThenAFrameset), DocumentFit::Fits);
    const QString blockMovedOutOfBold =
        "<b>" + repeated("<span>", limit / 2) + "<div>" + repeated("<div>", limit / 2) + "</b>x";
    EXPECT_LT(parsersDepth(blockMovedOutOfBold.toUtf8()), limit);
    EXPECT_EQ(documentFit(blockMovedOutOfBold), DocumentFit::Fits);
}

// A page of `bytes` or a little more: `row` repeated inside `head` and `tail`.
// The builder's own layouts, each written as it makes them, repeated: the two that close all they
// open (the others leave a table open, so that their copies nest one in the other).
QString builderLayoutsPage(qsizetype bytes) {
    QString layouts;
    for (int i = 2; i < 4; ++i) {
        QFile file(QStringLiteral(GAVELRY_GOLDEN_DIR "/layout%1.htm").arg(i));
        if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << file.fileName().toStdString();
        layouts += QString::fromUtf8(file.readAll());
    }
    return repeatedPage("<HTML><HEAD><TITLE>Item</TITLE></HEAD>\r\n", layouts, "</HTML>", bytes);
}

// Attributes a0, a1, ...: each in a tag of its own when `tag` is given, all in one otherwise.
QString attributes(int count, const QString& tag) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += tag.isEmpty() ? QStringLiteral(" a%1").arg(i) : QStringLiteral("%1 a%2>").arg(tag).arg(i);
    return text;
}

// Pages as sellers and the builder write them pass with room to spare: the parser's work on them
// stays below a tenth of what their size allows, the memory it builds below two thirds.
TEST(DocumentNesting, WrittenPagesPassWellWithinTheirWork) {
    constexpr qsizetype kBytes = 1 << 20;
    const struct {
        const char* name;
        QString page;
    } cases[] = {
        {"ItemTable",
         repeatedPage("<HTML><HEAD><TITLE>Item</TITLE></HEAD><BODY><TABLE width=\"100%\">\r\n",
                      "<TR><TD><FONT face=Arial color=#003399 size=2><B>Vintage camera</B></FONT></TD>"
                      "<TD align=right>12.50</TD></TR>\r\n",
                      "</TABLE></BODY></HTML>", kBytes)},
        {"CellsLeftOpen",
         repeatedPage("<table>\r\n", "<tr><td>a<td>b<td><font color=red>c</font>\r\n", "</table>", kBytes)},
        {"BuilderLayoutsRepeated", builderLayoutsPage(kBytes)},
        {"SloppyHandWritten", sloppyPage(kBytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const document::CheckedPage checked = document::checkPage(c.page.toUtf8());
        EXPECT_EQ(checked.fit, DocumentFit::Fits);
        EXPECT_LE(checked.work, checked.limit / 10) << "work " << checked.work << " of " << checked.limit;
        EXPECT_LE(checked.memory, checked.memoryLimit * 2 / 3)
            << "memory " << checked.memory << " of " << checked.memoryLimit;
    }
}

// A paragraph leaving `fonts` distinct FONTs open, then paragraphs up to `units`.
QString fontsThenParagraphs(int fonts, qsizetype units) {
    QString open = "<p>";
    for (int i = 0; i < fonts; ++i) open += QStringLiteral("<font size=%1>").arg(i);
    return repeatedPage(open + "</p>", "<p>x</p>", "", units);
}

// Shapes the parser would spend minutes over (found by fuzzing, or by sellers' mistakes grown
// large), each refused with its reason: nested too deeply where the tree as the parser built it is
// too deep and nothing after can lift it, otherwise too slow. None may keep the check for long; the
// watchdog only catches a parse left running, the speed itself is the benchmark's.
TEST(DocumentNesting, ShapesTheParserWouldSpendMinutesOverAreRefusedWithTheirReason) {
    QString fonts = "<p>";
    for (int i = 0; i < kMaxDocumentDepth - 10; ++i) fonts += QStringLiteral("<font size=%1>").arg(i);
    const struct {
        const char* name;
        QString page;
        DocumentFit fit;
    } cases[] = {
        {"DeepDivs", "<body>" + repeated("<div>", 100000) + "x", DocumentFit::TooDeep},
        {"DivsMovedOutOfATable", "<table>" + repeated("<div>", 100000), DocumentFit::TooDeep},
        {"ParagraphsClosedPastTemplates", "<template>" + repeated("<p><template></p>", 50000),
         DocumentFit::TooDeep},
        {"SpansClosedPastDivs", repeated("<span><div>x</span>", 30000), DocumentFit::TooDeep},
        {"FontsReopenedInEveryParagraph", reopenedFonts(4000), DocumentFit::TooDeep},
        {"RubyTextContainers", repeated("<rtc>", 20000), DocumentFit::TooDeep},
        {"NestedFramesets", repeated("<frameset>", 20000), DocumentFit::TooDeep},
        {"Bolds", repeated("<b>", 20000), DocumentFit::TooDeep},
        // The parser's tree is two deep: the frameset takes the place of the body the DIVs are in.
        {"DivsThenAFrameset", repeated("<div>", 30000) + "<frameset>", DocumentFit::TooSlow},
        // Templates the parser unwinds one by one at the end, resetting its mode for each.
        // Templates nested in column groups (the tree is 40,000 deep), which the parser unwinds one
        // by one at the end, resetting its mode for each; a B that is not open ends the page.
        {"TemplatesInColumnGroups", repeated("<colgroup><template>", 20000) + "</b>", DocumentFit::TooDeep},
        {"TemplatesInColumnGroupsAfterAClosedParagraph",
         repeated("<div>", 498) + "</p>" + repeated("<colgroup><template>", 20000), DocumentFit::TooDeep},
        // Every paragraph reopens the 490 fonts left open before it, within the nesting limit.
        {"FontsReopenedWithinTheLimit", fonts + "</p>" + repeated("<p>x</p>", 100000), DocumentFit::TooSlow},
        // The tokenizer looks for every attribute among those before it, the parser for every
        // attribute of a BODY among those the body has.
        {"ATagWithThirtyThousandAttributes", "<a" + attributes(30000, "") + ">", DocumentFit::TooSlow},
        {"BodiesAddingAnAttributeEach", attributes(20000, "<body"), DocumentFit::TooSlow},
        // Every paragraph reopens the fonts left open before it: little work, but each copy some
        // 500 bytes, gigabytes for a page of a megabyte.
        {"SixtyFontsReopenedIn64KB", fontsThenParagraphs(60, 64 << 10), DocumentFit::TooSlow},
        {"HundredTwentyFontsReopenedIn64KB", fontsThenParagraphs(120, 64 << 10), DocumentFit::TooSlow},
    };
    const testing_support::Watchdog watchdog(std::chrono::seconds(120), "the check of a pathological page");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(documentFit(c.page), c.fit);
        EXPECT_EQ(document::tryDocumentHtml(c.page, true).fit, c.fit);
    }
}

// The verdict is the page's: the same page gives the same work figure every time, also while other
// threads parse pages of their own at the same moment.
TEST(DocumentNesting, TheSamePageGivesTheSameFigureWhateverRunsBeside) {
    const QByteArray deepish = (repeated("<div>", 450) + repeated("<p>x", 2000)).toUtf8();
    const QByteArray sloppy = sloppyPage(64 << 10).toUtf8();
    const document::CheckedPage alone = document::checkPage(deepish);
    const document::CheckedPage sloppyAlone = document::checkPage(sloppy);
    ASSERT_GT(alone.work, 0u);
    EXPECT_EQ(document::checkPage(deepish).work, alone.work);

    std::atomic<bool> stop{false};
    std::vector<std::thread> beside;
    for (int i = 0; i < 3; ++i)
        beside.emplace_back([&] {
            while (!stop) document::checkPage(sloppy);
        });
    for (int i = 0; i < 5; ++i) {
        const document::CheckedPage again = document::checkPage(deepish);
        EXPECT_EQ(again.work, alone.work);
        EXPECT_EQ(again.fit, alone.fit);
        EXPECT_EQ(document::checkPage(sloppy).work, sloppyAlone.work);
    }
    stop = true;
    for (std::thread& thread : beside) thread.join();
}

}  // namespace
