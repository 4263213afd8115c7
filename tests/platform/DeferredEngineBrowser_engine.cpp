// The engine browser as the program makes it: the engine module loaded on first need.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "platform/DeferredEngineBrowser.h"

using platform::BrowserRole;
using platform::DeferredEngineBrowser;

namespace {

const QString kDesignMeta = QStringLiteral("<META content=\"Gavelry design view\" name=GENERATOR>");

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

// A new page writes the empty page into the hidden browsers: they keep it without the engine, which
// comes when something needs it, holding that page. A page written in pieces needs the engine from
// its first piece with something in it.
TEST_F(DeferredEngineBrowserTest, ABlankPageWrittenIntoAHiddenBrowserWaitsForTheEngine) {
    DeferredEngineBrowser* blank = make(BrowserRole::DesignView);
    blank->widget()->hide();
    blank->setDesignMode(true);
    blank->writePage(QString());
    EXPECT_EQ(blank->engine(), nullptr);
    EXPECT_EQ(blank->locationUrl(), "about:blank");
    EXPECT_EQ(blank->DocumentHtml(), "<HEAD>\r\n" + kDesignMeta + "</HEAD>\r\n<BODY></BODY>");
    EXPECT_NE(blank->engine(), nullptr);

    DeferredEngineBrowser* pieces = make(BrowserRole::Preview);
    pieces->widget()->hide();
    pieces->clearDocument();
    pieces->writeDocument(QString());
    EXPECT_EQ(pieces->engine(), nullptr);
    pieces->writeDocument("<p>z</p>");
    pieces->closeDocument();
    ASSERT_NE(pieces->engine(), nullptr);
    EXPECT_EQ(pieces->DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>z</P></BODY>");
}

}  // namespace
