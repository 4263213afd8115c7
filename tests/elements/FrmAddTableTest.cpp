// The quick table dialog: the 5 x 5 grid, the typed counts, the colour sets, spacing and padding,
// and the table skeleton that "Create" puts at the caret.
#include "elements/FrmAddTable.h"
#include "platform/Colors.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::FrmAddTable;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// The colour every grid cell has on opening. The next two are the colours of cells outside and
// inside a picked block.
constexpr ColorValue kBlue = 16711680;
constexpr ColorValue kOutside = -2147483639;
constexpr ColorValue kInside = -2147483635;

// The defaults fill whatever a test does not set: left alignment, border 0 and the colours a fresh
// dialog holds.
QString opening(const QString& align = "left", const QString& border = "0", const QString& bg = "#000000") {
    return "<TABLE Align=\"" + align + "\" Border=\"" + border +
           "\" bordercolor=\"#000000\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"" + bg + "\">\r\n";
}

// rows(2, 3) is the worked example: two TR blocks of three cells each.
QString rows(int count, int cells) {
    return (" <TR>\r\n" + QString("  <TD> </TD>\r\n").repeated(cells) + " </TR>\r\n").repeated(count);
}

const QString kEnd = "</TABLE>\r\n";

class FrmAddTableTest : public testing_support::WindowTest<FrmAddTable> {
  protected:
    FrmAddTable& open() {
        // Opened through the main window's menu action, the way a user reaches it.
        web().munaddtable->trigger();
        return Forms::get<FrmAddTable>();
    }
    static void retype(QLineEdit* box, const QString& text) {
        // Selecting all and then Delete replaces the box's earlier count through key events, as
        // typing would.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Creates into an empty source and gives what went in.
    QString create(FrmAddTable& d) {
        // The source is emptied first, so source() afterwards is exactly what Create inserted.
        setSource("");
        d.Command1->click();
        EXPECT_TRUE(closed<FrmAddTable>());
        return source();
    }
};

TEST_F(FrmAddTableTest, CreateRightAfterOpening) {
    setSource("ab", 1, 0);
    FrmAddTable& d = open();
    EXPECT_EQ(d.caption(), "Add Table");
    EXPECT_EQ(d.txtRows->text(), "0");
    EXPECT_EQ(d.Text4, "#000000");
    EXPECT_EQ(d.Text13, "#000000");
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(d.gridColor(n), kBlue) << n;
    d.Command1->click();
    // With the caret between a and b, the table goes in whole between them, adding no line ending
    // of its own before it.
    EXPECT_EQ(source(), "a" + opening() + kEnd + "b");
    EXPECT_TRUE(closed<FrmAddTable>());
}

TEST_F(FrmAddTableTest, GridPicksTheBlockFromTheTopLeft) {
    FrmAddTable& d = open();
    // Cell 25 is the bottom-right corner, so every cell falls inside the block.
    QTest::mouseClick(d.Picture[25], Qt::LeftButton);
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(d.gridColor(n), kInside) << n;
    // Cells are numbered row by row across five columns. Cell 7 is row 2, column 2, so the block
    // is cells 1, 2, 6 and 7.
    QTest::mouseClick(d.Picture[7], Qt::LeftButton);
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(d.gridColor(n), (n == 1 || n == 2 || n == 6 || n == 7) ? kInside : kOutside) << n;
    EXPECT_EQ(d.txtRows->text(), "2");
    EXPECT_EQ(d.txtColls->text(), "2");

    // The worked example: row 2, column 3.
    QTest::mouseClick(d.Picture[8], Qt::LeftButton);
    EXPECT_EQ(d.txtRows->text(), "2");
    EXPECT_EQ(d.txtColls->text(), "3");
    const QString html = create(d);
    EXPECT_EQ(html, opening() + rows(2, 3) + kEnd);
    // One line for the opening, two rows of five lines each, and one for the closing give 12.
    EXPECT_EQ(html.count("\r\n"), 12);
}

TEST_F(FrmAddTableTest, TypedCounts) {
    const struct {
        const char* pick;  // grid cell clicked first, or none
        int cell;
        const char* rowsText;
        const char* columnsText;
        QString body;
    } cases[] = {
        {"3 rows, columns typed 0", 11, nullptr, "0", rows(3, 1)},
        {"rows typed -1", 0, "-1", "4", ""},
        {"rows typed as letters", 0, "abc", "2", ""},
        {"columns emptied", 12, nullptr, "", rows(3, 1)},
        {"a count far too large", 0, "100000", "1", rows(1000, 1)},
        {"rows typed inf", 0, "inf", "2", ""},
        {"rows typed +inf", 0, "+inf", "2", ""},
        {"columns typed INF", 7, nullptr, "INF", rows(2, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        FrmAddTable& d = open();
        // Zero means no click, since the grid is numbered from 1. Cell 11 is row 3, column 1, cell
        // 12 is row 3, column 2, and cell 7 is row 2, column 2.
        if (c.cell) QTest::mouseClick(d.Picture[c.cell], Qt::LeftButton);
        if (c.rowsText) retype(d.txtRows, c.rowsText);
        if (c.columnsText) retype(d.txtColls, c.columnsText);
        EXPECT_EQ(create(d), opening() + c.body + kEnd);  // no message either
    }
}

TEST_F(FrmAddTableTest, SlidersBoxesAlignmentAndColours) {
    FrmAddTable& d = open();
    d.HScroll1->setFocus();
    // End drives the border slider to its maximum, 300. Typing 5 afterwards leaves the slider
    // there, yet the border written comes from the box text.
    QTest::keyClick(d.HScroll1, Qt::Key_End);
    EXPECT_EQ(d.Combo2->text(), "300");
    retype(d.Combo2, "5");
    EXPECT_EQ(d.HScroll1->value(), 300);
    d.HScroll2->setValue(4);
    d.HScroll3->setValue(7);
    EXPECT_EQ(d.Combo3->text(), "4");
    EXPECT_EQ(d.Combo4->text(), "7");

    // The H sliders mix the background, shown on TbColor1 and in Text13. The A sliders mix the
    // border colour in Text4, so red is reset before blue to leave #000005.
    d.RedH->setValue(255);
    d.GreenH->setValue(128);
    EXPECT_EQ(platform::swatchColor(d.TbColor1), QColor(255, 128, 0));
    EXPECT_EQ(d.Text13, "#FF8000");
    d.RedA->setValue(10);
    EXPECT_EQ(d.Text4, "#0A0000");
    d.RedA->setValue(0);
    d.BlueA->setValue(5);
    EXPECT_EQ(d.Text4, "#000005");

    // The centre option and cell 1 give a single row of one cell.
    QTest::mouseClick(d.Option2, Qt::LeftButton);
    QTest::mouseClick(d.Picture[1], Qt::LeftButton);
    EXPECT_EQ(create(d),
              "<TABLE Align=\"center\" Border=\"5\" bordercolor=\"#000005\" cellspacing=\"7\" "
              "cellpadding=\"4\" bgcolor=\"#FF8000\">\r\n" +
                  rows(1, 1) + kEnd);
}

TEST_F(FrmAddTableTest, CancelAndAFreshOpening) {
    FrmAddTable& d = open();
    QTest::mouseClick(d.Picture[13], Qt::LeftButton);
    QTest::mouseClick(d.Option3, Qt::LeftButton);
    // Cancel unloads the dialog, so the next opening builds it afresh: count 0, cell 13 back to
    // blue and the first alignment option checked.
    d.Command2->click();
    ASSERT_TRUE(closed<FrmAddTable>());
    FrmAddTable& fresh = open();
    EXPECT_EQ(fresh.txtRows->text(), "0");
    EXPECT_EQ(fresh.gridColor(13), kBlue);
    EXPECT_TRUE(fresh.Option1->isChecked());
}

// The alignment captions show whole, each before the next button and the Create button.
TEST_F(FrmAddTableTest, AlignmentCaptionsShowWhole) {
    FrmAddTable& d = open();
    const QRadioButton* row[] = {d.Option1, d.Option2, d.Option3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(row[i]->width(), row[i]->sizeHint().width()) << row[i]->text().toStdString();
        // The last option is checked against the Create button instead of a following option.
        const int next = i < 2 ? row[i + 1]->x() : d.Command1->x();
        EXPECT_LE(row[i]->x() + row[i]->width(), next) << row[i]->text().toStdString();
    }
}

}  // namespace
