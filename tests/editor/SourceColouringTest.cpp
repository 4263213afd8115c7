// Which characters of a source get which colour: text in, one letter per character out.
#include <gtest/gtest.h>

#include "editor/SourceColouring.h"
#include "support/Fixture.h"

using editor::HighlightColours;

namespace {

const QColor kTag(1, 0, 0), kValue(2, 0, 0), kComment(3, 0, 0), kPlain(4, 0, 0);
const HighlightColours kAll{kTag, kValue, kComment, kPlain};

// Paints the ranges in order onto one letter a character: T tag, V value, C comment, S script,
// P plain, '.' untouched.
QString paint(const QString& text, const HighlightColours& colours) {
    QString map(text.size(), u'.');
    for (const auto& r : editor::highlightRanges(text, colours)) {
        const QColor c = r.color;
        const QChar letter = c == kTag                    ? u'T'
                             : c == kValue                ? u'V'
                             : c == kComment              ? u'C'
                             : c == kPlain                ? u'P'
                             : c == editor::kScriptColour ? u'S'
                                                          : u'?';
        EXPECT_GE(r.start, 0);
        EXPECT_LE(r.start + r.length, text.size()) << text.toStdString();
        for (int i = r.start; i < r.start + r.length; ++i) map[i] = letter;
    }
    return map;
}

struct Case {
    const char* text;
    const char* expected;
};

TEST(SourceColouring, SpanKindsPaintInOrder) {
    const Case cases[] = {
        // Both tags from "<" through ">", "=" in the tag's colour, the value with both quotes.
        {R"(<a href="x.htm">Go</a>)", "TTTTTTTTVVVVVVVTPPTTTT"},
        // Tags and values inside a comment take the comment's colour.
        {R"(x<!-- <b c="d"> -->y)", "PCCCCCCCCCCCCCCCCCCP"},
        // Script blocks in any case, through the closing tag's ">".
        {"<script>a<b</script>!", "SSSSSSSSSSSSSSSSSSSSP"},
        {"<ScRiPt>a</SCRIPT>", "SSSSSSSSSSSSSSSSSS"},
        // "<>" is closed by the next ">" further on.
        {"<>ab>c", "TTTTTP"},
        // A "<" with no ">" after it colours nothing.
        {"a < b", "PPPPP"},
        // Only "=" directly followed by a double quote starts a value, also outside tags.
        {R"(a="b" c= "d" e='f')", "PPVVVPPPPPPPPPPPPP"},
        {R"(x="y)", "PPPP"},
        // A second "<" inside a tag starts a tag of its own (same colour).
        {"<a <b>c", "TTTTTTP"},
        // "<!-->" closes at once; an unclosed comment leaves its tags as tags.
        {"<!-->z", "CCCCCP"},
        {"<!-- <i>", "TTTTTTTT"},
        // A value's quote closes at the next quote, wherever it is.
        {R"(<p a="1" b="2">)", "TTTTTVVVTTTVVVT"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(paint(text, kAll), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(SourceColouring, PositionsCountUtf16UnitsAndLineEnds) {
    // A character outside the BMP counts two, CR LF counts two.
    const QString text = QString::fromUtf8("<b>\r\n\xF0\x9F\x93\xB7</b>x");
    EXPECT_EQ(paint(text, kAll), QString("TTTPPPPTTTTP"));
}

TEST(SourceColouring, AMissingColourLeavesItsTextAsItWas) {
    const QString text = R"(<a href="x">t</a><!-- c -->)";
    // Without a tag colour the tags keep the plain colour painted under them.
    EXPECT_EQ(paint(text, {std::nullopt, kValue, kComment, kPlain}), QString("PPPPPPPPVVVPPPPPPCCCCCCCCCC"));
    EXPECT_EQ(paint(text, {kTag, kValue, kComment, std::nullopt}), QString("TTTTTTTTVVVT.TTTTCCCCCCCCCC"));
    EXPECT_EQ(paint(text, {}), QString("..........................."));
}

TEST(SourceColouring, PlainColourReachesTheWholeLongText) {
    QString text = QString(100000, u'a') + "<b>z";
    const auto ranges = editor::highlightRanges(text, kAll);
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.front().start, 0);
    EXPECT_EQ(ranges.front().length, text.size());
    EXPECT_EQ(ranges.front().color, kPlain);
    // Spans far beyond the start are coloured as well.
    EXPECT_EQ(paint(text, kAll).right(4), QString("TTTP"));
}

TEST(SourceColouring, ManyUnclosedOpeningsScanInOnePass) {
    // Quadratic rescanning would take minutes here.
    const QString text = QString("<!--<SCRIPT x").repeated(200000);
    EXPECT_TRUE(editor::findSpans(text).empty());
    const QString closed = QString("<a href=\"v\">").repeated(200000);
    EXPECT_EQ(editor::findSpans(closed).size(), 400000u);
}

TEST(SourceColouring, StoredColourSettings) {
    struct Setting {
        const char* text;
        std::optional<ColorValue> expected;
    };
    const Setting settings[] = {
        {"255", 255},
        {" 16711680 ", 16711680},
        {"0", 0},
        {"16777215", 16777215},
        {"-2147483633", -2147483633},  // the button face
        {"", std::nullopt},
        {"red", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"16777216", std::nullopt},
        {"-5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Setting& s : settings) EXPECT_EQ(editor::colourSetting(s.text), s.expected) << s.text;
}

}  // namespace
