// The colour code dialog: the code of the mixed or picked colour, inserted at the caret; the dialog
// hides after inserting and keeps its state until it is closed.
#include "elements/FrmColorcode.h"
#include "platform/Colors.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::FrmColorcode;
using platform::Forms;
namespace mb = platform::mb;

namespace {

class FrmColorcodeTest : public testing_support::WindowTest<FrmColorcode> {
  protected:
    FrmColorcode& open() {
        web().muncolorcode->trigger();
        return Forms::get<FrmColorcode>();
    }
};

TEST_F(FrmColorcodeTest, OpensBlackAndInsertsTheCodeAtTheCaret) {
    setSource("<P>ab</P>", 4, 1);  // "b" selected
    FrmColorcode& d = open();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Text3->text(), "#000000");
    d.Command4->click();
    EXPECT_EQ(source(), "<P>a#000000</P>");
    EXPECT_EQ(web().RichTextBox1->SelStart(), 11);
    // Hidden, still loaded.
    EXPECT_FALSE(closed<FrmColorcode>());
    EXPECT_FALSE(d.isVisible());
}

TEST_F(FrmColorcodeTest, SlidersGiveTheSixDigitCode) {
    FrmColorcode& d = open();
    const struct {
        int red, green, blue;
        const char* code;
    } cases[] = {
        {10, 0, 0, "#0A0000"}, {0, 0, 5, "#000005"}, {255, 128, 0, "#FF8000"}, {255, 255, 255, "#FFFFFF"}};
    for (const auto& c : cases) {
        d.RedB->setValue(c.red);
        d.GreenB->setValue(c.green);
        d.BlueB->setValue(c.blue);
        EXPECT_EQ(d.Text3->text(), c.code);
        EXPECT_EQ(platform::swatchColor(d.Hcolor2), QColor(c.red, c.green, c.blue));
    }
    // The keyboard moves a slider one step.
    d.RedB->setFocus();
    QTest::keyClick(d.RedB, Qt::Key_Left);
    EXPECT_EQ(d.Text3->text(), "#FEFFFF");

    // A system colour on the swatch gives the six digits of the colour it shows.
    const ButtonFace face(QColor(0xD4, 0xD0, 0xC8));
    platform::setSwatchColor(d.Hcolor2, platform::toQColor(-2147483633));
    d.Command3_Click();
    EXPECT_EQ(d.Text3->text(), "#D4D0C8");
}

TEST_F(FrmColorcodeTest, PickedColourSetsOnlyTheCode) {
    FrmColorcode& d = open();
    d.GreenB->setValue(16);
    ui.expectColor(QColor(0, 0, 255));
    QTest::mouseClick(d.Picture1, Qt::LeftButton);
    EXPECT_EQ(d.Text3->text(), "#0000FF");
    EXPECT_EQ(platform::swatchColor(d.Hcolor2), QColor(0, 16, 0));
    EXPECT_EQ(d.GreenB->value(), 16);

    ui.expectColor(std::nullopt);  // cancelled: nothing changes
    QTest::mouseClick(d.Picture1, Qt::LeftButton);
    EXPECT_EQ(d.Text3->text(), "#0000FF");

    d.RedB->setValue(1);  // the next slider move brings back the swatch's code
    EXPECT_EQ(d.Text3->text(), "#011000");
}

TEST_F(FrmColorcodeTest, TypedTextGoesInAsTyped) {
    setSource("x");
    web().RichTextBox1->setSelStart(1);
    FrmColorcode& d = open();
    d.Text3->clear();
    QTest::keyClicks(d.Text3, "navy blue");
    d.Command4->click();
    EXPECT_EQ(source(), "xnavy blue");
    open();
    d.Text3->clear();
    d.Command4->click();  // empty: nothing visible goes in, still hides
    EXPECT_EQ(source(), "xnavy blue");
    EXPECT_FALSE(d.isVisible());
}

TEST_F(FrmColorcodeTest, HiddenKeepsItsStateClosedStartsAfresh) {
    FrmColorcode& d = open();
    d.RedB->setValue(255);
    d.GreenB->setValue(128);
    EXPECT_EQ(d.Text3->text(), "#FF8000");
    d.Command4->click();
    EXPECT_EQ(source(), "#FF8000");

    FrmColorcode& again = open();
    EXPECT_EQ(&again, &d);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.Text3->text(), "#FF8000");
    EXPECT_EQ(again.RedB->value(), 255);
    EXPECT_EQ(again.GreenB->value(), 128);

    again.Command1->click();  // Cancel
    ASSERT_TRUE(closed<FrmColorcode>());
    FrmColorcode& fresh = open();
    EXPECT_EQ(fresh.Text3->text(), "#000000");
    EXPECT_EQ(fresh.RedB->value(), 0);
}

// Shown again after Add to Editor, the window starts in the code box with its text selected: the
// code typed replaces it, Enter there presses nothing, and Add to Editor inserts the new code.
TEST_F(FrmColorcodeTest, ShownAgainTypingReplacesTheCode) {
    setSource("x");
    web().RichTextBox1->setSelStart(1);
    FrmColorcode& d = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::mouseClick(d.Command4, Qt::LeftButton);
    ASSERT_EQ(source(), "x#000000");
    ASSERT_FALSE(d.isVisible());

    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.Text3; }))
        << "the keys are elsewhere";
    QTest::keyClicks(QApplication::focusWidget(), "#FF0000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.Text3->text(), "#FF0000");
    EXPECT_EQ(source(), "x#000000");
    QTest::mouseClick(d.Command4, Qt::LeftButton);
    EXPECT_EQ(source(), "x#000000#FF0000");
}

}  // namespace
