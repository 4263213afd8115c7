// The fragments of the quick table and picture dialogs, as exact strings. The rule and body colour
// fragments are checked whole through their dialogs (FrmHRTest, FrmBodyTest).
#include <gtest/gtest.h>

#include "elements/BodyMarkup.h"
#include "elements/PictureMarkup.h"
#include "elements/QuickTableMarkup.h"
#include "shared/FadeEngine.h"

using namespace elements;

// Lets gtest print a failing QString as its quoted text, so a mismatch in the long fragments below
// shows readable markup.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The TABLE start tag that table() yields: left alignment plus fixed border, colour, spacing and
// padding texts. Every Fragments case begins with it and ends with the closing tag.
const QString kOpening =
    "<TABLE Align=\"left\" Border=\"0\" bordercolor=\"#000000\" cellspacing=\"0\" cellpadding=\"0\" "
    "bgcolor=\"#000000\">\r\n";

// Only the row and column texts vary. The fields run alignment, border, border colour, spacing,
// padding, background colour, rows, columns, as the typed case's expected output shows.
QuickTable table(const QString& rows, const QString& columns) {
    return {shared::Align::Left, "0", "#000000", "0", "0", "#000000", rows, columns};
}

// One TR block holding `cells` empty TD cells, repeated `rows` times, with every line ending in
// CRLF. rowsOf(2, 3) gives two blocks of five lines each.
QString rowsOf(int rows, int cells) {
    QString row = " <TR>\r\n";
    for (int c = 0; c < cells; ++c) row += "  <TD> </TD>\r\n";
    row += " </TR>\r\n";
    return row.repeated(rows);
}

TEST(QuickTableMarkup, CountsAsTheBoxesHoldThem) {
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"0", 0},   {"3", 3},       {" 4 ", 4},     {"2.5", 2},       {"3.5", 4},
        {"2.6", 3}, {"-1", -1},     {"-7", -1},     {"", 0},          {"abc", 0},
        {"3x", 0},  {"1000", 1000}, {"1001", 1000}, {"100000", 1000}, {"99999999999999999999", 1000},
        {"nan", 0}, {"inf", 0},     {"+inf", 0},    {"INF", 0},       {"-inf", 0},
        {"1e3", 0}, {"0x10", 0},    {".5", 0},      {"+3", 3},        {"5.", 5},
    };
    // The cases set the rules for QuickTableCount. Surrounding spaces, a leading plus and a
    // trailing dot are accepted. Halves round to even (2.5 gives 2, 3.5 gives 4) and other
    // fractions round to nearest. Any negative gives -1. Exponent, hex, a leading dot, nan and
    // every spelling of inf give 0. Anything over 1000 gives 1000.
    for (const auto& c : cases) EXPECT_EQ(QuickTableCount(c.text), c.count) << c.text;
    // Digits alone stay a number however long they are, so this is capped to 1000 rather than
    // giving the 0 that typed inf gives.
    EXPECT_EQ(QuickTableCount(QString(400, '9')), 1000);  // beyond what a double holds
}

TEST(QuickTableMarkup, Fragments) {
    const struct {
        QString rows, columns, body;
    } cases[] = {
        {"0", "0", ""},            // right after opening
        {"2", "3", rowsOf(2, 3)},  // the grid's row 2, column 3
        {"3", "0", rowsOf(3, 1)},  // a column count below 2 still gives one cell
        {"3", "1", rowsOf(3, 1)},
        {"-1", "4", ""},    // no rows
        {"many", "2", ""},  // no number: no rows, no message
        {"2", "lots", rowsOf(2, 1)},
        {"1.5", "2.5", rowsOf(2, 2)},  // halves to the even number
        {"100000", "1", rowsOf(1000, 1)},
    };
    // The whole string is compared, CRLFs included, so any extra or missing line fails. The
    // streamed text names the failing rows x columns case.
    for (const auto& c : cases)
        EXPECT_EQ(QuickTableFragment(table(c.rows, c.columns)), kOpening + c.body + "</TABLE>\r\n")
            << c.rows.toStdString() << " x " << c.columns.toStdString();

    // The boxes' texts go in as typed.
    const QuickTable typed{shared::Align::Center, "5 ", "red", "x", "", "#FF8000", "1", "1"};
    // Only the alignment is turned into a word (center). Every other text, even "5 " with its
    // space or an empty padding, is copied between the quotes.
    EXPECT_EQ(QuickTableFragment(typed),
              "<TABLE Align=\"center\" Border=\"5 \" bordercolor=\"red\" cellspacing=\"x\" cellpadding=\"\" "
              "bgcolor=\"#FF8000\">\r\n <TR>\r\n  <TD> </TD>\r\n </TR>\r\n</TABLE>\r\n");
}

TEST(QuickTableMarkup, TheLargestTableStaysBounded) {
    // Both counts are capped, so 100000 by 100000 yields 1000 rows of 1000 cells. Counting tags
    // checks that without spelling out the string.
    const QString html = QuickTableFragment(table("100000", "100000"));
    EXPECT_EQ(html.count("<TR>"), 1000);
    EXPECT_EQ(html.count("<TD>"), 1000 * 1000);
}

TEST(QuickTableMarkup, ColourCodeFromTheOneBlankFade) {
    const struct {
        ColorValue color;
        const char* code;
    } cases[] = {{0, "#000000"}, {255 + 128 * 256, "#FF8000"}, {10, "#0A0000"}, {5 * 65536, "#000005"}};
    // Each colour is faded to itself across one blank, and the code is read back from that markup.
    // Red sits in the low byte, green next and blue above it: 255 + 128*256 gives #FF8000 and
    // 5*65536 gives #000005.
    for (const auto& c : cases)
        EXPECT_EQ(CodeFromFadeMarkup(FadeTwoColors(c.color, c.color, " ", false)), c.code);
    // Hand-written markup with spaces around the code also yields just the #-code.
    EXPECT_EQ(CodeFromFadeMarkup("<Font Color= #123456 > "), "#123456");
}

TEST(PictureMarkup, FragmentsAndSamples) {
    const PictureTag sized{"pics/item1.jpg", true, "250", "200", "0", true, shared::Align::Center};
    const PictureTag plain{"pics/item1.jpg", false, "250", "200", "0", false, shared::Align::Center};
    const PictureTag right{"a.jpg", false, "", "", "2", true, shared::Align::Right};
    const PictureTag typed{"say \"hi\".jpg", true, "50%", "", "", false, shared::Align::Left};
    const struct {
        PictureTag tag;
        QString fragment, sample;
    } cases[] = {
        {sized, "<P Align=center><IMG height=200 src=\"pics/item1.jpg\" width=250 border=0></P>\r\n",
         "<P Align=center><IMG height=200 src=\"pics/item1.jpg\" width=250 border=0></P>"},
        {plain, "<IMG src=\"pics/item1.jpg\" border=0>\r\n",
         "<P Align=center><IMG src=\"pics/item1.jpg\" border=0></P>"},
        {right, "<P Align=right><IMG src=\"a.jpg\" border=2></P>\r\n",
         "<P Align=right><IMG src=\"a.jpg\" border=2></P>"},
        {typed, "<IMG height= src=\"say \"hi\".jpg\" width=50% border=>\r\n",
         "<P Align=left><IMG height= src=\"say \"hi\".jpg\" width=50% border=></P>"},
    };
    // The first flag writes height and width, with empty texts left as empty values. The second
    // flag wraps the fragment in a P with the alignment. The sample always has that P and never
    // the trailing CRLF. The address goes in unchanged, quotes and all.
    for (const auto& c : cases) {
        EXPECT_EQ(PictureFragment(c.tag), c.fragment);
        EXPECT_EQ(PictureSample(c.tag), c.sample);
    }
}

TEST(PictureMarkup, UsableAddressesAndLinkTags) {
    const struct {
        const char* address;
        bool usable;
    } cases[] = {{"", false},        {"http://", false}, {"HTTP://", true},
                 {" http://", true}, {"http:// ", true}, {"x.jpg", true}};
    for (const auto& c : cases) EXPECT_EQ(UsableAddress(c.address), c.usable) << c.address;
    EXPECT_EQ(PictureLinkTag("http://"), "");
    EXPECT_EQ(PictureLinkTag(""), "");
    // Refused addresses give no tag at all, and any other address becomes an opening anchor with
    // the address as href.
    EXPECT_EQ(PictureLinkTag("http://shop.example/"), "<a href=\"http://shop.example/\">");
}

TEST(BodyMarkup, TagsAndTheStoredTagsAPresetMayPutBack) {
    using R = BodyColour;
    const struct {
        R row;
        const char* tag;  // the row's tag for "#A0B1C2"
    } rows[] = {{R::Background, "<body bgcolor=#A0B1C2>"},
                {R::Text, "<body text=#A0B1C2>"},
                {R::Link, "<body link=#A0B1C2>"},
                {R::ActiveLink, "<body alink=#A0B1C2>"}};
    // Each row writes its own attribute name. UsableBodyTag accepts that row's rebuilt tag and
    // also an empty text.
    for (const auto& r : rows) {
        EXPECT_EQ(BodyTag(r.row, "#A0B1C2"), r.tag);
        EXPECT_TRUE(UsableBodyTag(r.row, r.tag)) << r.tag;
        EXPECT_TRUE(UsableBodyTag(r.row, "")) << r.tag;
    }
    const struct {
        R row;
        const char* text;
    } refused[] = {{R::Text, "<body bgcolor=#A0B1C2>"},        // another row's tag
                   {R::Link, "<body alink=#A0B1C2>"},          // a longer start that begins alike
                   {R::Background, "<BODY bgcolor=#A0B1C2>"},  // letter case of the start
                   {R::Background, "<body bgcolor=#A0B1C>"},   // five digits
                   {R::Background, "<body bgcolor=#A0B1CG>"},  // not hex
                   {R::Background, "<body bgcolor=#A0B1C2>x"},
                   {R::Background, "<body bgcolor=#A0B1C2><script>"},
                   {R::Background, "<body bgcolor=A0B1C2>"}};
    // A stored tag passes only as the row's own lower-case start, then # and exactly six hex
    // digits, then the closing bracket with nothing after it.
    for (const auto& r : refused) EXPECT_FALSE(UsableBodyTag(r.row, r.text)) << r.text;
    // The hex digits themselves may be lower case.
    EXPECT_TRUE(UsableBodyTag(R::Background, "<body bgcolor=#a0b1c2>"));
}

}  // namespace
