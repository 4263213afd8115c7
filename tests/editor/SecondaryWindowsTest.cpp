// The other windows and the main window: every other window stays above the main window without
// being modal, and a window opened again comes to the front with the focus.
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "designers/FrmFonts.h"
#include "editor/Find.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "editor/color.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "platform/Forms.h"
#include "platform/ToolBar.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::Forms;

namespace {

class SecondaryWindowsTest : public testing_support::GavelryTest {
  protected:
    FrmWeb& shownMain() {
        FrmWeb& main = web();
        main.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }
};

TEST_F(SecondaryWindowsTest, EveryOtherWindowStaysAboveTheMainWindowWithoutBlockingIt) {
    FrmWeb& main = shownMain();
    const struct {
        const char* name;
        std::function<platform::Form&()> open;
    } windows[] = {
        // A dialog opened from the toolbar, a window kept on top, a builder page, a picker.
        {"table",
         [&]() -> platform::Form& {
             main.Toolbar1->click(FrmWeb::ButtonTable);
             return Forms::get<elements::FrmTable>();
         }},
        {"find",
         [&]() -> platform::Form& {
             main.munfind->trigger();
             return Forms::get<editor::Find>();
         }},
        {"colours",
         [&]() -> platform::Form& {
             main.munhighlightcolor->trigger();
             return Forms::get<editor::color>();
         }},
        {"page 1",
         [&]() -> platform::Form& {
             Forms::get<builder::FrmBuild1>().Show();
             return Forms::get<builder::FrmBuild1>();
         }},
        {"fonts",
         [&]() -> platform::Form& {
             Forms::get<designers::FrmFonts>().Show();
             return Forms::get<designers::FrmFonts>();
         }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        platform::Form& form = w.open();
        processEvents();
        ASSERT_TRUE(form.isVisible());
        ASSERT_NE(form.windowHandle(), nullptr);
        EXPECT_EQ(form.windowHandle()->transientParent(), main.windowHandle());
        // Under X11 only a dialog-type window tells the window manager whose transient it is.
        EXPECT_EQ(form.windowType(), Qt::Dialog);
        EXPECT_EQ(form.windowModality(), Qt::NonModal);
    }
    EXPECT_EQ(main.windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(main.windowType(), Qt::Window);
    EXPECT_TRUE(main.isEnabled());
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));  // still reachable with the others open
}

TEST_F(SecondaryWindowsTest, AWindowOpenedAgainComesToTheFrontWithTheFocus) {
    FrmWeb& main = shownMain();
    main.muQW->trigger();
    editor::FrmWord& words = Forms::get<editor::FrmWord>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&words));

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.muQW->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&words));

    words.showMinimized();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.muQW->trigger();
    EXPECT_FALSE(words.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&words));
    EXPECT_EQ(&Forms::get<editor::FrmWord>(), &words);  // the same window, not a second one
}

// A window opened while a stay-on-top window is open stays on top with it, so that it comes in
// front; once no window that stays on top in its own right is open, it stands among the others
// again (else it would cover other programs' windows). Those windows keep their own flag.
TEST_F(SecondaryWindowsTest, AWindowStaysOnTopOnlyWhileAStayOnTopWindowIsOpen) {
    FrmWeb& main = shownMain();
    main.munfind->trigger();
    main.munhighlightcolor->trigger();
    editor::Find& find = Forms::get<editor::Find>();
    editor::color& colours = Forms::get<editor::color>();
    QTest::mouseClick(main.Toolbar1->widgetForAction(main.Toolbar1->button(FrmWeb::ButtonRule)),
                      Qt::LeftButton);
    elements::FrmHR& rule = Forms::get<elements::FrmHR>();
    ASSERT_TRUE(rule.isVisible());
    const auto onTop = [](const QWidget& w) { return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    ASSERT_TRUE(onTop(rule));

    QTest::mouseClick(find.Command5, Qt::LeftButton);  // Cancel
    processEvents();
    ASSERT_EQ(Forms::find<editor::Find>(), nullptr);
    EXPECT_TRUE(onTop(rule)) << "the colour window is still open";
    EXPECT_TRUE(onTop(colours));

    QTest::mouseClick(colours.Command2, Qt::LeftButton);  // Cancel
    processEvents();
    ASSERT_EQ(Forms::find<editor::color>(), nullptr);
    EXPECT_FALSE(onTop(rule));
    ASSERT_NE(rule.windowHandle(), nullptr);
    EXPECT_FALSE(rule.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    // Find opened again stays on top in its own right; the rule window is left where it is.
    main.munfind->trigger();
    EXPECT_TRUE(onTop(Forms::get<editor::Find>()));
    EXPECT_FALSE(onTop(rule));
}

}  // namespace
