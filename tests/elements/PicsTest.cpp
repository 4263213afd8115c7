// The picture dialog: the picture tag from the address, size, border and paragraph boxes; its sample,
// Copy and Add to Editor; [Picpro] keeps the close and paragraph boxes.
#include <QSignalSpy>

#include "elements/Pics.h"
#include "platform/ParsedBrowser.h"
#include "shared/SharedRoutines.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::Pics;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// The exact text shown when Copy or Add to Editor finds no usable address; each refused click
// expects it once.
const QString kNoAddress = "Cannot add to editor because no URL address.";

class PicsTest : public testing_support::WindowTest<Pics> {
  protected:
    // Opens the dialog the way a user does, through the editor's picture button, then fetches it
    // from Forms.
    Pics& open() {
        web().Toolbar1->click(FrmWeb::ButtonPicture);
        return Forms::get<Pics>();
    }
    static void typeAddress(Pics& d, const QString& address) {
        d.Text1->selectAll();
        QTest::keyClicks(d.Text1, address);
    }
    // A click on a slider's right arrow.
    static void stepRight(QScrollBar* slider) {
        // Two pixels in from the right edge and half way down lands on the right arrow; a slider
        // 120 wide is clicked at x 118.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
    }
    QString ini() const { return programFile("web.ini"); }
};

TEST_F(PicsTest, OpensWithTheDesignState) {
    Pics& d = open();
    EXPECT_EQ(d.caption(), "Picture Properties");
    EXPECT_EQ(d.Text1->text(), "http://");
    EXPECT_FALSE(d.Check1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{d.combo1, d.combo2, d.HScroll2, d.HScroll3, d.Option1,
                                                      d.Option2, d.Option3})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(d.combo3->isEnabled());
    EXPECT_TRUE(d.Option2->isChecked());
    EXPECT_TRUE(d.Check3->isChecked());
    EXPECT_FALSE(d.ChkP->isChecked());
    EXPECT_EQ(sample(d), "");
    EXPECT_EQ(d.WebBrowser1->locationUrl(), "about:blank");
    EXPECT_FALSE(d.WebBrowser1->designMode());
    EXPECT_EQ(ReadINI("Picpro", "chk3", ini()), "");  // loading stores nothing
}

TEST_F(PicsTest, NoUsableAddressRefusesCopyAndAdd) {
    setSource("keep", 0, 4);
    Pics& d = open();
    // Both the untouched default and an empty box count as no address.
    for (const QString& address : {QString("http://"), QString()}) {
        typeAddress(d, address);
        // Typing an empty string changes nothing, so the box is emptied outright.
        if (address.isEmpty()) d.Text1->clear();
        QTest::keyClick(d.Text1, Qt::Key_Return);  // Enter does nothing visible
        EXPECT_EQ(sample(d), "");
        // Each answer is queued before the click that raises it: four messages in all, and none of
        // the clicks touches the editor.
        ui.expectMsgBox(kNoAddress, mb::OK);
        d.Command4->click();
        ui.expectMsgBox(kNoAddress, mb::OK);
        d.Command1->click();
    }
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(source(), "keep");
    EXPECT_EQ(clipboard(), "");
    EXPECT_FALSE(closed<Pics>());
}

TEST_F(PicsTest, EnterShowsTheSampleInItsParagraph) {
    Pics& d = open();
    typeAddress(d, "pics/item1.jpg");
    QSignalSpy entered(d.Text1, &QLineEdit::returnPressed);
    QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 0);  // the key never reaches the box
    // With the size box unticked, no height or width is written, and the sample sits in a centred
    // paragraph even though the paragraph box is unticked.
    EXPECT_EQ(sample(d), "<P Align=center><IMG src=\"pics/item1.jpg\" border=0></P>");

    // Ticking "Specify size:" shows the size and opens the size boxes.
    QTest::mouseClick(d.Check1, Qt::LeftButton);
    // Ticking fills the size boxes, so the tag gains height 200 and width 250.
    EXPECT_EQ(sample(d), "<P Align=center><IMG height=200 src=\"pics/item1.jpg\" width=250 border=0></P>");
    EXPECT_TRUE(d.combo1->isEnabled());
    EXPECT_TRUE(d.HScroll3->isEnabled());

    // The first step of the width slider gives its own value, not the box's.
    stepRight(d.HScroll2);
    EXPECT_EQ(d.combo1->text(), "101");
    stepRight(d.HScroll1);
    // The border slider steps from 0 to 1, and the sample shows border=1 beside the new width 101.
    EXPECT_EQ(d.combo3->text(), "1");
    EXPECT_EQ(sample(d), "<P Align=center><IMG height=200 src=\"pics/item1.jpg\" width=101 border=1></P>");

    // Typing in a size box refreshes nothing.
    d.combo2->selectAll();
    QTest::keyClicks(d.combo2, "50%");
    // The slider stays at 88 while the box reads 50%; the typed height reaches the sample only at
    // the mouse-picked alignment below.
    EXPECT_EQ(d.HScroll3->value(), 88);
    EXPECT_EQ(sample(d), "<P Align=center><IMG height=200 src=\"pics/item1.jpg\" width=101 border=1></P>");

    // An alignment picked with the mouse refreshes it.
    QTest::mouseClick(d.ChkP, Qt::LeftButton);
    // Ticking the paragraph box first enables the alignment buttons; Option3 gives right.
    QTest::mouseClick(d.Option3, Qt::LeftButton);
    EXPECT_EQ(sample(d), "<P Align=right><IMG height=50% src=\"pics/item1.jpg\" width=101 border=1></P>");
}

TEST_F(PicsTest, GreyedAlignmentButtonsIgnoreTheMouse) {
    Pics& d = open();
    typeAddress(d, "pics/item1.jpg");
    // Stops here if the buttons are already enabled, since the clicks below would then prove
    // nothing.
    ASSERT_FALSE(d.Option3->isEnabled());  // no paragraph: no alignment
    QTest::mouseClick(d.Option3, Qt::LeftButton);
    QTest::mouseClick(d.Option1, Qt::RightButton);
    EXPECT_EQ(sample(d), "");
    // Neither the left nor the right click changed the picked button or drew a sample.
    EXPECT_TRUE(d.Option2->isChecked());

    QTest::mouseClick(d.ChkP, Qt::LeftButton);
    QTest::mouseClick(d.Option3, Qt::LeftButton);
    EXPECT_EQ(sample(d), "<P Align=right><IMG src=\"pics/item1.jpg\" border=0></P>");
}

TEST_F(PicsTest, DeliveredFragments) {
    // The fragment goes in after the third character, straight after "<P>", as the expected source
    // shows.
    setSource("<P>old</P>", 3, 3);  // "old" selected
    Pics& d = open();
    typeAddress(d, "pics/item1.jpg");
    QTest::mouseClick(d.Check1, Qt::LeftButton);
    QTest::mouseClick(d.ChkP, Qt::LeftButton);
    d.Command4->click();
    // Add to Editor writes the sample's markup followed by CRLF.
    EXPECT_EQ(source(),
              "<P><P Align=center><IMG height=200 src=\"pics/item1.jpg\" width=250 border=0></P>\r\n</P>");
    // With the close box ticked, as it opens by default, Add closes the dialog.
    ASSERT_TRUE(closed<Pics>());

    // The paragraph box was kept; unticked, no paragraph at all.
    Pics& again = open();
    // The paragraph box is read back on opening, so it returns ticked with its buttons enabled.
    EXPECT_TRUE(again.ChkP->isChecked());
    EXPECT_TRUE(again.Option1->isEnabled());
    typeAddress(again, "pics/item1.jpg");
    QTest::mouseClick(again.ChkP, Qt::LeftButton);
    EXPECT_FALSE(again.Option1->isEnabled());
    // Unticking writes 0 to [Picpro] at once, without waiting for Copy or Add.
    EXPECT_EQ(ReadINI("Picpro", "chkp", ini()), "0");
    again.Command1->click();  // Copy
    // No paragraph and no size leave a bare IMG, again ending in CRLF.
    EXPECT_EQ(clipboard(), "<IMG src=\"pics/item1.jpg\" border=0>\r\n");
    EXPECT_TRUE(closed<Pics>());
}

TEST_F(PicsTest, CloseBoxUnticked) {
    Pics& d = open();
    QTest::mouseClick(d.Check3, Qt::LeftButton);
    EXPECT_EQ(ReadINI("Picpro", "chk3", ini()), "0");
    typeAddress(d, "a.jpg");
    d.Command1->click();
    EXPECT_EQ(clipboard(), "<IMG src=\"a.jpg\" border=0>\r\n");
    // With the close box unticked, neither Copy nor Add closes the dialog; only Cancel does.
    ASSERT_FALSE(closed<Pics>());
    d.Command4->click();
    EXPECT_EQ(source(), "<IMG src=\"a.jpg\" border=0>\r\n");
    ASSERT_FALSE(closed<Pics>());
    d.Command5->click();  // Cancel
    ASSERT_TRUE(closed<Pics>());
    Pics& again = open();
    EXPECT_FALSE(again.Check3->isChecked());
    // The close box survives reopening, but the address goes back to its default.
    EXPECT_EQ(again.Text1->text(), "http://");
}

TEST_F(PicsTest, StoredBoxesOnlyZeroOrOneCount) {
    // Only "1" and "0" are taken at face value; any other stored text, empty included, leaves the
    // close box ticked and the paragraph box unticked.
    const struct {
        const char* stored;
        bool closeTicked, paragraphTicked;
    } cases[] = {
        {"0", false, false}, {"1", true, true}, {"3", true, false}, {"x", true, false}, {"", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteINI("Picpro", "chk3", c.stored, ini());
        WriteINI("Picpro", "chkp", c.stored, ini());
        Pics& d = open();
        EXPECT_EQ(d.Check3->isChecked(), c.closeTicked);
        EXPECT_EQ(d.ChkP->isChecked(), c.paragraphTicked);
        EXPECT_EQ(d.Option2->isEnabled(), c.paragraphTicked);
        // Each case closes the dialog before the next values are written.
        d.Command5->click();
        ASSERT_TRUE(closed<Pics>());
    }
}

TEST_F(PicsTest, HyperlinkAnswerIntoItsHiddenBox) {
    Pics& d = open();
    ui.expectInput("Enter the Internet Address.", "http://shop.example/");
    d.Command6_Click();
    EXPECT_EQ(ui.last().title, "Edit Hyperlink");
    EXPECT_EQ(ui.last().defaultText, "http://");
    // The typed address comes back wrapped as an anchor's opening tag in Hlink.
    EXPECT_EQ(d.Hlink, "<a href=\"http://shop.example/\">");
    // An empty answer, as from Cancel, empties Hlink rather than keeping the last link.
    ui.expectInput("Enter the Internet Address.", "");  // cancelled
    d.Command6_Click();
    EXPECT_EQ(d.Hlink, "");
}

}  // namespace
