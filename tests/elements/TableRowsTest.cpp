// The table designer's rows: adding, re-formatting one cell or all rows, alternating colours, the
// table built from them, and reading a cell's format back.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "TableCases.h"
#include "elements/TableRows.h"

using namespace elements;
using Side = TableRows::Side;

using testing_support::plainFormat;

namespace {

// The plain format with bold and underline on and width "40"; in the markup this shows as "<b><u>"
// before the Font tag and width=40 in the cell.
CellFormat boldFormat() {
    CellFormat f = plainFormat();
    f.bold = f.underline = true;
    f.width = "40";
    return f;
}

// Each value appears verbatim in the TABLE tag the tests expect: sizes 0%, spacing, padding and
// border 0, black border and background.
TableSettings plainTable() {
    TableSettings t;
    t.width = t.height = "0%";
    t.borderColor = "#000000";
    t.spacing = t.padding = t.border = "0";
    t.background = "#000000";
    return t;
}

// Item | New, then Payment alone in its row.
TableRows workedExample() {
    // Row 0 has both texts; row 1's empty right text gives it no right cell, so its left cell
    // spans both columns with colSpan=2.
    TableRows rows;
    rows.add(plainFormat(), "Item", "New");
    rows.add(plainFormat(), "Payment", "");
    return rows;
}

TEST(TableRowsTest, TheTableOfTheRows) {
    TableRows rows = workedExample();
    EXPECT_EQ(rows.table(), "");  // nothing built yet
    const QString expected =
        "<BODY>\r\n"
        "<TABLE width=0% height=0% align=Left borderColor=#000000 cellspacing=0 cellpadding=0 border=0 "
        "bgcolor=#000000>\r\n"
        "<TBODY>\r\n" +
        testing_support::kItemNewPaymentRows +
        "</TBODY>\r\n"
        "</TABLE>\r\n";
    // build both returns the markup and keeps it, which table() then hands back.
    EXPECT_EQ(rows.build(plainTable()), expected);
    EXPECT_EQ(rows.table(), expected);
    EXPECT_EQ(rows.count(), 2);
    // text() gives back the texts as added; the missing right cell reads as an empty string.
    EXPECT_EQ(rows.text(1, Side::Left), "Payment");
    EXPECT_EQ(rows.text(1, Side::Right), "");

    // A blank right text is a right cell; texts are kept as typed.
    rows.add(plainFormat(), " a<b> ", " ");
    EXPECT_TRUE(rows.build(plainTable())
                    .endsWith("<TR>\r\n"
                              "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 "
                              "color=#000000> a<b> </FONT>\r\n"
                              "</TD>\r\n"
                              "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 "
                              "color=#000000> </FONT>\r\n"
                              "</TD></TR>\r\n</TBODY>\r\n</TABLE>\r\n"));

    // A table handed out stays as it was, however often the rows change and are built again.
    const QString handedOut = rows.table();
    // reformatAll rewrites each cell from the format alone, so going back to the plain format
    // rebuilds, on every repeated build, byte for byte the table handed out earlier.
    rows.reformatAll(boldFormat());
    const QString bold = rows.build(plainTable());
    rows.reformatAll(plainFormat());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows.build(plainTable()), handedOut);
    rows.reformatAll(boldFormat());
    EXPECT_EQ(rows.build(plainTable()), bold);
    // reformatAll puts the styles before the Font tag and, unlike reformatCell, adds no closing
    // "</b></u>" after the text.
    EXPECT_TRUE(bold.contains("<b><u><Font"));
    EXPECT_TRUE(handedOut.endsWith("color=#000000> </FONT>\r\n</TD></TR>\r\n</TBODY>\r\n</TABLE>\r\n"));

    TableSettings t = plainTable();
    t.align = shared::Align::Right;
    // With borderColorOn false the borderColor attribute is left out of the TABLE tag, and align
    // follows the setting as Right.
    t.borderColorOn = false;
    // clear drops both the rows and the stored table; a build with no rows still gives the BODY,
    // TABLE and empty TBODY.
    rows.clear();
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(rows.table(), "");
    EXPECT_EQ(rows.build(t),
              "<BODY>\r\n<TABLE width=0% height=0% align=Right cellspacing=0 cellpadding=0 border=0 "
              "bgcolor=#000000>\r\n<TBODY>\r\n</TBODY>\r\n</TABLE>\r\n");
}

// The cells' openings the steps below give: plain or bold (with underline, width 40), in a row of
// two cells or alone in its row, and the plain ones in the two alternating colours.
const QString kPlain =
    "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>";
const QString kPlainAlone =
    "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>";
const QString kBold =
    "<TD bgcolor=#FFFFFF width=40 height=0 align=Left><b><u><Font face=Arial size=3 color=#000000>";
const QString kBoldAlone =
    "<TD bgcolor=#FFFFFF colSpan=2 width=40 height=0 align=Left><b><u><Font face=Arial size=3 "
    "color=#000000>";
const QString kFirst =
    "<TD bgcolor=#AAAAAA width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>";
const QString kSecond =
    "<TD bgcolor=#BBBBBB width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>";
const QString kSecondAlone =
    "<TD bgcolor=#BBBBBB colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>";

// Each step leaves every cell's markup as written out here, and the table holds exactly those cells.
TEST(TableRowsTest, ReformattingOneCellOrAllRows) {
    using Cells = std::array<std::pair<QString, QString>, 4>;  // each row's left and right cell
    // Expected markup right after adding: row 1's empty right text gives an empty right markup and
    // a left cell with colSpan=2.
    const Cells plain = {{{kPlain + "Item", kPlain + "New"},
                          {kPlainAlone + "Payment", ""},
                          {kPlain + "Mug", kPlain + "2.50"},
                          {kPlain + "Cup", kPlain + "1.00"}}};
    // Each case names a step run on freshly added rows and the left and right markup every row
    // must have afterwards.
    const struct {
        const char* name;
        std::function<void(TableRows&)> step;
        Cells cells;
    } cases[] = {
        {"added", [](TableRows&) {}, plain},
        {"all rows",
         [](TableRows& r) { r.reformatAll(boldFormat()); },
         {{{kBold + "Item", kBold + "New"},
           {kBoldAlone + "Payment", ""},
           {kBold + "Mug", kBold + "2.50"},
           {kBold + "Cup", kBold + "1.00"}}}},
        {"one left cell alone in its row",
         [](TableRows& r) { r.reformatCell(1, Side::Left, boldFormat()); },
         {{plain[0], {kBoldAlone + "Payment</b></u>", ""}, plain[2], plain[3]}}},
        {"one right cell",
         [](TableRows& r) { r.reformatCell(2, Side::Right, boldFormat()); },
         {{plain[0], plain[1], {kPlain + "Mug", kBold + "2.50</b></u>"}, plain[3]}}},
        {"a missing right cell stays missing",
         [](TableRows& r) { r.reformatCell(1, Side::Right, boldFormat()); }, plain},
        {"a cell re-formatted alone, then all rows: no closing tags left",
         [](TableRows& r) {
             // reformatCell appends "</b></u>" after the text, but reformatAll rebuilds the whole
             // cell, so none of those closing tags remain.
             r.reformatCell(0, Side::Left, boldFormat());
             r.reformatAll(plainFormat());
         },
         plain},
        {"alternating colours",
         [](TableRows& r) {
             // Colours go by row: rows 0 and 2 take the first, rows 1 and 3 the second, as the
             // expected cells show; alternate also applies the plain format to every cell, so the
             // bold just given to row 0's right cell is gone.
             r.setRowColors({"#AAAAAA", "#BBBBBB"});
             r.reformatCell(0, Side::Right, boldFormat());
             r.alternate(plainFormat());
         },
         {{{kFirst + "Item", kFirst + "New"},
           {kSecondAlone + "Payment", ""},
           {kFirst + "Mug", kFirst + "2.50"},
           {kSecond + "Cup", kSecond + "1.00"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableRows rows;
        // Each case starts from its own TableRows, so one case's step never carries into the next.
        const QStringList lefts = {"Item", "Payment", "Mug", "Cup"}, rights = {"New", "", "2.50", "1.00"};
        for (int i = 0; i < lefts.size(); ++i) rows.add(plainFormat(), lefts[i], rights[i]);
        c.step(rows);

        // The expected body joins the markups as build does: each cell followed by "</FONT>\r\n",
        // "</TD>\r\n" between the two cells and "</TD></TR>\r\n" at the row's end; a row whose
        // right markup is empty gets a single cell.
        QString body;
        for (int i = 0; i < rows.count(); ++i) {
            const auto& [left, right] = c.cells[i];
            // cellMarkup is the cell's opening tags and text, without the "</FONT>" and "</TD>"
            // that build adds.
            EXPECT_EQ(rows.cellMarkup(i, Side::Left), left) << i;
            EXPECT_EQ(rows.cellMarkup(i, Side::Right), right) << i;
            body += "<TR>\r\n" + left + "</FONT>\r\n";
            if (!right.isEmpty()) body += "</TD>\r\n" + right + "</FONT>\r\n";
            body += "</TD></TR>\r\n";
        }
        EXPECT_EQ(rows.build(plainTable()),
                  "<BODY>\r\n"
                  "<TABLE width=0% height=0% align=Left borderColor=#000000 cellspacing=0 cellpadding=0 "
                  "border=0 bgcolor=#000000>\r\n"
                  "<TBODY>\r\n" +
                      body + "</TBODY>\r\n</TABLE>\r\n");
    }
}

TEST(TableRowsTest, ReadingACellBack) {
    TableRows rows = workedExample();
    // Only row 0's right cell becomes bold, so the two cells of row 0 must read back differently.
    rows.reformatCell(0, Side::Right, boldFormat());

    // readBack parses the cell's markup: width=0 and no "<b>" give width "0" and bold false.
    const std::optional<CellFormatRead> left = rows.readBack(0, Side::Left);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->width, "0");
    EXPECT_FALSE(left->styles->bold);
    const std::optional<CellFormatRead> right = rows.readBack(0, Side::Right);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->width, "40");
    EXPECT_TRUE(right->styles->bold);
    EXPECT_TRUE(right->styles->underline);
    // The markup's size=3 reads back as the text "Normal".
    EXPECT_EQ(right->sizeText, "Normal");
    // The row without a right cell: nothing to read.
    EXPECT_FALSE(rows.readBack(1, Side::Right));
    const std::optional<CellFormatRead> alone = rows.readBack(1, Side::Left);
    ASSERT_TRUE(alone);
    // The colour read back is the cell's bgcolor, #FFFFFF, not the Font colour #000000.
    EXPECT_EQ(alone->color, "#FFFFFF");
}

}  // namespace
