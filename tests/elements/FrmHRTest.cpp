// The horizontal rule dialog: the rule tag in the sample after every change, on the clipboard and at
// the caret; the close box kept in [HRpro].
#include "elements/FrmHR.h"
#include "platform/ParsedBrowser.h"
#include "shared/SharedRoutines.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::FrmHR;
using platform::Forms;
namespace mb = platform::mb;

namespace {

class FrmHRTest : public testing_support::WindowTest<FrmHR> {
  protected:
    FrmHR& open() {
        web().Toolbar1->click(FrmWeb::ButtonRule);
        return Forms::get<FrmHR>();
    }
    static void retype(QLineEdit* box, const QString& text) {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    QString ini() const { return programFile("web.ini"); }
};

TEST_F(FrmHRTest, DefaultRuleInTheSampleAndAtTheCaret) {
    setSource("ab", 1, 0);
    FrmHR& d = open();
    EXPECT_EQ(d.caption(), "Horizontal Rule Properties");
    EXPECT_EQ(sample(d), "<HR width=100% size=0 color=#000000 align=Left>");
    EXPECT_FALSE(d.WebBrowser1->designMode());
    d.Command6->click();
    EXPECT_EQ(source(), "a<HR width=100% size=0 color=#000000 align=Left>b");
    EXPECT_TRUE(closed<FrmHR>());
}

TEST_F(FrmHRTest, EveryChangeRefreshesTheSample) {
    FrmHR& d = open();
    // One step to the left: a click on the slider's left arrow.
    QTest::mouseClick(d.HScroll1, Qt::LeftButton, {}, QPoint(2, d.HScroll1->height() / 2));
    EXPECT_EQ(d.Text1->text(), "99%");
    EXPECT_EQ(sample(d), "<HR width=99% size=0 color=#000000 align=Left>");

    // The worked example.
    d.HScroll1->setValue(80);
    d.HScroll2->setValue(2);
    d.RedG->setValue(255);
    QTest::mouseClick(d.Option4, Qt::LeftButton);
    EXPECT_EQ(d.Text11, "#FF0000");
    EXPECT_EQ(sample(d), "<HR width=80% size=2 color=#FF0000 align=Center>");
    QTest::mouseClick(d.Option3, Qt::LeftButton);
    EXPECT_EQ(sample(d), "<HR width=80% size=2 color=#FF0000 align=Right>");

    // Typing refreshes at every key and leaves the sliders where they are.
    retype(d.Text1, "300");
    EXPECT_EQ(sample(d), "<HR width=300 size=2 color=#FF0000 align=Right>");
    EXPECT_EQ(d.HScroll1->value(), 80);
    retype(d.Text3, "");
    EXPECT_EQ(sample(d), "<HR width=300 size= color=#FF0000 align=Right>");
}

// The sample is written once for each step of a size slider, as for each key typed into its box.
TEST_F(FrmHRTest, EachStepWritesTheSampleOnce) {
    FrmHR& d = open();
    const auto* view = qobject_cast<const platform::ParsedBrowser*>(d.WebBrowser1);
    ASSERT_NE(view, nullptr);
    const struct {
        const char* name;
        QScrollBar* slider;
        QLineEdit* box;
        const char* stepped;
    } cases[] = {{"width", d.HScroll1, d.Text1, "101%"}, {"size", d.HScroll2, d.Text3, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int before = view->writes();
        // One step to the right: a click on the slider's right arrow.
        QTest::mouseClick(c.slider, Qt::LeftButton, {},
                          QPoint(c.slider->width() - 2, c.slider->height() / 2));
        EXPECT_EQ(c.box->text(), c.stepped);
        EXPECT_EQ(view->writes() - before, 1);

        before = view->writes();
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_End);
        QTest::keyClick(c.box, Qt::Key_0);
        EXPECT_EQ(view->writes() - before, 1);
    }
}

TEST_F(FrmHRTest, CopyAndTheCloseBox) {
    FrmHR& d = open();
    EXPECT_TRUE(d.Check3->isChecked());
    QTest::mouseClick(d.Check3, Qt::LeftButton);  // untick
    EXPECT_EQ(ReadINI("HRpro", "chk3", ini()), "0");
    d.HScroll2->setValue(3);
    d.Command1->click();  // Copy
    EXPECT_EQ(clipboard(), "<HR width=100% size=3 color=#000000 align=Left>");
    ASSERT_FALSE(closed<FrmHR>());

    d.Command7->click();  // Cancel
    ASSERT_TRUE(closed<FrmHR>());
    FrmHR& again = open();
    EXPECT_FALSE(again.Check3->isChecked());
    EXPECT_EQ(again.Text3->text(), "0");  // nothing but the setting survives

    QTest::mouseClick(again.Check3, Qt::LeftButton);  // tick again: Copy closes
    EXPECT_EQ(ReadINI("HRpro", "chk3", ini()), "1");
    again.Command1->click();
    EXPECT_TRUE(closed<FrmHR>());
}

TEST_F(FrmHRTest, StoredCloseBoxOnlyZeroOrOneCounts) {
    const struct {
        const char* stored;
        bool ticked;
    } cases[] = {{"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"yes", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteINI("HRpro", "chk3", c.stored, ini());
        FrmHR& d = open();
        EXPECT_EQ(d.Check3->isChecked(), c.ticked);
        EXPECT_EQ(ReadINI("HRpro", "chk3", ini()), c.stored);  // loading writes nothing back
        d.Command7->click();
        ASSERT_TRUE(closed<FrmHR>());
    }
}

}  // namespace
