// The "Quick-Word" window: the list in Quick.ini, its questions, and putting a word into the source
// or on the clipboard.
#include <QFile>
#include <QTest>

#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using editor::FrmWord;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// Each test works FrmWord only through its controls and the main window's menu. It then checks
// both the rows on screen and the bytes of Quick.ini and web.ini in the program folder.
class FrmWordTest : public testing_support::WindowTest<FrmWord> {
  protected:
    // Opened from the main window's menu, as the user does.
    FrmWord& open() {
        // The menu action opens the window by the same path the user takes, and Forms::get is then
        // expected to hand back that open window.
        web().muQW->trigger();
        return Forms::get<FrmWord>();
    }
    static QStringList items(const FrmWord& w) {
        QStringList list;
        // Rows are read in display order, so each comparison below checks the order as well as the
        // words.
        for (int i = 0; i < w.List1->count(); ++i) list << w.List1->item(i)->text();
        return list;
    }
    // As the user chooses a word: a click on its row, which makes it the current item.
    static void select(FrmWord& w, int row) {
        // Before events run, the list may have no row geometry yet; the rectangle would then be
        // empty and the click would land on nothing, which the assertion below reports.
        processEvents();  // the list lays its rows out
        const QRect rect = w.List1->visualItemRect(w.List1->item(row));
        ASSERT_FALSE(rect.isEmpty());
        // A real click lets the view set the current row through its own selection handling, which
        // is what the window's buttons read.
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
        // A fatal assertion inside this helper only leaves the helper; the calling test goes on
        // with its next line.
        ASSERT_EQ(w.List1->currentRow(), row);
    }
    QString quick() const { return programFile("Quick.ini"); }
    QString ini() const { return programFile("web.ini"); }
};

TEST_F(FrmWordTest, LoadsTheListAndTheCloseBox) {
    // Three lines become four rows: the quoted line stays whole with its comma, while the unquoted
    // "plain,split" is cut at the comma.
    writeBytes(quick(), "first\r\n\"a, b\"\r\nplain,split\r\n");
    FrmWord& w = open();
    EXPECT_EQ(w.caption(), "Quick-Word");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(items(w), QStringList({"first", "a, b", "plain", "split"}));
    EXPECT_TRUE(w.Check1->isChecked());
    // The box starts ticked with no web.ini on disk, so the tick is the default when nothing is
    // stored, not the result of a write at load.
    EXPECT_FALSE(QFile::exists(ini()));  // loading writes no setting

    // Only a stored 0 or 1 counts.
    const struct {
        const char* stored;
        bool ticked;
    } cases[] = {{"0", false}, {"1", true}, {"yes", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The window is unloaded and events are run before each case, so the next open() builds it
        // again and reads the new value.
        Forms::get<FrmWord>().Unload();
        processEvents();
        WriteINI("Quickword", "chk", c.stored, ini());
        EXPECT_EQ(open().Check1->isChecked(), c.ticked);
    }
}

TEST_F(FrmWordTest, AddKeepsTheWordAndCommasStayWholeAcrossARestart) {
    FrmWord& w = open();
    // With the text box empty, Add neither lists a row nor creates Quick.ini.
    w.Command1->click();  // empty text: nothing
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_FALSE(QFile::exists(quick()));

    w.Text1->setText("Free shipping, worldwide");
    w.Command1->click();
    w.Text1->setText("<B>New</B>");
    w.Command1->click();
    // A successful Add empties the text box for the next word.
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(items(w), QStringList({"Free shipping, worldwide", "<B>New</B>"}));

    // Cancel closes the window without another write, so the rows seen after reopening come only
    // from what Add wrote, and the comma must survive that write and the load.
    w.Command5->click();  // Cancel
    ASSERT_TRUE(closed());
    EXPECT_EQ(items(open()), QStringList({"Free shipping, worldwide", "<B>New</B>"}));
}

TEST_F(FrmWordTest, EnterAddsWithoutSaving) {
    FrmWord& w = open();
    w.Text1->setText("typed");
    // Return lists the word and clears the box, but leaves Quick.ini unwritten until the next Add.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClick(w.Text1, Qt::Key_Return);  // an empty line too
    EXPECT_EQ(items(w), QStringList({"typed", ""}));
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(QFile::exists(quick()));

    // The next Add writes the whole list; the empty line is skipped.
    w.Text1->setText("added");
    w.Command1->click();
    // The list holds "typed", "" and "added"; the empty row is not written, and each kept row ends
    // in CR LF.
    EXPECT_EQ(readBytes(quick()), "typed\r\nadded\r\n");
}

TEST_F(FrmWordTest, DeleteAsksFirst) {
    writeBytes(quick(), "one\r\ntwo\r\nthree\r\n");
    FrmWord& w = open();

    // This sets the answer for the message box the click is expected to raise.
    ui.expectMsgBox(mb::OK);
    w.Command2->click();
    EXPECT_EQ(ui.last().prompt, "No items selected.");
    EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Critical);
    EXPECT_EQ(ui.last().title, "Error: No items selected.");
    // With no current row there is only the error box, and no question about deleting.
    EXPECT_EQ(ui.shown().size(), 1u);  // and no question

    select(w, 1);
    // Answering No leaves all three rows, and Quick.ini keeps its original content.
    ui.expectMsgBox(mb::No);
    w.Command2->click();
    EXPECT_EQ(ui.last().prompt, "Are you sure you wish delete it ?");
    EXPECT_EQ(ui.last().style, mb::YesNo | mb::Information);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(w.List1->count(), 3);

    ui.expectMsgBox(mb::Yes);
    w.Command2->click();
    EXPECT_EQ(items(w), QStringList({"one", "three"}));
    // Yes removes row 1 and rewrites Quick.ini at once with the rows that remain.
    EXPECT_EQ(readBytes(quick()), "one\r\nthree\r\n");
}

TEST_F(FrmWordTest, DeleteRemovesOnlyTheChosenWord) {
    writeBytes(quick(), "Thanks\r\nBest regards\r\n");
    FrmWord& w = open();
    select(w, 0);
    // This form of the expectation also names the prompt the box must show.
    ui.expectMsgBox("Are you sure you wish delete it ?", mb::Yes);
    w.Command2->click();
    EXPECT_EQ(items(w), QStringList{"Best regards"});
    EXPECT_EQ(readBytes(quick()), "Best regards\r\n");
}

TEST_F(FrmWordTest, DeleteAllAsksEvenForAnEmptyList) {
    writeBytes(quick(), "one\r\ntwo\r\n");
    FrmWord& w = open();
    ui.expectMsgBox(mb::No);
    // Delete All asks even though no row is selected.
    w.Command3->click();
    EXPECT_EQ(ui.last().prompt, "Are you sure you wish delete all ?");
    EXPECT_EQ(ui.last().style, mb::YesNo | mb::Information);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(w.List1->count(), 2);

    ui.expectMsgBox(mb::Yes);
    w.Command3->click();
    EXPECT_EQ(w.List1->count(), 0);
    // After Yes, Quick.ini still exists but holds no bytes.
    EXPECT_EQ(readBytes(quick()), "");
    ui.expectMsgBox(mb::Yes);
    // The question comes even with the list already empty; the queued Yes is there to answer it.
    w.Command3->click();
}

TEST_F(FrmWordTest, AddEditorPutsTheWordAtTheCaret) {
    writeBytes(quick(), "one\r\n<I>two</I>\r\n");
    FrmWeb& main = web();
    main.RichTextBox1->setText("ab");
    // This puts the caret between "a" and "b", at position 1.
    main.RichTextBox1->setSelStart(1);

    FrmWord& w = open();
    // Without a current row, the button leaves the source unchanged and raises no box.
    w.Command4->click();  // nothing selected: nothing, no message
    EXPECT_EQ(main.RichTextBox1->Text(), "ab");

    // With the box clear, the window stays open after the word goes in.
    w.Check1->setChecked(false);
    select(w, 1);
    w.Command4->click();
    EXPECT_EQ(main.RichTextBox1->Text(), "a<I>two</I>b");
    // The caret ends just after the inserted word: 1 + 10 characters of "<I>two</I>" = 11.
    EXPECT_EQ(main.RichTextBox1->SelStart(), 11);
    EXPECT_TRUE(w.List1->selectedItems().isEmpty());
    EXPECT_FALSE(closed());

    // The Internet tab does not stand in the way; with the box ticked the window closes.
    main.SSTab1->setTab(FrmWeb::TabInternet);
    w.Check1->setChecked(true);
    select(w, 0);
    w.Command4->click();
    // "one" goes in at the caret left at 11, just before "b".
    EXPECT_EQ(main.RichTextBox1->Text(), "a<I>two</I>oneb");
    EXPECT_TRUE(closed());
}

TEST_F(FrmWordTest, CopyAndDoubleClickPutTheWordOnTheClipboard) {
    writeBytes(quick(), "one\r\ntwo\r\n");
    FrmWord& w = open();
    w.Check1->setChecked(false);
    select(w, 1);
    // Copy puts the current row's text on the clipboard and clears the selection, as the insert
    // did.
    w.Command6->click();
    EXPECT_EQ(platform::ClipboardGetText(), "two");
    EXPECT_TRUE(w.List1->selectedItems().isEmpty());
    EXPECT_FALSE(closed());

    w.Check1->setChecked(true);
    processEvents();  // the list lays its rows out
    const QRect row = w.List1->visualItemRect(w.List1->item(0));
    ASSERT_FALSE(row.isEmpty());
    // The single click first makes row 0 current, so the double click acts on that row; with the
    // box ticked, the window then closes.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(platform::ClipboardGetText(), "one");
    EXPECT_TRUE(closed());
}

TEST_F(FrmWordTest, TheCloseBoxIsStored) {
    FrmWord& w = open();
    // The box starts ticked, and each click writes at once: the first click stores "0" and the
    // second stores "1".
    w.Check1->click();
    EXPECT_EQ(ReadINI("Quickword", "chk", ini()), "0");
    w.Check1->click();
    EXPECT_EQ(ReadINI("Quickword", "chk", ini()), "1");
}

}  // namespace
