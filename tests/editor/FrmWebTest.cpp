// The main window's life: loading its settings, the changed flag, the save question and closing.
#include <QDir>
#include <QFile>
#include <QFontInfo>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// Tests write web.ini and Ils.ini in the program folder before the first call to web(), so the
// window loads those settings.
class FrmWebTest : public testing_support::GavelryTest {
  protected:
    QString ini() const { return programFile("web.ini"); }
};

TEST_F(FrmWebTest, StartsAsAnEmptyUntitledPage) {
    FrmWeb& w = web();
    EXPECT_EQ(w.caption(), "Untitled - Gavelry 1.0");
    EXPECT_EQ(w.Text2->text(), "Untitled");
    EXPECT_EQ(w.RichTextBox1->Text(), "");
    EXPECT_FALSE(w.Changed);
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabEditor);
    EXPECT_EQ(w.SSTab1->tabText(0), " Editor");
    EXPECT_EQ(w.SSTab1->tabText(1), " Preview");
    EXPECT_EQ(w.SSTab1->tabText(2), " Internet");
    EXPECT_FALSE(w.munview->isEnabled());
    for (QToolButton* b : {w.CmdTitle, w.CmdLine, w.CmdDes, w.CmdPic, w.CmdCell, w.CmdOffLeg})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(w.Combo1->currentText(), "Arial");
    EXPECT_GT(w.Combo1->count(), 0);  // the screen fonts
    EXPECT_EQ(w.Combo2->currentText(), "Normal");
    EXPECT_TRUE(w.WebBrowser1->designMode());
    EXPECT_FALSE(w.WebBrowser3->designMode());
    EXPECT_EQ(w.Label1->text(), "Done");
    EXPECT_TRUE(w.mumedium->isChecked());

    // There is one entry per toolbar button starting at button 1, and an empty entry marks a
    // separator, so these 23 entries cover buttons 1 to 23; the spellings are the window's own.
    const QStringList tips = {"New",
                              "Open",
                              "Save",
                              "Save As",
                              "",
                              "Cut",
                              "Copy",
                              "Paste",
                              "Find",
                              "",
                              "Hightlight",
                              "Unhightlight",
                              "Highlight Color",
                              "",
                              "Gavelry Create",
                              "",
                              "Body Attributes",
                              "Font Properties",
                              "Picture Properties",
                              "Tables Properties",
                              "Lists Properties",
                              "Horizontal Rule Properties",
                              ""};
    // Toolbar buttons are numbered from 1, hence tips[i - 1].
    for (int i = 1; i <= 23; ++i) {
        ASSERT_NE(w.Toolbar1->button(i), nullptr) << i;
        if (tips[i - 1].isEmpty())
            EXPECT_TRUE(w.Toolbar1->button(i)->isSeparator()) << i;
        else
            EXPECT_EQ(w.Toolbar1->button(i)->toolTip(), tips[i - 1]) << i;
    }
}

TEST_F(FrmWebTest, LoadTakesFontAddressesAndHomeFromTheProgramFolder) {
    WriteINI("Font", "name", "DejaVu Sans", ini());
    WriteINI("Font", "size", "14.25", ini());
    WriteINI("Font", "bold", "True", ini());
    WriteINI("Font", "italic", "True", ini());
    WriteINI("Font", "BG", "16711680", ini());  // blue
    WriteINI("internet", "home", "http://example.test/", ini());
    // Ils.ini lines are separated by CRLF; the quoted line keeps its comma and loses its quotes,
    // and the home address becomes the box's current text without being added to the two-item
    // list.
    writeBytes(programFile("Ils.ini"), "http://a.test/\r\n\"http://b.test/?x=1,2\"\r\n");

    FrmWeb& w = web();
    const QFont font = w.RichTextBox1->font();
    EXPECT_EQ(font.family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(w.RichTextBox1->backColor(), QColor(0, 0, 255));
    EXPECT_EQ(w.Picture1->backColor(), QColor(0, 0, 255));
    EXPECT_EQ(w.Combo3->currentText(), "http://example.test/");
    ASSERT_EQ(w.Combo3->count(), 2);
    EXPECT_EQ(w.Combo3->itemText(1), "http://b.test/?x=1,2");
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "about:blank");  // no navigation to the home page
}

// Values that do not parse leave the design defaults: size 9.75, neither bold nor italic, and the
// grey background; no home address is written, so the address box stays empty.
TEST_F(FrmWebTest, UnusableFontSettingsKeepTheDesignValues) {
    WriteINI("Font", "size", "big", ini());
    WriteINI("Font", "bold", "yes", ini());
    WriteINI("Font", "BG", "blue", ini());
    FrmWeb& w = web();
    const QFont font = w.RichTextBox1->font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(w.Picture1->backColor(), QColor(224, 224, 224));
    EXPECT_EQ(w.Combo3->currentText(), "");
}

TEST_F(FrmWebTest, AFontSizeNoFontCanTakeIsIgnored) {
    // 1e300 reads as a number, but it is beyond any font size, so the size stays at 9.75.
    WriteINI("Font", "size", "1e300", ini());
    EXPECT_DOUBLE_EQ(web().RichTextBox1->font().pointSizeF(), 9.75);
}

// Any edit sets Changed, and so does moving the caret in a non-empty page; emptying the text
// clears it.
TEST_F(FrmWebTest, ChangedFollowsTheSourceBox) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("abc");
    EXPECT_TRUE(w.Changed);
    w.Changed = false;
    w.RichTextBox1->setSelStart(1);  // a click into a non-empty page
    EXPECT_TRUE(w.Changed);
    w.RichTextBox1->setText("");
    EXPECT_FALSE(w.Changed);

    w.RichTextBox1->setText("some text");
    w.RichTextBox1->select(0, 4);
    // Buttons 6 and 7, Cut and Copy in the tip list, are enabled only while text is selected.
    EXPECT_TRUE(w.Toolbar1->isButtonEnabled(6));
    EXPECT_TRUE(w.Toolbar1->isButtonEnabled(7));
    w.RichTextBox1->setSelStart(2);
    EXPECT_FALSE(w.Toolbar1->isButtonEnabled(6));
    EXPECT_FALSE(w.Toolbar1->isButtonEnabled(7));
}

TEST_F(FrmWebTest, ClosingWithoutChangesAsksNothing) {
    FrmWeb& w = web();
    w.Show();
    // With Changed false, close succeeds without a message box, and once events run the window is
    // gone from Forms.
    EXPECT_TRUE(w.close());
    processEvents();
    EXPECT_EQ(Forms::find<FrmWeb>(), nullptr);
}

TEST_F(FrmWebTest, SaveQuestionOnClose) {
    struct Case {
        const char* name;
        int answer;
        bool closes;
    };
    // Cancel makes close return false and keeps the window, while No closes it unsaved; both cases
    // show the same question, and together they beep twice.
    for (const Case& c :
         {Case{"cancel keeps the window", mb::Cancel, false}, Case{"no ends without saving", mb::No, true}}) {
        SCOPED_TRACE(c.name);
        FrmWeb& w = web();
        w.RichTextBox1->setText("page");
        ui.expectMsgBox(c.answer);
        EXPECT_EQ(w.close(), c.closes);
        processEvents();
        EXPECT_EQ(Forms::find<FrmWeb>() != nullptr, !c.closes);
        EXPECT_EQ(ui.last().prompt, "Untitled - File has changed. Do you wish to save changes ?");
        EXPECT_EQ(ui.last().title, "Gavelry");
        EXPECT_EQ(ui.last().style, mb::YesNoCancel | mb::Information);
        // The kept window is discarded and events run, so the next case starts from a new window.
        Forms::discardAll();
        processEvents();
    }
    EXPECT_EQ(ui.beeps(), 2);
}

TEST_F(FrmWebTest, YesWhoseSaveDoesNotHappenKeepsTheWindow) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("page");
    ui.expectMsgBox(mb::Yes);
    ui.expectSave(std::nullopt);  // Save As dialog cancelled
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.RichTextBox1->Text(), "page");
    EXPECT_TRUE(w.Changed);

    // A write that fails also keeps it.
    ui.expectMsgBox(mb::Yes);
    ui.expectSave(scratchFile("no-such-folder/page.htm"));
    // The queued OK answers the error message that follows the failed write.
    ui.expectMsgBox(mb::OK);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(ui.last().prompt, "There has been a (25)error, Cannot save file.");

    // Yes with a save that happens ends the program with the page written.
    ui.expectMsgBox(mb::Yes);
    ui.expectSave(scratchFile("page.htm"));
    EXPECT_TRUE(w.close());
    // The saved file has CRLF after the page text.
    EXPECT_EQ(readBytes(scratchFile("page.htm")), "page\r\n");
}

// The question names the saved file only while that file exists, and falls back to Untitled once
// it is deleted; Cancel sets SaveCancelled, while No sets SaveDeclined and clears SaveCancelled.
TEST_F(FrmWebTest, QuestionNamesTheSavedFileWhileItExists) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("page");
    ui.expectSave(scratchFile("item.htm"));
    // The page is saved as item.htm first, so the next question has a file name to show.
    ASSERT_TRUE(w.mnsaveas_Click());
    w.RichTextBox1->setText("page 2");
    ui.expectMsgBox(mb::Cancel);
    w.Checksafe();
    EXPECT_EQ(ui.last().prompt, "item.htm - File has changed. Do you wish to save changes ?");
    EXPECT_TRUE(w.SaveCancelled);

    QFile::remove(scratchFile("item.htm"));
    ui.expectMsgBox(mb::No);
    w.Checksafe();
    EXPECT_EQ(ui.last().prompt, "Untitled - File has changed. Do you wish to save changes ?");
    EXPECT_TRUE(w.SaveDeclined);
    EXPECT_FALSE(w.SaveCancelled);
}

TEST_F(FrmWebTest, ResizeKeepsControlsInsideAndSurvivesATinyWindow) {
    FrmWeb& w = web();
    w.Show();
    w.resize(1000, 700);
    // At 1000 by 700, the tab control fits the client area and the source box fits Frame1.
    EXPECT_LE(w.SSTab1->geometry().bottom(), w.client()->height());
    EXPECT_LE(w.RichTextBox1->geometry().right(), w.Frame1->width());
    EXPECT_GT(w.RichTextBox1->height(), 300);
    EXPECT_EQ(w.ProgressBar1->x(), w.Label1->width() + 10);  // 150 twips after the status line
    const QSize before = w.RichTextBox1->size();
    w.resize(20, 20);  // smaller than the toolbar: the steps that cannot apply are skipped
    EXPECT_EQ(w.RichTextBox1->size(), before);
    // Too narrow but tall enough: the heights still follow the window.
    w.resize(20, 900);
    // The width keeps its old value while the height grows with the tall window.
    EXPECT_EQ(w.RichTextBox1->width(), before.width());
    EXPECT_GT(w.RichTextBox1->height(), before.height());
    EXPECT_LE(w.SSTab1->geometry().bottom(), w.client()->height());
}

}  // namespace
