// Saved table styles: Save with its title checks, Table.ini and Table2.ini, and loading a style back.
#include <QAbstractItemView>
#include <QDir>
#include <QTest>

#include "editor/FrmWeb.h"
#include "elements/FrmAutoColor.h"
#include "elements/FrmTable.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/ComboPick.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using elements::FrmAutoColor;
using elements::FrmTable;
using platform::Forms;
namespace mb = platform::mb;

namespace {

class FrmTableStylesTest : public testing_support::GavelryTest {
  protected:
    FrmTable& open() {
        web().Toolbar1->click(FrmWeb::ButtonTable);
        return Forms::get<FrmTable>();
    }
    void reopen() {
        Forms::get<FrmTable>().Unload();
        processEvents();
        open();
    }
    static void drag(QScrollBar* slider, int to) {
        slider->setSliderDown(true);
        slider->setSliderPosition(to);
        slider->setSliderDown(false);
    }
    static void pick(QComboBox* box, const QString& title) { testing_support::pickFromList(box, title); }
    // Save with the title typed; a message that follows is answered as given.
    void save(FrmTable& w, const QString& title, const QString& message = {}, int answer = mb::OK) {
        ui.expectInput("Enter the title.", title);
        if (!message.isEmpty()) ui.expectMsgBox(message, answer);
        QTest::mouseClick(w.Command7, Qt::LeftButton);
    }
    static QStringList titles(const FrmTable& w) {
        QStringList list;
        for (int i = 0; i < w.Combo1->count(); ++i) list << w.Combo1->itemText(i);
        return list;
    }
    QString styles() const { return programFile("Table.ini"); }
    QString titleList() const { return programFile("Table2.ini"); }
};

TEST_F(FrmTableStylesTest, SavedAndLoadedWhole) {
    FrmTable& w = open();
    w.HScroll1->setValue(2);
    w.Combo9->setText("90%");
    QTest::mouseClick(w.Option5, Qt::LeftButton);
    drag(w.RedA, 255);
    drag(w.GreenH, 128);
    drag(w.BlueI, 0);
    drag(w.BlueG, 255);
    w.TxHei->setText("20");
    w.Combo7->setEditText("Times New Roman");
    w.Combo6->setEditText("14");
    QTest::mouseClick(w.chkBold, Qt::LeftButton);
    QTest::mouseClick(w.Option3, Qt::LeftButton);
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    FrmAutoColor& dialog = Forms::get<FrmAutoColor>();
    drag(dialog.GreenA, 0xAA);
    drag(dialog.RedH, 0x11);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QTest::mouseClick(w.ChkNoB, Qt::LeftButton);

    save(w, "Blue");
    EXPECT_EQ(ui.last().title, "Save Title");
    EXPECT_EQ(w.Combo1->currentText(), "Blue");
    EXPECT_EQ(readBytes(titleList()), "Blue\r\n");
    EXPECT_EQ(
        readBytes(styles()),
        "[Blue]\r\nBorde=255\r\nBGC=32768\r\nBorder=2\r\nCell_S=0\r\nCell_P=0\r\nTheight=0%\r\nTwidth=90%\r\n"
        "TLCR=Center\r\nCell=65535\r\nFont=16711680\r\nFheight=20\r\nFwidth=0\r\nFontFace=Times New Roman\r\n"
        "Fontsize=14\r\nBold=1\r\nItalic=0\r\nUnderline=0\r\nFLCR=Right\r\nTxtAuto=#00AA00\r\n"
        "TxtAuto2=#110000\r\nCheck1=1\r\nCheckborder=0\r\n");

    // A fresh window, with the two-colour dialog closed, takes the whole style back.
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    Forms::get<FrmAutoColor>().Unload();
    reopen();
    FrmTable& again = Forms::get<FrmTable>();
    EXPECT_EQ(titles(again), QStringList({"Blue"}));
    again.Text1->setText("Item");
    QTest::mouseClick(again.Command4, Qt::LeftButton);
    pick(again.Combo1, "Blue");
    EXPECT_EQ(again.Text4->text(), "#FF0000");
    EXPECT_EQ(again.RedA->value(), 255);
    EXPECT_FALSE(again.RedA->isEnabled());  // border colour off
    EXPECT_EQ(again.Text13->text(), "#008000");
    EXPECT_EQ(again.Text17->text(), "#FFFF00");
    EXPECT_EQ(again.Text8->text(), "#0000FF");
    EXPECT_EQ(again.Combo2->text(), "2");
    EXPECT_EQ(again.HScroll1->value(), 0);  // the size sliders stay where they were
    EXPECT_EQ(again.Combo9->text(), "90%");
    EXPECT_TRUE(again.Option5->isChecked());
    EXPECT_EQ(again.TxHei->text(), "20");
    EXPECT_EQ(again.Combo7->currentText(), "Times New Roman");
    EXPECT_EQ(again.Combo6->currentText(), "14");
    EXPECT_TRUE(again.chkBold->isChecked());
    EXPECT_TRUE(again.Option3->isChecked());
    EXPECT_EQ(again.rows().rowColors().first, "#00AA00");
    EXPECT_EQ(again.rows().rowColors().second, "#110000");
    EXPECT_TRUE(again.Check1->isChecked());
    EXPECT_FALSE(again.RedI->isEnabled());
    FrmAutoColor* prepared = Forms::find<FrmAutoColor>();
    ASSERT_NE(prepared, nullptr);
    EXPECT_FALSE(prepared->isVisible());
    EXPECT_EQ(prepared->GreenA->value(), 0xAA);
    EXPECT_EQ(prepared->RedH->value(), 0x11);
    // Re-applied: the row carries the style.
    EXPECT_TRUE(again.rows().table().contains(
        "<TABLE width=90% height=0% align=Center cellspacing=0 cellpadding=0 border=2 bgcolor=#008000>"));
    EXPECT_TRUE(
        again.rows().table().contains("<TD bgcolor=#00AA00 colSpan=2 width=0 height=20 "
                                      "align=Right><b><Font face=\"Times New Roman\" size=4 "
                                      "color=#0000FF>Item</FONT>"));
}

TEST_F(FrmTableStylesTest, TitlesAreCheckedBeforeAnythingIsWritten) {
    FrmTable& w = open();
    save(w, "");  // cancelled
    EXPECT_FALSE(QFile::exists(styles()));

    for (const char* bad : {"   ", "[x", "a]b", "two\r\nlines"}) {
        SCOPED_TRACE(bad);
        save(w, bad, "A title cannot be blank");
        EXPECT_EQ(ui.last().kind, "msgbox");
        EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Information);
        EXPECT_EQ(ui.last().title, "Error");
        EXPECT_FALSE(QFile::exists(styles()));
        EXPECT_EQ(w.Combo1->count(), 0);
    }

    save(w, "Blue");
    // Another spelling of a listed title is the same section: the replace question, one list entry.
    w.Combo2->setText("7");
    save(w, "BLUE", "[ BLUE ] - already exists.\r\nDo you want to replace it ?", mb::No);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(ReadINI("Blue", "Border", styles()), "0");
    save(w, "BLUE", "already exists.", mb::Yes);
    EXPECT_EQ(ReadINI("Blue", "Border", styles()), "7");
    EXPECT_EQ(titles(w), QStringList({"Blue"}));
    EXPECT_EQ(readBytes(titleList()), "Blue\r\n");
    EXPECT_EQ(readBytes(styles()).count("["), 1);

    // A comma stays inside the title through the list file.
    save(w, "Red, dark");
    EXPECT_EQ(readBytes(titleList()), "Blue\r\n\"Red, dark\"\r\n");
    reopen();
    FrmTable& again = Forms::get<FrmTable>();
    EXPECT_EQ(titles(again), QStringList({"Blue", "Red, dark"}));
    pick(again.Combo1, "Red, dark");
    EXPECT_EQ(again.Combo2->text(), "7");
}

TEST_F(FrmTableStylesTest, AFailedSaveSaysSoAndListsNothing) {
    FrmTable& w = open();
    ASSERT_TRUE(QDir().mkdir(styles()));  // the style file cannot be written
    save(w, "Blue", "There has been an error, Cannot save file.");
    EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Critical);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_FALSE(QFile::exists(titleList()));

    ASSERT_TRUE(QDir().rmdir(styles()));
    ASSERT_TRUE(QDir().mkdir(titleList()));  // the title list cannot be written
    save(w, "Blue", "There has been an error, Cannot save file.");
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(w.Combo1->currentText(), "Load here");
}

TEST_F(FrmTableStylesTest, AListedTitleWithBlanksAroundItIsTheSameStyle) {
    // A list written elsewhere may keep blanks around a title; the file reads it as [Summer].
    writeBytes(titleList(), "\"Summer \"\r\n");
    writeBytes(styles(), "[Summer]\r\nBorder=5\r\n");
    FrmTable& w = open();
    ASSERT_EQ(titles(w), QStringList({"Summer "}));
    save(w, "summer", "already exists.", mb::No);
    EXPECT_EQ(readBytes(styles()), "[Summer]\r\nBorder=5\r\n");
    EXPECT_EQ(readBytes(titleList()), "\"Summer \"\r\n");
}

// A saved title is listed once, as it was typed, in the window and in the list file, and picking
// it loads the style. Blanks around a title are kept in the list; the style file matches section
// names without them, so a title that differs only there is the same style.
TEST_F(FrmTableStylesTest, ASavedTitleIsListedOnceAndLoads) {
    const struct {
        const char* name;
        QStringList typed;  // saved one after the other, each with its own border
        QStringList listed;
        QByteArray listFile;
    } cases[] = {
        {"plain", {"1"}, {"1"}, "1\r\n"},
        {"trailing blank", {"1 "}, {"1 "}, "\"1 \"\r\n"},
        {"leading blank", {" 1"}, {" 1"}, "\" 1\"\r\n"},
        {"the same title again with a blank", {"1", "1 "}, {"1"}, "1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(styles());
        QFile::remove(titleList());
        reopen();
        FrmTable& w = Forms::get<FrmTable>();
        for (int i = 0; i < c.typed.size(); ++i) {
            w.Combo2->setText(QString::number(i + 1));
            save(w, c.typed[i], i > 0 ? "already exists." : "", mb::Yes);
        }
        EXPECT_EQ(titles(w), c.listed);
        EXPECT_EQ(readBytes(titleList()), c.listFile);

        reopen();
        FrmTable& again = Forms::get<FrmTable>();
        ASSERT_EQ(titles(again), c.listed);
        pick(again.Combo1, c.listed.front());
        EXPECT_EQ(again.Combo1->currentText(), c.listed.front());
        EXPECT_EQ(again.Combo2->text(), QString::number(c.typed.size()));  // the last one saved
    }
}

TEST_F(FrmTableStylesTest, AStyleIsWrittenWholeOrNotAtAll) {
    FrmTable& w = open();
    save(w, "Blue");
    const QByteArray stored = readBytes(styles());
    w.Combo2->setText("7");                            // "Border": the same size
    w.Combo7->setEditText("A much longer font name");  // "FontFace": the file grows here
    {
        testing_support::FileSizeLimit limit(stored.size() + 4);
        ui.expectInput("Blue");
        ui.expectMsgBox("already exists.", mb::Yes);
        ui.expectMsgBox("There has been an error, Cannot save file.", mb::OK);
        QTest::mouseClick(w.Command7, Qt::LeftButton);
    }
    EXPECT_EQ(readBytes(styles()), stored);
    save(w, "Blue", "already exists.", mb::Yes);
    EXPECT_EQ(ReadINI("Blue", "Border", styles()), "7");
    EXPECT_EQ(ReadINI("Blue", "FontFace", styles()), "A much longer font name");
}

TEST_F(FrmTableStylesTest, StoredValuesThatDoNotFitAreIgnored) {
    writeBytes(titleList(), "Odd\r\nGone\r\n");
    writeBytes(
        styles(),
        "[Odd]\r\nBorde=-2147483633\r\nBGC=16777216\r\nCell=abc\r\nFont=255\r\nBold=2\r\nItalic=1\r\n"
        "Check1=7\r\nCheckborder=x\r\nTLCR=middle\r\nFLCR=Center\r\nTxtAuto=#000000><script>x</script>\r\n"
        "TxtAuto2=#123456\r\nBorder=5\r\n");
    FrmTable& w = open();
    w.Text1->setText("Item");
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    pick(w.Combo1, "Odd");
    EXPECT_EQ(w.Text4->text(), "#000000");
    EXPECT_EQ(w.Text13->text(), "#000000");
    EXPECT_EQ(w.Text17->text(), "#FFFFFF");
    EXPECT_EQ(w.Text8->text(), "#FF0000");
    EXPECT_FALSE(w.chkBold->isChecked());
    EXPECT_TRUE(w.chkItalic->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_TRUE(w.ChkNoB->isChecked());
    EXPECT_TRUE(w.Option4->isChecked());
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(w.rows().rowColors().first, "#000000");
    EXPECT_EQ(w.rows().rowColors().second, "#123456");
    EXPECT_EQ(w.Combo2->text(), "5");
    EXPECT_FALSE(w.rows().table().contains("script"));

    // A listed title without a section: texts emptied, colours and boxes kept, re-applied.
    pick(w.Combo1, "Gone");
    EXPECT_EQ(w.Combo2->text(), "");
    EXPECT_EQ(w.Combo7->currentText(), "");
    EXPECT_EQ(w.rows().rowColors().second, "");
    EXPECT_EQ(w.Text8->text(), "#FF0000");
    EXPECT_TRUE(w.chkItalic->isChecked());
    EXPECT_TRUE(w.rows().table().contains(" border= bgcolor=#000000>"));
}

// Typing a listed title into the style box loads nothing, whether the typing ends with Enter or by
// leaving the box; a title picked from the open list loads.
TEST_F(FrmTableStylesTest, OnlyATitlePickedFromTheListLoads) {
    writeBytes(titleList(), "One\r\nTwo\r\n");
    writeBytes(styles(), "[One]\r\nBorder=5\r\nTwidth=90%\r\n[Two]\r\nBorder=7\r\n");
    FrmTable& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto type = [&](const QString& title) {
        w.Combo1->setFocus();
        w.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(w.Combo1, title);
    };

    type("One");
    QTest::mouseClick(w.Text1, Qt::LeftButton);  // clicking elsewhere ends the typing
    EXPECT_FALSE(w.Combo1->hasFocus());
    type("Two");
    QTest::keyClick(w.Combo1, Qt::Key_Return);
    EXPECT_EQ(w.Combo2->text(), "0");
    EXPECT_EQ(w.Combo9->text(), "0%");

    w.Combo1->showPopup();
    QAbstractItemView* list = w.Combo1->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(w.Combo1->currentText(), "One");
    EXPECT_EQ(w.Combo2->text(), "5");
    EXPECT_EQ(w.Combo9->text(), "90%");
}

// The style box is narrow: its list opens wide enough to show every title whole, listed at opening
// or saved since, and a picked title shows from its start.
TEST_F(FrmTableStylesTest, LongTitlesShowWholeInTheList) {
    const QString listed = "Summer sale, light blue rows";
    writeBytes(titleList(), ("\"" + listed + "\"\r\n").toUtf8());
    FrmTable& w = open();
    const auto fits = [&](const QString& title) {
        const int text = w.Combo1->view()->fontMetrics().horizontalAdvance(title);
        return w.Combo1->view()->minimumWidth() > text;
    };
    EXPECT_TRUE(fits(listed));
    const QString saved = "Winter clearance with wide yellow borders";
    save(w, saved);
    EXPECT_TRUE(fits(saved));
    pick(w.Combo1, listed);
    EXPECT_EQ(w.Combo1->lineEdit()->cursorPosition(), 0);
}

}  // namespace
