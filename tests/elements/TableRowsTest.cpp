// The table designer's rows: adding, re-formatting one cell or all rows, alternating colours, the
// table built from them, and reading a cell's format back.
#include <gtest/gtest.h>

#include <functional>

#include "TableCases.h"
#include "elements/TableRows.h"

using namespace elements;
using Side = TableRows::Side;

using testing_support::plainFormat;

namespace {

CellFormat boldFormat() {
    CellFormat f = plainFormat();
    f.bold = f.underline = true;
    f.width = "40";
    return f;
}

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
    EXPECT_EQ(rows.build(plainTable()), expected);
    EXPECT_EQ(rows.table(), expected);
    EXPECT_EQ(rows.count(), 2);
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
    rows.reformatAll(boldFormat());
    const QString bold = rows.build(plainTable());
    rows.reformatAll(plainFormat());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows.build(plainTable()), handedOut);
    rows.reformatAll(boldFormat());
    EXPECT_EQ(rows.build(plainTable()), bold);
    EXPECT_TRUE(bold.contains("<b><u><Font"));
    EXPECT_TRUE(handedOut.endsWith("color=#000000> </FONT>\r\n</TD></TR>\r\n</TBODY>\r\n</TABLE>\r\n"));

    TableSettings t = plainTable();
    t.align = Align::Right;
    t.borderColorOn = false;
    rows.clear();
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(rows.table(), "");
    EXPECT_EQ(rows.build(t),
              "<BODY>\r\n<TABLE width=0% height=0% align=Right cellspacing=0 cellpadding=0 border=0 "
              "bgcolor=#000000>\r\n<TBODY>\r\n</TBODY>\r\n</TABLE>\r\n");
}

// Each step leaves every cell as CellMarkup makes it from the cell's text and format, and the
// table holds exactly those cells.
TEST(TableRowsTest, ReformattingOneCellOrAllRows) {
    const CellFormat plain = plainFormat(), bold = boldFormat();
    CellFormat first = plain, second = plain;
    first.color = "#AAAAAA";
    second.color = "#BBBBBB";
    // The markup expected of row r's left and right cell after the step.
    using Expect = std::function<QString(int row, Side side, const QString& text, bool alone)>;
    const auto all = [](const CellFormat& f) -> Expect {
        return [f](int, Side side, const QString& text, bool alone) {
            if (side == Side::Right) return alone ? QString() : CellMarkup(f, text, false);
            return CellMarkup(f, text, alone);
        };
    };
    const struct {
        const char* name;
        std::function<void(TableRows&)> step;
        Expect expect;
    } cases[] = {
        {"added", [](TableRows&) {}, all(plain)},
        {"all rows", [](TableRows& r) { r.reformatAll(boldFormat()); }, all(bold)},
        {"one left cell alone in its row", [](TableRows& r) { r.reformatCell(1, Side::Left, boldFormat()); },
         [&](int row, Side side, const QString& text, bool alone) {
             if (row == 1 && side == Side::Left) return CellMarkup(bold, text, true, true);
             return all(plain)(row, side, text, alone);
         }},
        {"one right cell", [](TableRows& r) { r.reformatCell(2, Side::Right, boldFormat()); },
         [&](int row, Side side, const QString& text, bool alone) {
             if (row == 2 && side == Side::Right) return CellMarkup(bold, text, false, true);
             return all(plain)(row, side, text, alone);
         }},
        {"a missing right cell stays missing",
         [](TableRows& r) { r.reformatCell(1, Side::Right, boldFormat()); }, all(plain)},
        {"a cell re-formatted alone, then all rows: no closing tags left",
         [](TableRows& r) {
             r.reformatCell(0, Side::Left, boldFormat());
             r.reformatAll(plainFormat());
         },
         all(plain)},
        {"alternating colours",
         [](TableRows& r) {
             r.setRowColors({"#AAAAAA", "#BBBBBB"});
             r.reformatCell(0, Side::Right, boldFormat());
             r.alternate(plainFormat());
         },
         [&](int row, Side side, const QString& text, bool alone) {
             return all(row % 2 == 0 ? first : second)(row, side, text, alone);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableRows rows;
        const QStringList lefts = {"Item", "Payment", "Mug", "Cup"}, rights = {"New", "", "2.50", "1.00"};
        for (int i = 0; i < lefts.size(); ++i) rows.add(plain, lefts[i], rights[i]);
        c.step(rows);

        QString body;
        for (int i = 0; i < rows.count(); ++i) {
            const bool alone = rights[i].isEmpty();
            const QString left = c.expect(i, Side::Left, lefts[i], alone);
            const QString right = c.expect(i, Side::Right, rights[i], alone);
            EXPECT_EQ(rows.cellMarkup(i, Side::Left), left) << i;
            EXPECT_EQ(rows.cellMarkup(i, Side::Right), right) << i;
            body += "<TR>\r\n" + left + "</FONT>\r\n";
            if (!right.isEmpty()) body += "</TD>\r\n" + right + "</FONT>\r\n";
            body += "</TD></TR>\r\n";
        }
        EXPECT_EQ(rows.build(plainTable()), TableHead(plainTable()) + body + TableTail());
    }
}

TEST(TableRowsTest, ReadingACellBack) {
    TableRows rows = workedExample();
    rows.reformatCell(0, Side::Right, boldFormat());

    const std::optional<CellFormatRead> left = rows.readBack(0, Side::Left);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->width, "0");
    EXPECT_FALSE(left->styles->bold);
    const std::optional<CellFormatRead> right = rows.readBack(0, Side::Right);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->width, "40");
    EXPECT_TRUE(right->styles->bold);
    EXPECT_TRUE(right->styles->underline);
    EXPECT_EQ(right->sizeText, "Normal");
    // The row without a right cell: nothing to read.
    EXPECT_FALSE(rows.readBack(1, Side::Right));
    const std::optional<CellFormatRead> alone = rows.readBack(1, Side::Left);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->color, "#FFFFFF");
}

}  // namespace
