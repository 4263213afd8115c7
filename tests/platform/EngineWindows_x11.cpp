// Windows with the program's browsers on an X display under a window manager: the engine's first
// view in a window leaves what the window manager holds for it as it was (its place and size), and
// every other window keeps standing above the main window as the window manager sees it.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "platform/DeferredEngineBrowser.h"
#include "platform/Form.h"
#include "support/EngineView.h"
#include "support/XDisplay.h"

using platform::BrowserRole;
using platform::DeferredEngineBrowser;
using platform::Form;
using testing_support::engineViewComesInto;
namespace x11 = testing_support::x11;

namespace {

class EngineWindowsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { DeferredEngineBrowser::setModuleFile(GAVELRY_ENGINE_MODULE); }

    void SetUp() override {
        ASSERT_TRUE(x11::onX()) << "runs on an X display (see tests/support/on-x11-display)";
        Form::setMainWindow(&main_);
        main_.resize(600, 400);
        // As the program's main window, made with its browser, which it shows later.
        mainBrowser_ = browserIn(main_, 600, 400);
        mainBrowser_->widget()->hide();
        main_.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_, x11::kWindowManagerMs));
    }
    void TearDown() override { Form::setMainWindow(nullptr); }

    // A browser showing a blank page in the window; its engine comes when the browser is shown.
    static DeferredEngineBrowser* browserIn(Form& window, int width, int height) {
        auto* browser = new DeferredEngineBrowser(BrowserRole::SampleView, window.client());
        browser->widget()->setGeometry(0, 0, width, height);
        browser->Navigate("about:blank");
        return browser;
    }

    // Until the engine's view is in the window and the window is on the screen.
    static void waitForEngineView(Form& window) {
        ASSERT_TRUE(engineViewComesInto(window));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, x11::kWindowManagerMs));
    }

    static bool above(const QWidget& upper, const QWidget& lower) {
        const QList<WId> stack = x11::stackingOrder();
        return stack.indexOf(upper.internalWinId()) > stack.indexOf(lower.internalWinId());
    }

    Form main_;
    DeferredEngineBrowser* mainBrowser_ = nullptr;
};

// A window whose browser comes with its first show stands above the main window, at that show and
// at the next.
TEST_F(EngineWindowsTest, AWindowWhoseBrowserComesWithItsFirstShowStandsAboveTheMainWindow) {
    Form dialog;
    browserIn(dialog, 400, 300);
    dialog.Show();
    const WId shownAs = dialog.internalWinId();
    waitForEngineView(dialog);

    EXPECT_EQ(dialog.internalWinId(), shownAs) << "the engine's view gave the window a new native window";
    EXPECT_TRUE(x11::eventually([&] { return x11::transientFor(dialog) == main_.internalWinId(); }))
        << "the window manager reads " << x11::transientFor(dialog) << " for " << main_.internalWinId();
    EXPECT_TRUE(x11::eventually([&] { return above(dialog, main_); }));

    dialog.Hide();
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, x11::kWindowManagerMs));
    EXPECT_EQ(x11::transientFor(dialog), main_.internalWinId());
    EXPECT_TRUE(x11::eventually([&] { return above(dialog, main_); }));
}

// Windows open when the main window gets its first engine view stay above it as the window manager
// sees it, and the main window keeps its place and size.
TEST_F(EngineWindowsTest, WindowsOpenWhenTheMainWindowGetsItsFirstEngineViewStayAboveIt) {
    Form dialog;
    dialog.resize(300, 200);
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, x11::kWindowManagerMs));
    ASSERT_TRUE(x11::eventually([&] { return x11::transientFor(dialog) == main_.internalWinId(); }));
    const QRect place = x11::placeOnDisplay(main_);

    mainBrowser_->widget()->show();
    waitForEngineView(main_);

    EXPECT_TRUE(x11::eventually([&] { return x11::placeOnDisplay(main_) == place; }));
    EXPECT_EQ(dialog.windowHandle()->transientParent(), main_.windowHandle());
    EXPECT_TRUE(x11::eventually([&] { return x11::transientFor(dialog) == main_.internalWinId(); }))
        << "the window manager reads " << x11::transientFor(dialog) << " for " << main_.internalWinId();
    EXPECT_TRUE(x11::eventually([&] { return above(dialog, main_); }));
}

}  // namespace
