// A design view that lost its page (its renderer died, or it could not take the page whole) is
// never copied into the source; edits made in the design view come back, or stay there, told.
#include <QFile>
#include <QSignalSpy>
#include <QTest>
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
    // As the seller's drag over the first paragraph would select it.
    static void selectTheParagraph(FrmWeb& w) {
        ASSERT_TRUE(static_cast<platform::EngineBrowser*>(w.WebBrowser1)
                        ->runScript("var r = document.createRange();"
                                    "r.selectNodeContents(document.querySelector('p'));"
                                    "getSelection().removeAllRanges(); getSelection().addRange(r); true")
                        .toBool());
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

    ui.expectMsgBox(
        "The page could not be read back from the design view: its page process has ended. The source is "
        "kept as it was.",
        mb::OK);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(w.RichTextBox1->Text(), page);

    // Written afresh, the page comes back as the design view has it.
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains("<P>the seller's page</P>"));
}

// The page process ends after the seller edited the page: the edit is gone with it, which the
// seller is told; staying is offered, going on with the source is the seller's choice.
TEST_F(FrmWebDesignViewEngineTest, APageProcessEndedAfterAnEditAsksBeforeTheSourceStands) {
    FrmWeb& w = web();
    const QString page = "<HTML><BODY><P>the seller's page</P></BODY></HTML>";
    w.RichTextBox1->setText(page);
    testing_support::clickTab(w, FrmWeb::TabPreview);
    selectTheParagraph(w);
    w.Command1->click();  // Bold from the formatting bar
    ASSERT_TRUE(w.WebBrowser1->DocumentHtml().contains("<B>the seller's page</B>"));

    QWebEnginePage* engine = static_cast<platform::EngineBrowser*>(w.WebBrowser1)->view()->page();
    QSignalSpy died(engine, &QWebEnginePage::renderProcessTerminated);
    engine->load(QUrl("chrome://kill"));
    ASSERT_TRUE(died.wait(10000));

    const QString ended = "The page could not be read back from the design view: its page process has ended.";
    ui.expectMsgBox(ended, mb::No);
    testing_support::clickTab(w, FrmWeb::TabEditor);
    ui.verifyAllUsed();
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);

    ui.expectMsgBox(ended, mb::Yes);
    testing_support::clickTab(w, FrmWeb::TabEditor);
    ui.verifyAllUsed();
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), page);
}

// Indent from the formatting bar is a change of the page: Exit asks about it, and Design Off
// brings it to the source.
TEST_F(FrmWebDesignViewEngineTest, AnEditInTheDesignViewIsAChangeOfThePage) {
    FrmWeb& w = web();
    const QString path = scratchFile("compass.htm");
    writeBytes(path, "<HTML><BODY><P>Brass compass</P></BODY></HTML>");
    ui.expectOpen(path);
    w.MnOpen->trigger();
    ASSERT_TRUE(w.mnsave_Click());
    testing_support::clickTab(w, FrmWeb::TabPreview);
    selectTheParagraph(w);
    w.Command6->click();

    ui.expectMsgBox("File has changed", mb::Cancel);
    w.MnExit->trigger();
    ui.verifyAllUsed();
    ASSERT_TRUE(platform::Forms::isLoaded<FrmWeb>());

    QTest::mouseClick(w.Option2, Qt::LeftButton);
    testing_support::clickTab(w, FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains("<BLOCKQUOTE", Qt::CaseInsensitive))
        << w.RichTextBox1->Text().toStdString();
    ui.expectMsgBox("File has changed", mb::Yes);
    w.MnExit->trigger();
    EXPECT_TRUE(QString::fromUtf8(readBytes(path)).contains("<BLOCKQUOTE", Qt::CaseInsensitive));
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

// A visit to the design view without an edit gives one text, whether the seller clicked into the
// page or not.
TEST_F(FrmWebDesignViewEngineTest, AClickInTheDesignViewLeavesThePageAsAVisitWithout) {
    FrmWeb& w = web();
    const QString page =
        "<HTML><BODY><PRE>\r\n\r\n  keep   spaces\r\n</PRE></BODY></HTML>\r\n"
        "<!-- after body -->";
    const auto visit = [&](bool click) {
        w.RichTextBox1->setText(page);
        testing_support::clickTab(w, FrmWeb::TabPreview);
        auto* browser = static_cast<platform::EngineBrowser*>(w.WebBrowser1);
        if (click) {
            QWidget* view = browser->view()->focusProxy();
            // Once the view is on screen.
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 20000));
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 10));
        }
        testing_support::clickTab(w, FrmWeb::TabEditor);
        return w.RichTextBox1->Text();
    };
    const QString untouched = visit(false);
    EXPECT_TRUE(untouched.contains("<PRE>\r\n\r\n  keep   spaces\r\n</PRE>")) << untouched.toStdString();
    EXPECT_EQ(visit(true).toStdString(), untouched.toStdString());
}

// The engine is not made to take a page nested far beyond its own limit (it would block the window
// for half a minute, then keep a tree cut down): refused at once, naming the nesting. A page nested
// within the engine's limit comes back whole.
TEST_F(FrmWebDesignViewEngineTest, APageOfManyNestedDivsIsRefusedAndAModeratelyNestedOneTaken) {
    testing_support::checkDeepDivsRefusedAndModerateOnesTaken(web(), ui);
}

// A page nested a few levels short of the limit, shown in the design view.
QString nearlyTooDeepPage(FrmWeb& w, int spare) {
    const int depth = document::kMaxDocumentDepth - 2 - spare;  // the root and the body are two
    w.RichTextBox1->setText("<HTML><BODY>" + QString("<DIV>").repeated(depth - 1) +
                            "<DIV id=deepest>deep</DIV></BODY></HTML>");
    testing_support::clickTab(w, FrmWeb::TabPreview);
    return QString("<DIV>").repeated(depth - 1) + "<DIV id=deepest>deep";
}

// The seller's edit at the deepest place (as a paste would make it: the engine's own editing
// commands rebuild a structure this deep otherwise).
void editAtTheDeepestPlace(FrmWeb& w, const QString& script) {
    static_cast<platform::EngineBrowser*>(w.WebBrowser1)
        ->runScript("(function (deepest) {" + script + "})(document.getElementById('deepest')); true");
}

const QString kAddBoldItalic = QStringLiteral(
    "var b = document.createElement('b'); var i = document.createElement('i');"
    "i.textContent = 'edited'; b.appendChild(i); deepest.appendChild(b);");

TEST_F(FrmWebDesignViewEngineTest, AnEditWithinTheLimitComesBack) {
    FrmWeb& w = web();
    const QString start = nearlyTooDeepPage(w, 3);
    editAtTheDeepestPlace(w, kAddBoldItalic);
    testing_support::clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains(start + "<B><I>edited</I></B></DIV>"));
}

// An edit that nests the page past the limit: every way back to the source says so and stays in
// the design view with the edit; once it is taken out again, the page comes back.
TEST_F(FrmWebDesignViewEngineTest, AnEditNestingThePageTooDeeplyStaysInTheDesignView) {
    FrmWeb& w = web();
    const QString path = scratchFile("page.htm");
    w.Text2->setText(path);
    const QString start = nearlyTooDeepPage(w, 3);
    const QString source = w.RichTextBox1->Text();
    editAtTheDeepestPlace(w,
                          "var at = deepest; ['b', 'i', 'u', 's', 'span'].forEach(function (tag) {"
                          "  at = at.appendChild(document.createElement(tag)); });"
                          "at.textContent = 'nested';");
    const QString stays = "Your changes stay in the design view";

    ui.expectMsgBox(stays, mb::OK);
    testing_support::clickTab(w, FrmWeb::TabEditor);
    ui.verifyAllUsed();
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);
    EXPECT_EQ(w.RichTextBox1->Text(), source);

    ui.expectMsgBox(stays, mb::OK);
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    ui.verifyAllUsed();
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.WebBrowser1->widget()->isVisibleTo(&w));

    ui.expectMsgBox(stays, mb::OK);
    w.Toolbar1->click(FrmWeb::ButtonSave);
    ui.verifyAllUsed();
    EXPECT_FALSE(QFile::exists(path));

    // New takes the design view's page first: it does not happen.
    ui.expectMsgBox(stays, mb::OK);
    w.Toolbar1->click(FrmWeb::ButtonNew);
    ui.verifyAllUsed();
    EXPECT_EQ(w.RichTextBox1->Text(), source);
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);

    // The save question of Exit, answered Yes: the save does not happen, nor does the exit.
    w.Changed = true;
    ui.expectMsgBox("File has changed", mb::Yes);
    ui.expectMsgBox(stays, mb::OK);
    EXPECT_FALSE(w.close());
    ui.verifyAllUsed();
    EXPECT_FALSE(QFile::exists(path));

    // Still in the design view, with the edit; made shallower, the page goes back.
    editAtTheDeepestPlace(w, "deepest.querySelector('u').replaceWith('flat');" + kAddBoldItalic);
    testing_support::clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains(start + "<B><I>flat</I></B><B><I>edited</I></B></DIV>"));
}

}  // namespace
