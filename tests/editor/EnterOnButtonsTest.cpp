// Enter on a focused command button presses it, as Space does; Enter in a text box keeps its own
// meaning and presses no button.
#include <QTest>
#include <functional>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "designers/FrmList.h"
#include "designers/FrmListChoose.h"
#include "editor/About.h"
#include "editor/FrmWeb.h"
#include "elements/FrmHR.h"
#include "platform/Forms.h"
#include "support/WindowTest.h"

namespace {

using builder::FrmBuild1;
using designers::FrmList;
using editor::About;
using elements::FrmHR;
using platform::Forms;
namespace mb = platform::mb;

class EnterOnButtonsTest : public testing_support::WindowTest<> {
  protected:
    // The control takes the focus in its active window, then the key goes to it (the keypad's Enter
    // carries the keypad modifier).
    static void pressOn(QWidget* control, Qt::Key key) {
        QWidget* window = control->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(control, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    FrmHR& openRule() {
        web().Toolbar1->click(22);
        return window<FrmHR>();
    }
    FrmList& openList() {
        web();
        window<designers::FrmListChoose>().Command1->click();
        processEvents();
        return window<FrmList>();
    }
};

TEST_F(EnterOnButtonsTest, EnterOnAFocusedButtonRunsItsClick) {
    const struct {
        const char* what;
        Qt::Key key;
        std::function<QWidget*()> open;  // the window, ready; gives the button
        std::function<void()> pressed;   // what its Click did
    } cases[] = {
        {"page 1 OK checks the page", Qt::Key_Return,
         [&]() -> QWidget* {
             FrmBuild1& page = window<FrmBuild1>();
             page.Show();
             ui.expectMsgBox("Please enter what item you sell ?", mb::OK);
             return page.Command1;
         },
         [&] {
             EXPECT_EQ(ui.last().title, "Build Vorlet");
             EXPECT_FALSE(Forms::isLoaded<builder::FrmBuild2>());
         }},
        {"About OK closes it", Qt::Key_Return,
         [&]() -> QWidget* {
             web().muabout->trigger();
             return window<About>().Command1;
         },
         [&] { EXPECT_TRUE(closed<About>()); }},
        {"the rule's Add to Editor, by the keypad's Enter", Qt::Key_Enter,
         [&]() -> QWidget* {
             setSource("ab", 1, 0);
             return openRule().Command6;
         },
         [&] {
             EXPECT_EQ(source(), "a<HR width=100% size=0 color=#000000 align=Left>b");
             EXPECT_TRUE(closed<FrmHR>());
         }},
        {"a picture button: the rule's Save Colors", Qt::Key_Return,
         [&]() -> QWidget* {
             ui.expectSave(std::nullopt);  // its file dialog, cancelled
             return openRule().Command9;
         },
         [&] { EXPECT_EQ(ui.last().kind, "save"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* button = c.open();
        pressOn(button, c.key);
        c.pressed();
        Forms::discardAll();
        processEvents();
    }
}

TEST_F(EnterOnButtonsTest, EnterInATextBoxKeepsItsMeaningAndPressesNoButton) {
    // The rule's width box gives Enter no meaning: nothing is added, the dialog stays.
    setSource("ab", 1, 0);
    FrmHR& rule = openRule();
    pressOn(rule.Text1, Qt::Key_Return);
    EXPECT_EQ(source(), "ab");
    EXPECT_FALSE(closed<FrmHR>());
    rule.Unload();

    // The list dialog's item box: Enter adds the item, as it did.
    FrmList& list = openList();
    list.Text1->setText("Lamp");
    pressOn(list.Text1, Qt::Key_Return);
    EXPECT_EQ(list.List1->ListCount(), 1);
    EXPECT_EQ(list.Text1->text(), "");
    EXPECT_FALSE(closed<FrmList>());
}

}  // namespace
