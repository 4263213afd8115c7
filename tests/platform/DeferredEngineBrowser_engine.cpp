// The engine browser as the program makes it: the engine module loaded on first need.
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

#include "platform/DeferredEngineBrowser.h"
#include "platform/Form.h"

using platform::BrowserRole;
using platform::DeferredEngineBrowser;

namespace {

const QString kDesignMeta = QStringLiteral("<META content=\"Gavelry design view\" name=GENERATOR>");

// The window the window manager reads as the window's transient parent (none on a display that is
// not X).
WId transientForOnDisplay(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !window.internalWinId()) return 0;
    xcb_connection_t* connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, xcb_window_t(window.internalWinId()), XCB_ATOM_WM_TRANSIENT_FOR,
                         XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    WId parent = 0;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        parent = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return parent;
}

class DeferredEngineBrowserTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { DeferredEngineBrowser::setModuleFile(GAVELRY_ENGINE_MODULE); }

    void SetUp() override {
        window_.resize(800, 600);
        window_.show();
    }

    DeferredEngineBrowser* make(BrowserRole role) {
        auto* browser = new DeferredEngineBrowser(role, &window_);
        browser->widget()->setGeometry(0, 0, 800, 600);
        return browser;
    }

    QWidget window_;
};

// First in this program: nothing has loaded the module yet.
TEST_F(DeferredEngineBrowserTest, TheEngineComesWithTheFirstShowAndTakesWhatTheBrowserWasTold) {
    DeferredEngineBrowser* browser = make(BrowserRole::DesignView);
    browser->Navigate("about:blank");
    browser->setDesignMode(true);
    EXPECT_TRUE(browser->setZoomLevel(1));
    EXPECT_FALSE(browser->setZoomLevel(5));
    EXPECT_FALSE(DeferredEngineBrowser::moduleLoaded());
    EXPECT_EQ(browser->engine(), nullptr);
    EXPECT_EQ(browser->locationUrl(), "about:blank");
    EXPECT_TRUE(browser->designMode());

    QSignalSpy complete(browser, &platform::Browser::NavigateComplete);
    QSignalSpy status(browser, &platform::Browser::StatusTextChange);
    browser->widget()->show();
    EXPECT_TRUE(DeferredEngineBrowser::moduleLoaded());
    ASSERT_NE(browser->engine(), nullptr);
    const auto views = browser->widget()->findChildren<QWebEngineView*>();
    ASSERT_EQ(views.size(), 1);
    // The blank document comes once the show is over; the engine's events reach this browser's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() == 1; }, 20000));
    EXPECT_EQ(complete.at(0).at(0).toString(), "about:blank");
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), "Done");
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n" + kDesignMeta + "</HEAD>\r\n<BODY></BODY>");
    EXPECT_DOUBLE_EQ(views.first()->zoomFactor(), 0.9);
    EXPECT_TRUE(browser->ExecCommand("SelectAll"));
}

TEST_F(DeferredEngineBrowserTest, AHiddenBrowserMakesTheEngineWhenAPageIsWritten) {
    DeferredEngineBrowser* browser = make(BrowserRole::Preview);
    browser->widget()->hide();
    EXPECT_EQ(browser->engine(), nullptr);
    browser->writePage("<p>x</p>");
    ASSERT_NE(browser->engine(), nullptr);
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>x</P></BODY>");
    EXPECT_EQ(browser->locationUrl(), "about:blank");

    delete browser->widget();  // a window may delete its controls before the browser object
    browser->writePage("<p>y</p>");
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>y</P></BODY>");
}

// The first engine view in a window makes the toolkit give the window a new native window (on a
// display with GL, not on the headless one), after the window's show: a window whose browser comes
// with its first show must still stand above the main window, then and at each later show.
TEST_F(DeferredEngineBrowserTest, AWindowWhoseBrowserComesWithItsFirstShowStaysAboveTheMainWindow) {
    platform::Form main;
    platform::Form::setMainWindow(&main);
    main.Show();
    platform::Form dialog;
    auto* browser = new DeferredEngineBrowser(BrowserRole::SampleView, dialog.client());
    browser->widget()->setGeometry(0, 0, 400, 300);
    browser->Navigate("about:blank");
    QSignalSpy complete(browser, &platform::Browser::NavigateComplete);

    dialog.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() == 1; }, 20000));
    QTest::qWait(500);  // the engine's view comes into the window soon after the first page
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());

    dialog.Hide();
    dialog.Show();
    EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());
    platform::Form::setMainWindow(nullptr);
}

// The main window's first engine view gives it a new native window (on a display with GL) while
// other windows are open above it: they must stand above the new one, as the window manager sees
// it, at once and not only from their next show.
TEST_F(DeferredEngineBrowserTest, WindowsOpenWhenTheMainWindowGetsItsFirstEngineViewStayAboveIt) {
    platform::Form main;
    platform::Form::setMainWindow(&main);
    main.resize(600, 400);
    main.Show();
    platform::Form dialog;
    dialog.resize(300, 200);
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const WId firstMainWindow = main.internalWinId();
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    if (onX) {
        EXPECT_EQ(transientForOnDisplay(dialog), firstMainWindow);
    }

    auto* browser = new DeferredEngineBrowser(BrowserRole::DesignView, main.client());
    browser->widget()->setGeometry(0, 0, 600, 400);
    browser->Navigate("about:blank");
    QSignalSpy complete(browser, &platform::Browser::NavigateComplete);
    browser->widget()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() == 1; }, 20000));
    QTest::qWait(500);  // the engine's view comes into the window soon after the first page
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());
    if (onX) {
        EXPECT_NE(main.internalWinId(), firstMainWindow) << "the main window kept its native window";
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return transientForOnDisplay(dialog) == main.internalWinId(); }, 5000))
            << "the window manager still reads " << transientForOnDisplay(dialog) << " for "
            << main.internalWinId();
    }
    platform::Form::setMainWindow(nullptr);
}

}  // namespace
