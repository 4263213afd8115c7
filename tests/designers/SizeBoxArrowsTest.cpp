// The font-size boxes the windows open on "Normal": the arrow keys step from the size the box shows,
// and each step is a pick the window follows at once.
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "designers/Fader5.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "editor/FrmWeb.h"
#include "elements/FrmTable.h"
#include "platform/Forms.h"
#include "support/WindowTest.h"

namespace {

using designers::Fader5;
using designers::FrmFonts;
using designers::FrmList;
using designers::FrmList2;
using designers::FrmListChoose;
using editor::FrmWeb;
using elements::FrmTable;

// The HTML size the markup was given ("size=7"), or what shows where there is none.
QString htmlSize(const QString& html) {
    const QRegularExpressionMatch m = QRegularExpression("size=\"?(\\d+)").match(html);
    return m.hasMatch() ? "size=" + m.captured(1) : "no size in: " + html;
}

class SizeBoxArrowsTest : public testing_support::WindowTest<> {
  protected:
    struct SizeBox {
        QComboBox* box;
        std::function<QString()> shown;  // what the window shows of the size last clicked
    };
};

TEST_F(SizeBoxArrowsTest, ArrowsStepFromTheShownSizeAndClick) {
    const struct {
        const char* window;
        std::function<SizeBox()> open;
        QString normal;  // what the window shows for "Normal"
        QString big;     // and for "36"
    } cases[] = {
        {"text designer",
         [&] {
             web().Toolbar1->click(FrmWeb::ButtonText);
             Fader5& w = window<Fader5>();
             w.Text1->setFocus();
             QTest::keyClicks(w.Text1, "abc");
             return SizeBox{w.Combo2, [&w] { return htmlSize(sample(w)); }};
         },
         "size=3", "size=7"},
        {"table designer",
         [&] {
             web().Toolbar1->click(FrmWeb::ButtonTable);
             FrmTable& w = window<FrmTable>();
             w.Text1->setText("Item");
             QTest::mouseClick(w.Command4, Qt::LeftButton);  // Add: one row
             return SizeBox{w.Combo6, [&w] { return htmlSize(w.rows().table().section("<TD", 1)); }};
         },
         "size=3", "size=7"},
        {"font picker",
         [&] {
             web();
             window<FrmListChoose>().Command1->click();
             processEvents();
             window<FrmList>().Command21->click();
             FrmFonts& w = window<FrmFonts>();
             return SizeBox{w.Combo2, [&w] { return htmlSize(sample(w)); }};
         },
         "size=3", "size=7"},
        {"special list's bullet",
         [&] {
             web();
             window<FrmListChoose>().Command2->click();
             processEvents();
             FrmList2& w = window<FrmList2>();
             return SizeBox{w.Combo2, [&w] { return QString::number(w.LabV->font().pointSize()); }};
         },
         "12", "36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const SizeBox size = c.open();
        QWidget* window = size.box->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        size.box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(size.box->currentText(), "Normal");
        ASSERT_EQ(size.shown(), c.normal);

        QTest::keyClick(size.box, Qt::Key_Down);  // "Normal" is the last size
        EXPECT_EQ(size.box->currentText(), "Normal");
        EXPECT_EQ(size.shown(), c.normal);
        QTest::keyClick(size.box, Qt::Key_Up);
        EXPECT_EQ(size.box->currentText(), "36");
        EXPECT_EQ(size.shown(), c.big);
        QTest::keyClick(size.box, Qt::Key_Down);
        EXPECT_EQ(size.box->currentText(), "Normal");
        EXPECT_EQ(size.shown(), c.normal);

        platform::Forms::discardAll();
        processEvents();
    }
}

}  // namespace
