/*
 * Tests the colouring helpers a source box uses: the alternation between uncoloured text and its
 * twin style at word and tag boundaries, the finding of lines longer than a limit, and a table
 * that maps colours to styles and takes them back when unused. alternateTwins works on a text and
 * a parallel array of style bytes in place, and returns a state that lets a later call carry on
 * where an earlier one stopped.
 */
#include <gtest/gtest.h>

#include <QRgb>
#include <string>

#include "platform/SourceBoxStyles.h"

namespace {

using platform::alternateTwins;

// Styles written as letters: '0' is style 0, 'T' the twin, other letters coloured styles.
std::string twinned(const std::string& text, std::string styles) {
    // Turns the letters into style bytes before the call and back after it, so the cases can be
    // written and compared as readable strings.
    for (char& s : styles) s = s == '0' ? char(0) : s == 'T' ? char(9) : s;
    alternateTwins(text.data(), styles.data(), qsizetype(text.size()), 9);
    for (char& s : styles) s = s == char(0) ? '0' : s == char(9) ? 'T' : s;
    return styles;
}

// Each boundary character flips the uncoloured run between style 0 and the twin. In "a,b.c/d e"
// the comma starts a twin run and the dot ends it, giving "0TT00TT00". A twin already in the input
// is rewritten, and coloured letters stay as they are.
TEST(SourceBoxStylesTest, UncolouredTextAlternatesWithItsTwinAtWordAndTagBoundaries) {
    struct Case {
        const char* name;
        std::string text, styles, expected;
    };
    const Case cases[] = {
        {"a tag", "<td align=\"x\">ab", "0000000000000000", "TTT000000T00T000"},
        {"separators", "a,b.c/d e", "000000000", "0TT00TT00"},
        {"no boundary", "abcdef", "TTTTTT", "000000"},
        {"colours win", "<b x=1>", "0AAAA00", "TAAAAT0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(twinned(c.text, c.styles), c.expected);
    }
    // A line cut into pieces alternates as it does whole.
    const std::string text = "<td align=\"x\">ab";
    std::string styles(text.size(), char(0));
    // The state returned after the first five characters goes into the second call, so the cut
    // falls in the middle of "align" without changing the result.
    const bool state = alternateTwins(text.data(), styles.data(), 5, 9);
    alternateTwins(text.data() + 5, styles.data() + 5, qsizetype(text.size()) - 5, 9, state);
    for (char& s : styles) s = s == char(0) ? '0' : 'T';
    EXPECT_EQ(styles, "TTT000000T00T000");
}

TEST(SourceBoxStylesTest, FindsTheLongLinesWhateverTheirLineEnds) {
    using Lines = std::vector<std::pair<qsizetype, qsizetype>>;
    const std::string text = "abcd\r\nab\rabcde\nabc\n\nabcdef";
    // Pairs are start and end, the end exclusive. With a limit of 3, "abc" is left out, so only
    // lines longer than the limit count; CR, LF and CR LF each end a line.
    EXPECT_EQ(platform::longLines(text.data(), qsizetype(text.size()), 3),
              (Lines{{0, 4}, {9, 14}, {20, 26}}));
    EXPECT_EQ(platform::longLines(text.data(), 0, 3), Lines{});
    EXPECT_EQ(platform::longLines("\r\r", 2, 0), Lines{});
}

TEST(SourceBoxStylesTest, ColoursShareStylesAndGoBackWhenUnused) {
    std::vector<int> configured;
    platform::SourceBoxStyles::Used shown;
    // The first callback records each style that gets configured; the second reports the styles
    // still shown, and here that set is empty, so reset() frees every colour.
    platform::SourceBoxStyles styles([&](int style, QRgb) { configured.push_back(style); },
                                     [&](platform::SourceBoxStyles::Used& used) { used |= shown; });
    styles.setDefaultColor(qRgb(0, 0, 0));
    EXPECT_EQ(styles.styleFor(qRgb(0, 0, 0)), 0);  // the default colour is style 0
    const int red = styles.styleFor(qRgb(255, 0, 0));
    EXPECT_EQ(styles.styleFor(qRgb(255, 0, 0)), red);
    EXPECT_NE(red, platform::SourceBoxStyles::kTwin);
    styles.unpin();
    styles.reset();
    EXPECT_EQ(styles.styleFor(qRgb(0, 255, 0)), red);  // freed by the reset
    EXPECT_EQ(configured.size(), 2u);
}

}  // namespace
