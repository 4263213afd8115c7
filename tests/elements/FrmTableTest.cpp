// The table designer as the seller drives it: rows, the table and cell format, the sample,
// Return Value, delivering the table, and closing.
#include <QAbstractItemView>
#include <QTest>

#include "TableCases.h"
#include "editor/FrmWeb.h"
#include "elements/FrmAutoColor.h"
#include "elements/FrmTable.h"
#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "shared/SharedRoutines.h"
#include "support/ListFocus.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::FrmAutoColor;
using elements::FrmTable;
using platform::Forms;
namespace mb = platform::mb;

namespace {

const QString kPlainTag =
    "<TABLE width=0% height=0% align=Left borderColor=#000000 cellspacing=0 cellpadding=0 border=0 "
    "bgcolor=#000000>";

class FrmTableTest : public testing_support::WindowTest<FrmTable> {
  protected:
    // Opened from the main window's toolbar, as the seller does.
    FrmTable& open() {
        web().Toolbar1->click(FrmWeb::ButtonTable);
        return Forms::get<FrmTable>();
    }
    static void addRow(FrmTable& w, const QString& left, const QString& right = {}) {
        w.Text1->setText(left);
        w.Text2->setText(right);
        QTest::mouseClick(w.Command4, Qt::LeftButton);
    }
    static void clickRow(platform::ListBox* list, int row, Qt::KeyboardModifiers keys = {}) {
        list->doItemsLayout();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rect.center());
    }
    static void drag(QScrollBar* slider, int to) {
        slider->setSliderDown(true);
        slider->setSliderPosition(to);
        slider->setSliderDown(false);
    }
    // The table as last built: what Add to Editor and Copy deliver.
    static QString table(const FrmTable& w) { return w.rows().table(); }
    // The cell lines of the table (those starting with "<TD").
    static QStringList cells(const FrmTable& w) {
        QStringList result;
        for (const QString& line : table(w).split("\r\n"))
            if (line.startsWith("<TD")) result << line;
        return result;
    }
};

TEST_F(FrmTableTest, LoadStepAndDesignDefaults) {
    writeBytes(programFile("Table2.ini"), "Blue\r\n\"a, b\"\r\n");
    FrmTable& w = open();
    EXPECT_EQ(w.caption(), "Two Table Properties");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Combo1->count(), 2);
    EXPECT_EQ(w.Combo1->itemText(1), "a, b");
    EXPECT_EQ(w.Combo1->currentText(), "Load here");
    EXPECT_EQ(w.Combo7->currentText(), "Arial");
    EXPECT_EQ(w.Combo6->currentText(), "Normal");
    EXPECT_GT(w.Combo7->count(), 0);
    EXPECT_EQ(w.Text4->text(), "#000000");
    EXPECT_EQ(w.Text13->text(), "#000000");
    EXPECT_EQ(w.Text8->text(), "#000000");
    EXPECT_EQ(w.Text17->text(), "#FFFFFF");
    EXPECT_EQ(w.RedI->value(), 255);
    EXPECT_TRUE(w.Check3->isChecked());
    EXPECT_TRUE(w.ChkNoB->isChecked());
    EXPECT_TRUE(w.Opt1->isChecked());
    EXPECT_EQ(w.WebBrowser1->locationUrl(), "about:blank");
    EXPECT_FALSE(w.WebBrowser1->designMode());
    EXPECT_EQ(table(w), "");
    EXPECT_EQ(sample(w), "");
    EXPECT_FALSE(QFile::exists(programFile("web.ini")));

    // Only a stored 0 or 1 counts for the close box.
    const struct {
        const char* stored;
        bool ticked;
    } cases[] = {{"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"x", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Forms::get<FrmTable>().Unload();
        processEvents();
        WriteINI("Tablepro", "chk3", c.stored, programFile("web.ini"));
        EXPECT_EQ(open().Check3->isChecked(), c.ticked);
    }
    open().Check3->click();
    EXPECT_EQ(ReadINI("Tablepro", "chk3", programFile("web.ini")), "0");
    // Loading writes nothing back, not even a stored 0 in its own spelling.
    Forms::get<FrmTable>().Unload();
    processEvents();
    const QByteArray stored = "[Tablepro]\r\nchk3 = 0\r\n";
    writeBytes(programFile("web.ini"), stored);
    EXPECT_FALSE(open().Check3->isChecked());
    EXPECT_EQ(readBytes(programFile("web.ini")), stored);
}

TEST_F(FrmTableTest, AddingRowsBuildsTheTableAndTheSample) {
    FrmTable& w = open();
    ui.expectMsgBox("Cannot add without word.", mb::OK);
    addRow(w, "", "");
    ui.expectMsgBox("Have to use in first box.", mb::OK);
    addRow(w, "", "right");
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(w.Text2->text(), "right");
    EXPECT_EQ(w.List1->count(), 0);

    addRow(w, "Item", "New");
    addRow(w, "Payment");
    w.Text1->setText("Pay ");
    w.Text2->setText(" ");
    QTest::keyClick(w.Text2, Qt::Key_Return);  // Enter in the right box adds the row
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.List1->items(), QStringList({"Item", "Payment", "Pay "}));
    EXPECT_EQ(w.List2->items(), QStringList({"New", "", " "}));
    EXPECT_EQ(w.rows().cellMarkup(1, elements::TableRows::Side::Right), "");

    const QString expected =
        "<BODY>\r\n" + kPlainTag + "\r\n<TBODY>\r\n" + testing_support::kItemNewPaymentRows +
        "<TR>\r\n"
        "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>Pay "
        "</FONT>\r\n"
        "</TD>\r\n"
        "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 color=#000000> </FONT>\r\n"
        "</TD></TR>\r\n"
        "</TBODY>\r\n"
        "</TABLE>\r\n";
    EXPECT_EQ(table(w), expected);
    EXPECT_EQ(sample(w), expected);

    ui.expectMsgBox("Are you sure you wish list clear ?", mb::No);
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    EXPECT_EQ(ui.last().style, mb::YesNo | mb::Information | mb::DefaultButton2);
    EXPECT_EQ(ui.last().title, "List Clear?");
    EXPECT_EQ(table(w), expected);
    ui.expectMsgBox("Are you sure you wish list clear ?", mb::Yes);
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    for (const platform::ListBox* list : {w.List1, w.List2}) EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(w.rows().count(), 0);
    EXPECT_EQ(table(w), "");
    EXPECT_EQ(sample(w), "");
}

TEST_F(FrmTableTest, EachSettingReachesTheTable) {
    const struct {
        const char* name;
        std::function<void(FrmTable&)> set;
        QString tag;   // the table tag after the setting
        QString cell;  // the first cell after the setting
    } cases[] = {
        {"border slider", [](FrmTable& w) { w.HScroll1->setValue(3); },
         "<TABLE width=0% height=0% align=Left borderColor=#000000 cellspacing=0 cellpadding=0 border=3 "
         "bgcolor=#000000>",
         ""},
        {"spacing, padding, width and height sliders",
         [](FrmTable& w) {
             w.HScroll2->setValue(4);
             w.HScroll3->setValue(5);
             w.HScroll4->setValue(80);
             w.HScroll5->setValue(20);
         },
         "<TABLE width=80% height=20% align=Left borderColor=#000000 cellspacing=4 cellpadding=5 border=0 "
         "bgcolor=#000000>",
         ""},
        {"typed border stays until its slider moves",
         [](FrmTable& w) {
             w.Combo2->selectAll();
             QTest::keyClicks(w.Combo2, "120");
             QTest::mouseClick(w.Option6, Qt::LeftButton);
         },
         "<TABLE width=0% height=0% align=Right borderColor=#000000 cellspacing=0 cellpadding=0 border=120 "
         "bgcolor=#000000>",
         ""},
        {"border colour off", [](FrmTable& w) { QTest::mouseClick(w.ChkNoB, Qt::LeftButton); },
         "<TABLE width=0% height=0% align=Left cellspacing=0 cellpadding=0 border=0 bgcolor=#000000>", ""},
        {"table centred", [](FrmTable& w) { QTest::mouseClick(w.Option5, Qt::LeftButton); },
         "<TABLE width=0% height=0% align=Center borderColor=#000000 cellspacing=0 cellpadding=0 border=0 "
         "bgcolor=#000000>",
         ""},
        {"cell size sliders and bold",
         [](FrmTable& w) {
             w.HScroll6->setValue(40);
             w.HScroll7->setValue(9);
             QTest::mouseClick(w.chkBold, Qt::LeftButton);
         },
         kPlainTag,
         "<TD bgcolor=#FFFFFF colSpan=2 width=40 height=9 align=Left><b><Font face=Arial size=3 "
         "color=#000000>Item</FONT>"},
        {"italic, underline, right",
         [](FrmTable& w) {
             QTest::mouseClick(w.chkItalic, Qt::LeftButton);
             QTest::mouseClick(w.chkUnderline, Qt::LeftButton);
             QTest::mouseClick(w.Option3, Qt::LeftButton);
         },
         kPlainTag,
         "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Right><i><u><Font face=Arial size=3 "
         "color=#000000>Item</FONT>"},
        {"size picked from the list", [](FrmTable& w) { pickFromList(w.Combo6, "24"); }, kPlainTag,
         "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><Font face=Arial size=6 "
         "color=#000000>Item</FONT>"},
        {"colours dragged",
         [](FrmTable& w) {
             drag(w.RedG, 255);
             drag(w.BlueI, 0);
             drag(w.GreenH, 16);
             drag(w.RedA, 1);
         },
         "<TABLE width=0% height=0% align=Left borderColor=#010000 cellspacing=0 cellpadding=0 border=0 "
         "bgcolor=#001000>",
         "<TD bgcolor=#FFFF00 colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 "
         "color=#FF0000>Item</FONT>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmTable& w = open();
        addRow(w, "Item");
        c.set(w);
        const QStringList lines = table(w).split("\r\n");
        ASSERT_GT(lines.size(), 4);
        EXPECT_EQ(lines[1], c.tag);
        if (!c.cell.isEmpty()) {
            EXPECT_EQ(lines[4], c.cell);
        }
        EXPECT_EQ(sample(w), table(w));
        w.Unload();
        processEvents();
    }
}

TEST_F(FrmTableTest, WhatReappliesAndWhatDoesNot) {
    FrmTable& w = open();
    addRow(w, "Item");
    const QString before = table(w);

    // A colour slider moved by a click or the keyboard only refreshes its code box.
    w.RedG->setValue(255);
    EXPECT_EQ(w.Text8->text(), "#FF0000");
    EXPECT_EQ(platform::swatchColor(w.FColor1), QColor(255, 0, 0));
    // Typing a face or a size, setting a style from code: nothing is re-applied.
    w.Combo7->setEditText("Verdana");
    w.Combo6->setEditText("36");
    w.chkBold->setChecked(true);
    w.Option2->setChecked(true);
    // A size slider being dragged: nothing until the drag ends.
    w.HScroll6->setSliderDown(true);
    w.HScroll6->setSliderPosition(70);
    EXPECT_EQ(w.TxWid->text(), "0");
    EXPECT_EQ(table(w), before);

    w.HScroll6->setSliderDown(false);
    EXPECT_EQ(w.TxWid->text(), "70");
    EXPECT_EQ(
        cells(w),
        QStringList({"<TD bgcolor=#FFFFFF colSpan=2 width=70 height=0 align=Center><b><Font face=Verdana "
                     "size=7 color=#FF0000>Item</FONT>"}));
}

// In mode "All" a size picked from the list re-formats every row; a size typed into the box does
// not, also when the typing ends on a listed size.
TEST_F(FrmTableTest, ATypedSizeReformatsNothingAPickedOneEveryRow) {
    FrmTable& w = open();
    addRow(w, "Item", "New");
    addRow(w, "Payment");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString before = table(w);

    w.Combo6->setFocus();
    w.Combo6->lineEdit()->selectAll();
    QTest::keyClicks(w.Combo6, "24");
    QTest::keyClick(w.Combo6, Qt::Key_Return);
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    EXPECT_EQ(table(w), before);

    w.Combo6->showPopup();
    QAbstractItemView* list = w.Combo6->view();
    list->setCurrentIndex(list->model()->index(w.Combo6->findText("24"), 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(cells(w).size(), 3);
    for (const QString& cell : cells(w)) EXPECT_TRUE(cell.contains(" size=6 ")) << cell.toStdString();
}

TEST_F(FrmTableTest, ReturnValueReadsTheClickedCellBack) {
    FrmTable& w = open();
    // Cells whose texts look like attributes.
    w.HScroll6->setValue(33);
    w.Combo7->setEditText("DejaVu Sans");
    w.Combo6->setEditText("18");
    QTest::mouseClick(w.chkBold, Qt::LeftButton);
    QTest::mouseClick(w.Option3, Qt::LeftButton);
    w.Opt2->setChecked(true);  // keep the format per cell
    addRow(w, " colSpan=2 width=9", "color=#00FF00>");
    EXPECT_TRUE(cells(w).value(0).contains("<Font face=\"DejaVu Sans\" size=5 "))
        << cells(w).value(0).toStdString();

    w.HScroll6->setValue(0);
    w.Combo7->setEditText("Arial");
    w.Combo6->setEditText("Normal");
    w.chkBold->setChecked(false);
    w.Option1->setChecked(true);
    drag(w.GreenG, 128);
    addRow(w, "bgcolor=#FF0000", "");

    const struct {
        platform::ListBox* list;
        int row;
        QString width, face, size;
        bool bold;
        QAbstractButton* align;
        QString fontCode;
    } cases[] = {
        {w.List1, 0, "33", "DejaVu Sans", "18", true, w.Option3, "#000000"},
        {w.List2, 0, "33", "DejaVu Sans", "18", true, w.Option3, "#000000"},
        {w.List1, 1, "0", "Arial", "Normal", false, w.Option1, "#008000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        clickRow(c.list, c.row);
        EXPECT_EQ(w.TxWid->text(), c.width);
        EXPECT_EQ(w.Combo7->currentText(), c.face);
        EXPECT_EQ(w.Combo6->currentText(), c.size);
        EXPECT_EQ(w.chkBold->isChecked(), c.bold);
        EXPECT_TRUE(c.align->isChecked());
        EXPECT_EQ(w.Text8->text(), c.fontCode);
        EXPECT_EQ(w.Text17->text(), "#FFFFFF");
        EXPECT_EQ(w.RedI->value(), 255);
        EXPECT_EQ(w.GreenG->value(), c.fontCode == "#008000" ? 128 : 0);
    }
    // A row without a right cell: clicking its empty right item reads nothing.
    clickRow(w.List1, 0);
    clickRow(w.List2, 1);
    EXPECT_EQ(w.TxWid->text(), "33");
    EXPECT_EQ(w.List1->selectedItems().size(), 0);  // the press on the other side deselected it
}

TEST_F(FrmTableTest, ReformatAllRowsOrTheSelectedCell) {
    FrmTable& w = open();
    addRow(w, "Item", "New");
    addRow(w, "Payment");

    // Mode "All": a click reads the row and leaves nothing selected, so a change applies to every row.
    clickRow(w.List1, 1);
    EXPECT_EQ(w.List1->selectedItems().size(), 0);
    QTest::mouseClick(w.chkUnderline, Qt::LeftButton);
    for (const QString& cell : cells(w)) EXPECT_TRUE(cell.contains("><u><Font")) << cell.toStdString();

    // Mode "One": the clicked cell stays selected and alone takes the change, with closing tags.
    QTest::mouseClick(w.Opt2, Qt::LeftButton);
    EXPECT_TRUE(w.Opt2->isChecked());
    clickRow(w.List1, 1);
    EXPECT_EQ(w.List1->currentRow(), 1);
    QTest::mouseClick(w.chkBold, Qt::LeftButton);
    EXPECT_EQ(cells(w)[2],
              "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><b><u><Font face=Arial size=3 "
              "color=#000000>Payment</b></u></FONT>");
    EXPECT_EQ(cells(w)[0],
              "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><u><Font face=Arial size=3 "
              "color=#000000>Item</FONT>");
    // Again with nothing on: no closing tags pile up.
    QTest::mouseClick(w.chkBold, Qt::LeftButton);
    QTest::mouseClick(w.chkUnderline, Qt::LeftButton);
    EXPECT_EQ(cells(w)[2],
              "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 "
              "color=#000000>Payment</FONT>");
    // The empty right cell of that row: nothing written, the table still rebuilt.
    clickRow(w.List2, 1);
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    EXPECT_EQ(cells(w).size(), 3);
    EXPECT_TRUE(cells(w)[2].contains("align=Left"));
    // A click into a text box deselects the rows.
    clickRow(w.List2, 0);
    QTest::mouseClick(w.Text1, Qt::LeftButton);
    EXPECT_EQ(w.List2->selectedItems().size(), 0);
    QTest::mouseClick(w.Option3, Qt::LeftButton);
    for (const QString& cell : cells(w)) EXPECT_FALSE(cell.contains("align=Right"));
}

// A row is picked only where the list shows it selected: the focus moving in (Tab) or a row
// deselected with Ctrl picks nothing, so Return Value reads nothing and mode "One" re-formats nothing.
TEST_F(FrmTableTest, OnlyARowShownSelectedIsPicked) {
    FrmTable& w = open();
    w.Opt2->setChecked(true);
    w.HScroll6->setValue(33);
    addRow(w, "Item", "New");
    w.HScroll6->setValue(0);
    addRow(w, "Payment");
    const QString before = table(w);

    testing_support::tabIntoList(w.Text2, w.List1);
    EXPECT_EQ(w.TxWid->text(), "0");
    QTest::mouseClick(w.chkBold, Qt::LeftButton);
    EXPECT_EQ(table(w), before);
    QTest::mouseClick(w.chkBold, Qt::LeftButton);

    // The arrow key picks the first row, and its format is read back.
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_Down);
    EXPECT_EQ(w.List1->ListIndex(), 0);
    EXPECT_EQ(w.TxWid->text(), "33");
    // Ctrl+click deselects it; it stays the current row but is no longer picked.
    w.HScroll6->setValue(0);
    clickRow(w.List1, 0, Qt::ControlModifier);
    EXPECT_TRUE(w.List1->selectedItems().isEmpty());
    EXPECT_EQ(w.List1->currentRow(), 0);
    QTest::mouseClick(w.chkBold, Qt::LeftButton);
    EXPECT_EQ(table(w), before);
}

// Tab reaches each cell list with no row current: the list still shows that it has the keys, so
// that Down (which picks the first row) does not act unseen.
TEST_F(FrmTableTest, EachCellListReachedByTabShowsTheFocus) {
    FrmTable& w = open();
    addRow(w, "Item", "New");
    const struct {
        const char* what;
        QWidget* from;
        platform::ListBox* list;
    } steps[] = {{"left cells", w.Text2, w.List1}, {"right cells", w.List1, w.List2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const QImage unfocused = step.list->grab().toImage();
        testing_support::tabIntoList(step.from, step.list);
        EXPECT_TRUE(step.list->grab().toImage() != unfocused) << "the list shows no focus";
    }
}

TEST_F(FrmTableTest, TwoCellColors) {
    FrmTable& w = open();
    addRow(w, "a", "1");
    addRow(w, "b");
    addRow(w, "c", "3");

    QTest::mouseClick(w.Check1, Qt::LeftButton);
    FrmAutoColor* dialog = Forms::find<FrmAutoColor>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->caption(), "Two Cell Colors");
    EXPECT_FALSE(w.Frame6->isEnabled());
    EXPECT_FALSE(w.RedI->isEnabled());

    drag(dialog->RedA, 0xAA);
    drag(dialog->GreenA, 0xAA);
    drag(dialog->BlueA, 0xAA);
    dialog->GreenH->setValue(0xBB);
    EXPECT_EQ(w.rows().rowColors().first, "#000000");  // nothing reaches the table before OK
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(w.rows().rowColors().first, "#AAAAAA");
    EXPECT_EQ(w.rows().rowColors().second, "#00BB00");
    EXPECT_TRUE(w.Check1->isChecked());
    // Every rebuild starts again from the first colour.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        const QStringList c = cells(w);
        ASSERT_EQ(c.size(), 5);
        for (int i : {0, 1, 3, 4}) EXPECT_TRUE(c[i].startsWith("<TD bgcolor=#AAAAAA ")) << i;
        EXPECT_TRUE(c[2].startsWith("<TD bgcolor=#00BB00 colSpan=2 "));
        QTest::mouseClick(w.Option5, Qt::LeftButton);
    }

    // Unticking and ticking shows the dialog again with the colours kept; Cancel unticks.
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    EXPECT_TRUE(w.RedI->isEnabled());
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    dialog = Forms::find<FrmAutoColor>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->RedA->value(), 0xAA);
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    processEvents();
    EXPECT_EQ(Forms::find<FrmAutoColor>(), nullptr);
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_TRUE(w.Frame6->isEnabled());
    EXPECT_TRUE(w.RedI->isEnabled());
    EXPECT_TRUE(cells(w)[2].startsWith("<TD bgcolor=#FFFFFF colSpan=2 "));

    // The close box does what Cancel does.
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    Forms::get<FrmAutoColor>().close();
    EXPECT_FALSE(w.Check1->isChecked());
}

// With two cell colours every rebuild rewrites all rows; a cell that stays selected through it is
// still the one read back when the other list's row is picked by the keyboard.
TEST_F(FrmTableTest, ACellSelectedThroughARebuildIsStillReadBack) {
    FrmTable& w = open();
    addRow(w, "Item", "New");
    QTest::mouseClick(w.Opt2, Qt::LeftButton);  // mode "One": a clicked row stays selected
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    FrmAutoColor& dialog = Forms::get<FrmAutoColor>();
    dialog.RedA->setValue(0xAA);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    clickRow(w.List2, 0);
    QTest::mouseClick(w.chkBold, Qt::LeftButton);  // re-formats that cell and rebuilds the table
    ASSERT_EQ(w.List2->ListIndex(), 0);
    EXPECT_EQ(w.Text17->text(), "#AA0000");
    w.TxWid->setText("12");  // typed: the cell keeps its width
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_Down);
    EXPECT_EQ(w.List1->ListIndex(), 0);
    // Both sides selected: the right cell is read.
    EXPECT_EQ(w.TxWid->text(), "0");
}

TEST_F(FrmTableTest, AddToEditorAndCopyOnAnyTab) {
    FrmWeb& main = web();
    main.RichTextBox1->setText("ab");
    main.RichTextBox1->setSelStart(1);
    FrmTable& w = open();
    w.Check3->setChecked(false);

    ui.expectMsgBox("Cannot add to editor because no word.", mb::OK);
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(ui.last().title, "Error");
    ui.expectMsgBox("Cannot add to editor because no word.", mb::OK);
    QTest::mouseClick(w.Command8, Qt::LeftButton);
    EXPECT_FALSE(platform::ClipboardHasText());

    addRow(w, "Item");
    const QString html = table(w);
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(main.RichTextBox1->Text(), "a" + html + "b");

    main.SSTab1->setTab(FrmWeb::TabPreview);
    w.Check3->setChecked(true);
    QTest::mouseClick(w.Command8, Qt::LeftButton);  // Copy works on any tab
    EXPECT_EQ(platform::ClipboardGetText(), html);
    EXPECT_TRUE(closed());
}

TEST_F(FrmTableTest, CancelAsksOnlyWhenThereAreRows) {
    open().Command3->click();
    EXPECT_TRUE(closed());

    FrmTable& w = open();
    addRow(w, "Item");
    ui.expectMsgBox("Are you sure you wish cancel it ?", mb::No);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_FALSE(closed());
    ui.expectMsgBox("Are you sure you wish cancel it ?", mb::Yes);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_EQ(open().List1->count(), 0);  // reopened from the design defaults
}

TEST_F(FrmTableTest, TwoCellColorsOutlivesTheTableWindow) {
    FrmTable& w = open();
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    QTest::mouseClick(w.Check1, Qt::LeftButton);  // unticked by the user: the dialog stays
    FrmAutoColor& dialog = Forms::get<FrmAutoColor>();
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(w.Command3, Qt::LeftButton);  // no rows: closes at once
    ASSERT_TRUE(closed());

    // OK brings the table window back, hidden and loaded, holding the colours.
    dialog.BlueH->setValue(255);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    FrmTable* table = Forms::find<FrmTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(table->rows().rowColors().first, "#000000");
    EXPECT_EQ(table->rows().rowColors().second, "#0000FF");
    EXPECT_TRUE(table->Check1->isChecked());
    EXPECT_FALSE(table->RedI->isEnabled());
    EXPECT_EQ(table->Text17->text(), "#FFFFFF");  // its load step ran
    EXPECT_EQ(&open(), table);
    EXPECT_TRUE(table->isVisible());
}

}  // namespace
