// A design view that lost its page (its renderer died, or it could not take the page whole) is
// never copied into the source.
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "editor/FrmWeb.h"
#include "platform/EngineBrowser.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "support/DeepPages.h"
#include "support/Fixture.h"

using editor::FrmWeb;
namespace mb = platform::mb;

namespace {

class FrmWebDesignViewEngineTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        useEngineBrowsers();
        web().Show();
    }
};

TEST_F(FrmWebDesignViewEngineTest, ADesignViewWhoseRendererDiedKeepsTheSource) {
    FrmWeb& w = web();
    const QString page = "<HTML><BODY><P>the seller's page</P></BODY></HTML>";
    w.RichTextBox1->setText(page);
    w.SSTab1->setTab(FrmWeb::TabPreview);

    QWebEnginePage* engine = static_cast<platform::EngineBrowser*>(w.WebBrowser1)->view()->page();
    QSignalSpy died(engine, &QWebEnginePage::renderProcessTerminated);
    engine->load(QUrl("chrome://kill"));
    ASSERT_TRUE(died.wait(10000));

    ui.expectMsgBox("The page is too large for the design view. The source is kept as it was.", mb::OK);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(w.RichTextBox1->Text(), page);

    // Written afresh, the page comes back as the design view has it.
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains("<P>the seller's page</P>"));
}

// Large pages go to the engine in pieces, and come back whole.
TEST_F(FrmWebDesignViewEngineTest, ALargePageComesBackWhole) {
    FrmWeb& w = web();
    QString page = "<HTML><BODY>\r\n";
    for (int i = 0; page.size() < 5 * 1024 * 1024; ++i)
        page += QStringLiteral("<P>Row %1 \U0001F600 caf\u00e9 &amp; more</P>\r\n").arg(i);
    page += "<P>the end</P></BODY></HTML>";
    w.RichTextBox1->setText(page);
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    const QString source = w.RichTextBox1->Text();
    EXPECT_TRUE(source.contains("<P>Row 0 \U0001F600 caf\u00e9 &amp; more</P>"));
    EXPECT_TRUE(source.endsWith("<P>the end</P></BODY>"));
    EXPECT_GT(source.size(), page.size() - 100);
}

// The engine is not made to take a page nested far beyond its own limit (it would block the window
// for half a minute, then keep a tree cut down): refused at once, naming the nesting. A page nested
// within the engine's limit comes back whole.
TEST_F(FrmWebDesignViewEngineTest, APageOfManyNestedDivsIsRefusedAndAModeratelyNestedOneTaken) {
    testing_support::checkDeepDivsRefusedAndModerateOnesTaken(web(), ui);
}

}  // namespace
