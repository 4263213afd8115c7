// The tab switch, the design switch, the toolbar, the formatting bar and the Edit menu.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "builder/FrmBuild1.h"
#include "designers/Fader5.h"
#include "designers/FrmListChoose.h"
#include "document/DocumentHtml.h"
#include "editor/FrmWeb.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmBody.h"
#include "elements/FrmColorcode.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "elements/Pics.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "support/ComboPick.h"
#include "support/DeepPages.h"  // clickTab
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::Forms;
using platform::ParsedBrowser;
using testing_support::clickTab;
namespace mb = platform::mb;

namespace {

// Both helpers use static_cast, which relies on this fixture's browsers being ParsedBrowser
// objects. ParsedBrowser records the HTML written into it and the commands sent to it.
class FrmWebTabsTest : public testing_support::GavelryTest {
  protected:
    ParsedBrowser& design() { return static_cast<ParsedBrowser&>(*web().WebBrowser1); }
    ParsedBrowser& preview() { return static_cast<ParsedBrowser&>(*web().WebBrowser3); }
    // Builds the source that comes back from the design view. For example, stamped("<P>x</P>") is
    // "<HEAD>\r\n" plus the stamp plus "</HEAD>\r\n<BODY><P>x</P></BODY>".
    QString stamped(const QString& body) {
        return "<HEAD>\r\n" + FrmWeb::GeneratorStampText() + "</HEAD>\r\n<BODY>" + body + "</BODY>";
    }
};

// Each row gives the toolbar button indexes enabled and disabled on one tab, plus the expected
// state of the Edit, options, colour code and View menus. The File menu stays enabled on every
// tab.
TEST_F(FrmWebTabsTest, EachTabOffersItsButtonsAndMenus) {
    FrmWeb& w = web();
    struct Row {
        int tab;
        QList<int> on, off;
        bool edit, view;
    };
    const Row rows[] = {
        {FrmWeb::TabPreview,
         {1, 2, 3, 4, 6, 7, 8, 9, 15},
         {11, 12, 13, 17, 18, 19, 20, 21, 22},
         false,
         false},
        {FrmWeb::TabInternet,
         {1, 2, 3, 4},
         {6, 7, 8, 9, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22},
         false,
         true},
        {FrmWeb::TabEditor,
         {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22},
         {},
         true,
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tab);
        w.SSTab1->setTab(r.tab);
        for (int i : r.on) EXPECT_TRUE(w.Toolbar1->isButtonEnabled(i)) << i;
        for (int i : r.off) EXPECT_FALSE(w.Toolbar1->isButtonEnabled(i)) << i;
        EXPECT_EQ(w.MnEdit->isEnabled(), r.edit);
        EXPECT_EQ(w.munoptions->isEnabled(), r.edit);
        EXPECT_EQ(w.muncolorcode->isEnabled(), r.edit);
        EXPECT_EQ(w.munview->isEnabled(), r.view);
        EXPECT_TRUE(w.Mnfile->isEnabled());
    }
}

// Going to the Internet tab and back keeps the source as typed. The only change is that the
// lower-case generator tag is replaced by the stamp, and no HTML is written to the design browser.
TEST_F(FrmWebTabsTest, InternetRoundTripKeepsTheTextAndStampsIt) {
    FrmWeb& w = web();
    const QString page =
        "<HTML><HEAD><meta content=\"x\" name=generator></HEAD>\r\n<BODY>typed</BODY></HTML>";
    w.RichTextBox1->setText(page);
    w.SSTab1->setTab(FrmWeb::TabInternet);
    EXPECT_EQ(w.RichTextBox1->Text(), page);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(),
              "<HTML><HEAD>" + FrmWeb::GeneratorStampText() + "</HEAD>\r\n<BODY>typed</BODY></HTML>");
    EXPECT_TRUE(design().writtenHtml().isEmpty());  // nothing was written into the browsers
}

// Preview writes the source only into the design browser. Coming back replaces the source with the
// design view's document, wrapped as stamped() shows, and leaves Changed set.
TEST_F(FrmWebTabsTest, PreviewRoundTripReplacesTheSourceWithTheDesignView) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("<P>typed</P>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    EXPECT_EQ(design().writtenHtml(), "<P>typed</P>");
    EXPECT_TRUE(preview().writtenHtml().isEmpty());  // only the visible browser is written
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), stamped("<P>typed</P>"));
    EXPECT_TRUE(w.Changed);
}

// A source the seller emptied shows empty in the design view: the page shown there before never
// comes back with the way back, nor with the save question.
TEST_F(FrmWebTabsTest, AnEmptiedSourceStaysEmptyThroughThePreview) {
    FrmWeb& w = web();
    w.Show();
    w.RichTextBox1->setText("<P>old</P>");
    clickTab(w, FrmWeb::TabPreview);
    // Gives the design view a change of its own, which could bring the old page back if it were
    // kept.
    design().ExecCommand("Bold");  // the seller's click on the formatting bar
    clickTab(w, FrmWeb::TabEditor);
    w.RichTextBox1->setText(QString());
    clickTab(w, FrmWeb::TabPreview);
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_FALSE(w.RichTextBox1->Text().contains("old")) << w.RichTextBox1->Text().toStdString();
    w.RichTextBox1->setText(QString());
    clickTab(w, FrmWeb::TabPreview);
    // close() returns true without a question, since an empty source counts as nothing to save.
    EXPECT_TRUE(w.close());  // nothing to save
}

// Coming back from the design view is one step of undo, back to the source as it was typed; no
// step brings back the generator text the design view gives a page without one, and a way back
// that changes nothing adds no step.
TEST_F(FrmWebTabsTest, UndoTakesTheWayBackFromTheDesignViewInOneStep) {
    FrmWeb& w = web();
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString opened = "<html><head><title>Item</title></head>\r\n<body><p>page</p>";
    w.RichTextBox1->setText(opened);
    w.RichTextBox1->setFocus();
    QWidget* box = QApplication::focusWidget();
    ASSERT_EQ(box, static_cast<QWidget*>(w.RichTextBox1->editor()));
    // Every press is Ctrl plus the key: Ctrl+End moves to the end of the text, Ctrl+Z undoes and
    // Ctrl+Y redoes.
    const auto press = [&](Qt::Key key) { QTest::keyClick(box, key, Qt::ControlModifier); };
    press(Qt::Key_End);
    QTest::keyClicks(box, "<p>typed</p>");
    const QString typed = w.RichTextBox1->Text();

    clickTab(w, FrmWeb::TabPreview);
    // Stands in for an edit made in the design view, which the way back turns into the new source.
    design().writePage(typed + "<P>edited</P>");  // an edit made in the design view
    clickTab(w, FrmWeb::TabEditor);
    const QString after = w.RichTextBox1->Text();
    ASSERT_TRUE(after.contains("<P>edited</P>"));
    ASSERT_TRUE(after.contains(FrmWeb::GeneratorStampText()));
    ASSERT_EQ(QApplication::focusWidget(), box);
    // A single undo removes the whole way back: the design edit and the stamp go together, leaving
    // the text as typed.
    press(Qt::Key_Z);
    EXPECT_EQ(w.RichTextBox1->Text(), typed);

    // Back and forth through the whole history.
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_Y}) {
        // Twenty undos, then twenty redos, cover the whole history. No step may contain the design
        // view's generator content. The second undo overall already reaches the opened text, so
        // the typing was one step.
        for (int i = 0; i < 20; ++i) {
            press(key);
            EXPECT_FALSE(w.RichTextBox1->Text().contains(document::kDesignGeneratorContent))
                << w.RichTextBox1->Text().toStdString();
            if (key == Qt::Key_Z && i == 0) {
                EXPECT_EQ(w.RichTextBox1->Text(), opened);
            }
        }
    }
    // After the redos the text must be exactly what the way back produced.
    EXPECT_EQ(w.RichTextBox1->Text(), after);
    // Nothing changes on this way back: the next undo still takes the design view's step back.
    clickTab(w, FrmWeb::TabInternet);
    clickTab(w, FrmWeb::TabEditor);
    press(Qt::Key_Z);
    EXPECT_EQ(w.RichTextBox1->Text(), typed);
}

// An empty source sent to Preview clears Changed and writes nothing. Back on the editor, the blank
// design view becomes BlankPageText and still counts as unchanged.
TEST_F(FrmWebTabsTest, EmptySourceAndBlankPages) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("x");
    w.RichTextBox1->setText("");
    w.Changed = true;
    w.SSTab1->setTab(FrmWeb::TabPreview);
    EXPECT_FALSE(w.Changed);  // an empty source clears the flag and writes nothing
    EXPECT_TRUE(design().writtenHtml().isEmpty());
    // Back on the editor the (blank) design view becomes the source and counts as unchanged.
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), FrmWeb::BlankPageText());
    EXPECT_FALSE(w.Changed);
}

TEST_F(FrmWebTabsTest, DesignOffShowsThePreviewAndOnBringsTheEditsBack) {
    FrmWeb& w = web();
    w.Show();
    w.RichTextBox1->setText("<P>page</P>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    design().writePage("<P>page <B>edited</B></P>");  // an edit made in the design view
    // Design Off shows WebBrowser3 with the design view's edits and hides WebBrowser1. It also
    // disables Command1, Combo1 and Command16.
    w.Option2->setChecked(true);
    EXPECT_TRUE(w.WebBrowser3->widget()->isVisible());
    EXPECT_FALSE(w.WebBrowser1->widget()->isVisible());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Combo1->isEnabled());
    EXPECT_FALSE(w.Command16->isEnabled());
    EXPECT_TRUE(preview().DocumentHtml().contains("<B>edited</B>"));

    // Design On brings the same edits back into the design view. The way back then replaces the
    // source with the stamped version.
    w.Option1->setChecked(true);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(design().DocumentHtml().contains("<B>edited</B>"));
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), stamped("<P>page <B>edited</B></P>"));

    // With Design Off the switch back keeps the source and only stamps it.
    w.Option2->setChecked(true);
    w.RichTextBox1->setText("<P>source</P>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    EXPECT_EQ(preview().writtenHtml(), "<P>source</P>");
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), "<P>source</P>");
}

// On the Preview tab, Save writes the design view's document, stamped, and not the source. The
// page is untitled, so Save goes through the Save As dialog.
TEST_F(FrmWebTabsTest, SaveAndNewOnThePreviewTabTakeTheDesignView) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("<P>a</P>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    design().writePage("<P>a edited</P>");
    ui.expectSave(scratchFile("p.htm"));
    ASSERT_TRUE(w.mnsave_Click());
    EXPECT_EQ(readBytes(scratchFile("p.htm")), (stamped("<P>a edited</P>") + "\r\n").toUtf8());

    // A blank design view asks no question at New.
    design().writePage("");
    // Changed is forced on, yet New asks nothing because the design view is blank. No message box
    // answer is queued.
    w.Changed = true;
    w.MnNew_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "");
    EXPECT_EQ(w.Text2->text(), "Untitled");
}

TEST_F(FrmWebTabsTest, ToolbarOpensTheDialogs) {
    FrmWeb& w = web();
    struct Case {
        int index;
        std::function<platform::Form*()> find;
        QString caption;
    };
    const Case cases[] = {
        {FrmWeb::ButtonBody, [] { return Forms::find<elements::FrmBody>(); }, "Body Attributes"},
        {FrmWeb::ButtonText, [] { return Forms::find<designers::Fader5>(); }, " Font Properties"},
        {FrmWeb::ButtonPicture, [] { return Forms::find<elements::Pics>(); }, "Picture Properties"},
        {FrmWeb::ButtonTable, [] { return Forms::find<elements::FrmTable>(); }, "Two Table Properties"},
        {FrmWeb::ButtonList, [] { return Forms::find<designers::FrmListChoose>(); },
         "Which you wish to choose ?"},
        {FrmWeb::ButtonRule, [] { return Forms::find<elements::FrmHR>(); }, "Horizontal Rule Properties"},
    };
    // Each form must be absent before its button is clicked, then shown with its caption. Form
    // captions are compared exactly, including the leading space in " Font Properties".
    for (const Case& c : cases) {
        EXPECT_EQ(c.find(), nullptr);
        w.Toolbar1->click(c.index);
        ASSERT_NE(c.find(), nullptr) << c.index;
        EXPECT_TRUE(c.find()->isVisible());
        EXPECT_EQ(c.find()->caption(), c.caption);
    }
    // The dialog buttons cannot be clicked on the other tabs.
    for (const Case& c : cases) c.find()->Unload();
    processEvents();
    // The forms were unloaded first so that find starts from nothing. On the Preview tab the Body
    // button must not open its form.
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.Toolbar1->click(FrmWeb::ButtonBody);
    EXPECT_EQ(Forms::find<elements::FrmBody>(), nullptr);
}

TEST_F(FrmWebTabsTest, QuickTagsOpenTheQuickTableAndColourCodeDialogs) {
    FrmWeb& w = web();
    w.munaddtable->trigger();
    ASSERT_NE(Forms::find<elements::FrmAddTable>(), nullptr);
    EXPECT_EQ(Forms::find<elements::FrmAddTable>()->caption(), "Add Table");
    w.muncolorcode->trigger();
    ASSERT_NE(Forms::find<elements::FrmColorcode>(), nullptr);
    EXPECT_EQ(Forms::find<elements::FrmColorcode>()->caption(), "Color HTML Code");
    EXPECT_TRUE(Forms::find<elements::FrmColorcode>()->isVisible());
}

TEST_F(FrmWebTabsTest, CreateButtonRunsNewThenShowsTheBuilder) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("typed");
    // Create runs New first. Cancel at its question stops the builder from opening and keeps the
    // text.
    ui.expectMsgBox(mb::Cancel);
    w.Toolbar1->click(FrmWeb::ButtonCreate);
    EXPECT_EQ(Forms::find<builder::FrmBuild1>(), nullptr);
    EXPECT_EQ(w.RichTextBox1->Text(), "typed");

    // No resets the page, and only after that is the first builder step shown.
    ui.expectMsgBox(mb::No);
    w.Toolbar1->click(FrmWeb::ButtonCreate);
    ASSERT_NE(Forms::find<builder::FrmBuild1>(), nullptr);
    EXPECT_EQ(Forms::find<builder::FrmBuild1>()->caption(), "Gavelry Create 1 of 2");
    EXPECT_EQ(w.RichTextBox1->Text(), "");
}

TEST_F(FrmWebTabsTest, FormattingBarSendsItsCommands) {
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabPreview);
    struct Case {
        QToolButton* button;
        QString command;
    };
    // On the Preview tab, each formatting button sends its command to the design browser with an
    // empty value.
    const Case cases[] = {{w.Command1, "Bold"},          {w.Command2, "Italic"},
                          {w.Command3, "Underline"},     {w.Command4, "InsertHorizontalRule"},
                          {w.Command8, "JustifyLeft"},   {w.Command9, "JustifyCenter"},
                          {w.Command10, "JustifyRight"}, {w.Command6, "Indent"},
                          {w.Command7, "Outdent"},       {w.Command12, "Undo"},
                          {w.Command13, "Redo"}};
    for (const Case& c : cases) {
        c.button->click();
        ASSERT_FALSE(design().commands().isEmpty());
        EXPECT_EQ(design().commands().last(), ParsedBrowser::Command(c.command, ""));
    }

    // The colour buttons send the chosen colour as upper-case "#RRGGBB". For example, 0x12, 0x34,
    // 0x56 becomes "#123456". A cancelled colour dialog sends nothing.
    ui.expectColor(QColor(255, 0, 0));
    w.Command5->click();
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("ForeColor", "#FF0000"));
    ui.expectColor(QColor(0x12, 0x34, 0x56));
    w.Command11->click();
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("BackColor", "#123456"));
    const int sent = design().commands().size();
    ui.expectColor(std::nullopt);  // cancelled: nothing sent
    w.Command5->click();
    EXPECT_EQ(design().commands().size(), sent);

    // Each size in the list maps to a FontSize value, for example 24 to "6" and 8 to "1". "Huge"
    // is not in the list, so the last command is still the "3" sent for 12.
    const std::pair<QString, QString> sizes[] = {{"24", "6"}, {"8", "1"}, {"36", "7"}, {"12", "3"}};
    for (const auto& [text, value] : sizes) {
        testing_support::pickFromList(w.Combo2, text);
        EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("FontSize", value));
    }
    w.Combo2->setEditText("Huge");
    w.Combo2_Click();
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("FontSize", "3"));  // nothing new

    w.Combo1->setEditText("DejaVu Serif");
    QTest::keyClick(w.Combo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("FontName", "DejaVu Serif"));
    EXPECT_EQ(w.Combo1->currentText(), "DejaVu Serif");
    // While the box holds the focus its keys reach the box itself. What was typed is sent as it
    // stands, once: nothing completes it, and a name the system does not list goes too.
    const int sentBefore = design().commands().size();
    // With the focus in the box, Return sends the text as typed, even a name the system does not
    // list.
    w.Combo1->setEditText("Some Font");
    QTest::keyClick(w.Combo1, Qt::Key_Return);
    ASSERT_EQ(design().commands().size(), sentBefore + 1);
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("FontName", "Some Font"));
    const QString listed = w.Combo1->itemText(0);
    w.Combo1->setEditText("");
    // Only the first two letters of a listed name are typed. Exactly those two letters must be
    // sent, with nothing completing them.
    QTest::keyClicks(w.Combo1, listed.left(2));
    QTest::keyClick(w.Combo1, Qt::Key_Return);
    ASSERT_EQ(design().commands().size(), sentBefore + 2);
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("FontName", listed.left(2)));
    // A listed name typed whole goes once with Enter; leaving the box then sends nothing more.
    ASSERT_GE(w.Combo1->count(), 2);
    // Return sends a whole listed name once. The focus-out that follows must add nothing, so the
    // count rises by three in all.
    const QString other = w.Combo1->itemText(1);
    w.Combo1->setEditText("");
    QTest::keyClicks(w.Combo1, other);
    QTest::keyClick(w.Combo1, Qt::Key_Return);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.Combo1, &leave);
    ASSERT_EQ(design().commands().size(), sentBefore + 3);
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("FontName", other));

    // The link button asks for the address and sends it as CreateLink.
    ui.expectInput("http://example.test/");
    w.Command16->click();
    EXPECT_EQ(design().commands().last(), ParsedBrowser::Command("CreateLink", "http://example.test/"));
}

TEST_F(FrmWebTabsTest, EditMenuOnTheSourceBox) {
    FrmWeb& w = web();
    QClipboard* clipboard = QApplication::clipboard();
    w.RichTextBox1->setText("one two three");

    clipboard->setText("kept");
    w.RichTextBox1->setSelStart(3);
    // With nothing selected, Copy and Cut leave "kept" on the clipboard.
    w.MnCopy_Click();  // nothing selected: the clipboard keeps its text
    w.MnCut_Click();
    EXPECT_EQ(clipboard->text(), "kept");

    w.RichTextBox1->select(4, 3);
    w.MnCopy_Click();
    EXPECT_EQ(clipboard->text(), "two");
    w.Changed = false;
    w.MnCut_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "one  three");
    // Cut of "two" leaves both spaces and sets Changed. Paste at the caret then puts "two" back.
    EXPECT_TRUE(w.Changed);
    w.MnPaste_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "one two three");

    // The clipboard now holds no text, so Paste leaves the selected "one" in place.
    clipboard->setMimeData(new QMimeData);  // no text
    w.RichTextBox1->select(0, 3);
    w.MnPaste_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "one two three");

    // mnuhtml copies the whole source and selects all 13 characters. MnSelect selects all from a
    // caret at 0 as well.
    w.mnuhtml_Click();
    EXPECT_EQ(clipboard->text(), "one two three");
    EXPECT_EQ(w.RichTextBox1->SelLength(), 13);
    w.RichTextBox1->setSelStart(0);
    w.MnSelect_Click();
    EXPECT_EQ(w.RichTextBox1->SelLength(), 13);
}

TEST_F(FrmWebTabsTest, EditCommandsOnThePreviewTab) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("<P>page</P>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    // With the design view shown, Cut, Copy and Paste go to the design browser as its commands, in
    // order.
    w.Toolbar1->click(FrmWeb::ButtonCut);
    w.Toolbar1->click(FrmWeb::ButtonCopy);
    w.Toolbar1->click(FrmWeb::ButtonPaste);
    ASSERT_EQ(design().commands().size(), 3);
    EXPECT_EQ(design().commands()[0].first, "Cut");
    EXPECT_EQ(design().commands()[1].first, "Copy");
    EXPECT_EQ(design().commands()[2].first, "Paste");

    // Design Off: Copy takes the visible preview's selection; Cut and Paste do nothing.
    w.Option2->setChecked(true);
    preview().setSelectedText("page");
    QApplication::clipboard()->setText("before");
    w.MnCopy_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "page");
    w.MnCut_Click();
    w.MnPaste_Click();
    EXPECT_EQ(design().commands().size(), 3);
    EXPECT_TRUE(preview().commands().isEmpty());
}

TEST_F(FrmWebTabsTest, InsertionsWaitForTheEditorWhileTheDesignViewIsShown) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("<P>a</P>");
    w.RichTextBox1->setSelStart(3);
    // insertIntoSource puts the text at the caret: at 3 that is after "<P>". With true as the
    // second argument it goes to the very start, as the "<BODY>" result shows.
    EXPECT_TRUE(w.insertIntoSource("<BR>"));
    EXPECT_EQ(w.RichTextBox1->Text(), "<P><BR>a</P>");
    EXPECT_TRUE(w.insertIntoSource("<BODY>", true));
    EXPECT_EQ(w.RichTextBox1->Text(), "<BODY><P><BR>a</P>");

    w.SSTab1->setTab(FrmWeb::TabPreview);
    // While Preview is shown, insertion is refused with an information box and the source is left
    // unchanged.
    ui.expectMsgBox(mb::OK);
    EXPECT_FALSE(w.insertIntoSource("<HR>"));
    EXPECT_EQ(ui.last().prompt,
              "Cannot add to editor because preview is open, please click tag ''Editor'' to open first.");
    EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Information);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_FALSE(w.RichTextBox1->Text().contains("<HR>"));

    // With Design Off too: a later Design On and switch back would overwrite the source.
    w.Option2->setChecked(true);
    ui.expectMsgBox("preview is open", mb::OK);
    EXPECT_FALSE(w.insertIntoSource("<HR>"));
    EXPECT_FALSE(w.RichTextBox1->Text().contains("<HR>"));

    // Once back on the editor, the same insertion succeeds.
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_TRUE(w.insertIntoSource("<HR>"));
    EXPECT_TRUE(w.RichTextBox1->Text().contains("<HR>"));
}

}  // namespace
