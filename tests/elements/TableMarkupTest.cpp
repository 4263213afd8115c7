// The table designer's markup: cells, the whole table, reading a cell back, and the style keys.
#include <gtest/gtest.h>

#include "TableCases.h"
#include "elements/TableMarkup.h"
#include "elements/TableStyle.h"
#include "support/Fixture.h"

using namespace elements;

using testing_support::plainFormat;

namespace {

// CellMarkup writes the TD opening, then one tag per style in the order b, i, u, then the Font
// opening, then the text as given.
TEST(CellMarkupTest, PiecesInOrder) {
    CellFormat styled = plainFormat();
    styled.bold = styled.italic = styled.underline = true;
    styled.align = shared::Align::Center;
    // Sizes are written by name: "Normal" gives size=3 and "14" gives size=4, as the cases below
    // show.
    styled.sizeText = "14";
    CellFormat odd = plainFormat();
    odd.sizeText = "13";  // not a listed size: nothing after " size="
    // An empty width is written as a bare width=.
    odd.width = "";
    // A face with spaces is written in quotes.
    odd.face = "Times New Roman";
    CellFormat boldUnderline = plainFormat();
    boldUnderline.bold = boldUnderline.underline = true;

    const struct {
        CellFormat format;
        QString text;
        bool colSpan, close;
        QString markup;
    } cases[] = {
        {plainFormat(), "Item", false, false,
         "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>Item"},
        {plainFormat(), "Item", true, false,
         "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 "
         "color=#000000>Item"},
        {styled, "Item", false, false,
         "<TD bgcolor=#FFFFFF width=0 height=0 align=Center><b><i><u><Font face=Arial size=4 "
         "color=#000000>Item"},
        {odd, " a<b> ", false, false,
         "<TD bgcolor=#FFFFFF width= height=0 align=Left><Font face=\"Times New Roman\" size= color=#000000> "
         "a<b> "},
        {boldUnderline, "Pay", true, true,
         "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><b><u><Font face=Arial size=3 "
         "color=#000000>Pay</b></u>"},
    };
    // With close set, the style tags are closed after the text in the order they opened, </b></u>,
    // and the text is never escaped.
    for (const auto& c : cases) EXPECT_EQ(CellMarkup(c.format, c.text, c.colSpan, c.close), c.markup);
}

// The table designer makes the opening of many cells once: a cell is its opening and its text.
TEST(CellMarkupTest, ACellIsItsOpeningFollowedByItsText) {
    CellFormat styled = plainFormat();
    styled.bold = styled.underline = true;
    styled.face = "Times New Roman";
    // Across both formats, both spans and three texts, empty included, the text is only appended
    // and never changes what comes before it.
    for (const CellFormat& f : {plainFormat(), styled})
        for (const bool colSpan : {false, true})
            for (const QString& text : {QString("Item"), QString(" a<b> & \"c\" "), QString()})
                EXPECT_EQ(CellMarkup(f, text, colSpan), CellMarkup(f, QString(), colSpan) + text);
}

// ReadCellMarkup works back from markup to format field by field; each case lists what every field
// must read back, with nullopt where a value is not recognised.
TEST(ReadCellMarkupTest, ReadsEachAttributeFromItsOwnPlace) {
    using S = CellFormatRead::Styles;
    // Sizes read back the other way: 1 gives "8", 2 gives "10", 3 gives "Normal", 7 gives "36";
    // align matches without regard to case, but "Middle" and an unknown <s> tag read as nothing.
    const struct {
        QString markup;
        QString color, width, height;
        std::optional<shared::Align> align;
        std::optional<S> styles;
        // An unquoted face runs up to " size=", while a quoted one is read to its closing quote
        // with &quot; decoded.
        QString face;
        std::optional<QString> size;
        QString fontColor;
    } cases[] = {
        {"<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>Item",
         "#FFFFFF", "0", "0", shared::Align::Left, S{false, false, false}, "Arial", "Normal", "#000000"},
        {"<TD bgcolor=#12AB34 colSpan=2 width=50 height=7 align=center><b><i><u><Font face=Times New Roman "
         "size=7 color=#ABCDEF>x</b>",
         "#12AB34", "50", "7", shared::Align::Center, S{true, true, true}, "Times New Roman", "36",
         "#ABCDEF"},
        // The cell's text looks like attributes; none of it is read.
        {"<TD bgcolor=#111111 width=1 height=2 align=Right><u><Font face=Arial size=1 color=#222222> "
         "colSpan=2 "
         "width=9 color=#FF0000>",
         "#111111", "1", "2", shared::Align::Right, S{false, false, true}, "Arial", "8", "#222222"},
        {"<TD bgcolor=#111111 colSpan=2 width=1 height=2 align=Left><Font face=A size=2 "
         "color=#333333>color=#FF0000 "
         "bgcolor=#00FF00",
         "#111111", "1", "2", shared::Align::Left, S{false, false, false}, "A", "10", "#333333"},
        // A quoted name, read whole whatever it holds.
        {"<TD bgcolor=#1 width=1 height=2 align=Left><Font face=\"DejaVu Sans\" size=3 color=#2>x", "#1", "1",
         "2", shared::Align::Left, S{false, false, false}, "DejaVu Sans", "Normal", "#2"},
        {"<TD bgcolor=#1 width=1 height=2 align=Left><Font face=\"A &quot;B&quot; size=1>\" size=2 "
         "color=#2>x",
         "#1", "1", "2", shared::Align::Left, S{false, false, false}, "A \"B\" size=1>", "10", "#2"},
        // Empty values, an odd size, an odd alignment and odd styles.
        {"<TD bgcolor= width= height= align=Middle><s><Font face= size= color=>", "", "", "", std::nullopt,
         std::nullopt, "", std::nullopt, ""},
    };
    // SCOPED_TRACE tags each failure with the markup being read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const CellFormatRead r = ReadCellMarkup(c.markup);
        EXPECT_EQ(r.color, c.color);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.align, c.align);
        // Asserted first, so styles is dereferenced only when both sides hold a value.
        ASSERT_EQ(r.styles.has_value(), c.styles.has_value());
        if (c.styles) {
            EXPECT_EQ(r.styles->bold, c.styles->bold);
            EXPECT_EQ(r.styles->italic, c.styles->italic);
            EXPECT_EQ(r.styles->underline, c.styles->underline);
        }
        EXPECT_EQ(r.face, c.face);
        EXPECT_EQ(r.sizeText, c.size);
        EXPECT_EQ(r.fontColor, c.fontColor);
    }
}

// Every truncation stops before a font colour is read, so that value stays empty however short the
// input.
TEST(ReadCellMarkupTest, NeverFailsOnBrokenMarkup) {
    for (const QString& m :
         {QString(), QString("Item"), QString("<TD bgcolor="), QString("<TD bgcolor=#FFFFFF"),
          QString("<TD bgcolor=#1 width=2"), QString("<TD bgcolor=#1 width=2 height=3 align=Left"),
          QString("<TD bgcolor=#1 width=2 height=3 align=Left><Font face=X"),
          QString("<TD bgcolor=#1 width=2 height=3 align=Left><Font face=\"X size=3 color=#1")}) {
        const CellFormatRead r = ReadCellMarkup(m);
        EXPECT_FALSE(r.fontColor.has_value()) << m.toStdString();
    }
    // A cut-off cell still yields the attributes before the break: colour and height are read, but
    // align, the last one before the break, is not.
    const CellFormatRead partial = ReadCellMarkup("<TD bgcolor=#1 width=2 height=3 align=Left");
    EXPECT_EQ(partial.color, "#1");
    EXPECT_EQ(partial.height, "3");
    EXPECT_FALSE(partial.align.has_value());
}

// keys() gives the style as key and text pairs in a fixed order; colours are written as decimal
// numbers, ticks as 1 or 0, alignments by name.
TEST(TableStyleTest, KeysInOrderAndStoredValues) {
    TableStyle s;
    s.borderColor = 255;
    s.background = 16777215;
    s.border = "2";
    s.spacing = "3";
    s.padding = "4";
    s.tableHeight = "5%";
    s.tableWidth = "90%";
    s.tableAlign = shared::Align::Center;
    s.cellColor = 65280;
    s.fontColor = 0;
    s.cellHeight = "20";
    s.cellWidth = "";
    s.face = "Times New Roman";
    s.sizeText = "14";
    // Italic and underline are left unset here, and they come out as 0.
    s.bold = true;
    s.cellAlign = shared::Align::Right;
    s.autoColor1 = "#AAAAAA";
    s.autoColor2 = "#BBBBBB";
    // twoColors and borderColorOn are written under the keys Check1 and Checkborder.
    s.twoColors = true;
    s.borderColorOn = false;
    QStringList lines;
    for (const auto& [key, value] : s.keys()) lines << key + "=" + value;
    EXPECT_EQ(lines, QStringList({"Borde=255",
                                  "BGC=16777215",
                                  "Border=2",
                                  "Cell_S=3",
                                  "Cell_P=4",
                                  "Theight=5%",
                                  "Twidth=90%",
                                  "TLCR=Center",
                                  "Cell=65280",
                                  "Font=0",
                                  "Fheight=20",
                                  "Fwidth=",
                                  "FontFace=Times New Roman",
                                  "Fontsize=14",
                                  "Bold=1",
                                  "Italic=0",
                                  "Underline=0",
                                  "FLCR=Right",
                                  "TxtAuto=#AAAAAA",
                                  "TxtAuto2=#BBBBBB",
                                  "Check1=1",
                                  "Checkborder=0"}));

    // StoredColor takes whole decimal numbers such as 0 and 16777215, and refuses empty,
    // non-numeric, negative or fractional text and 16777216.
    EXPECT_EQ(StoredColor("16777215"), 16777215);
    EXPECT_EQ(StoredColor("0"), 0);
    for (const char* bad : {"", "x", "-2147483633", "16777216", "1.5"}) EXPECT_FALSE(StoredColor(bad)) << bad;
    // StoredTick trims spaces around the digit but takes only 0 and 1.
    EXPECT_EQ(StoredTick("1"), true);
    EXPECT_EQ(StoredTick(" 0 "), false);
    for (const char* bad : {"", "2", "-1", "yes"}) EXPECT_FALSE(StoredTick(bad)) << bad;
    // Alignment names must match their case exactly.
    EXPECT_EQ(StoredAlign("Right"), shared::Align::Right);
    EXPECT_FALSE(StoredAlign("right"));
    // StoredAutoColor keeps an empty value and a # with six upper-case hex digits; lower case,
    // five digits, a colour name or anything after the sixth digit is refused.
    EXPECT_EQ(StoredAutoColor(""), "");
    EXPECT_EQ(StoredAutoColor("#0A0B0C"), "#0A0B0C");
    for (const char* bad : {"#0a0b0c", "#12345", "red", "#000000><script>", "#000000 "})
        EXPECT_FALSE(StoredAutoColor(bad)) << bad;

    // A style title may hold commas and surrounding spaces, but may not be blank, start with [,
    // end with ] or hold a line break.
    for (const char* good : {"Blue", "a, b", " x "}) EXPECT_TRUE(IsUsableStyleTitle(good)) << good;
    for (const char* bad : {"", "   ", "[x", "y]", "a\r\nb", "a\nb"})
        EXPECT_FALSE(IsUsableStyleTitle(bad)) << bad;
}

}  // namespace
