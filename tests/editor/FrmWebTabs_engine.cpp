// The page's road between the source, the design view and the preview, in the real engine.
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QWebEngineView>

#include "editor/FrmWeb.h"
#include "platform/EngineBrowser.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::EngineBrowser;
using platform::Forms;

namespace {

// Each test switches to engine browsers, then fetches and shows the window that the test bodies
// reach through web(), so the tabs below drive real web views.
class FrmWebTabsEngineTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        useEngineBrowsers();
        FrmWeb& w = Forms::get<FrmWeb>();
        w.Show();
    }
    // The cast holds only because useEngineBrowsers ran in SetUp, so every browser of the window
    // is an EngineBrowser; runScript is reached through that type.
    EngineBrowser& engine(platform::Browser* b) { return static_cast<EngineBrowser&>(*b); }

    // Selects the first occurrence of the text in the document's body, as a user dragging over it.
    bool select(platform::Browser* browser, const QString& text) {
        // The text goes to the script as a one-element JSON array, so quotes, backslashes or line
        // breaks in it arrive as a string argument and cannot end the script's source; for example
        // camera becomes ["camera"] and args[0] is camera.
        const QString arg = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
        // The script walks only the body's text nodes, in document order, and selects the first
        // match inside a single node; text split across nodes, as in Vintage <B>cam</B>era, is not
        // found and the call gives false.
        return engine(browser)
            .runScript(
                "(function (args) { var text = args[0];"
                "  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
                "  for (var node = walker.nextNode(); node; node = walker.nextNode()) {"
                "    var at = node.data.indexOf(text); if (at < 0) continue;"
                "    var range = document.createRange();"
                "    range.setStart(node, at); range.setEnd(node, at + text.length);"
                "    var s = window.getSelection(); s.removeAllRanges(); s.addRange(range);"
                "    return true; }"
                "  return false; })(" +
                arg + ")")
            .toBool();
    }
};

// Bold is applied in the design view, and going back to the editor writes that document into the
// source box: the head gains the generator stamp before </HEAD>, lines break with CRLF, tags are
// upper case and the text ends at </BODY>.
TEST_F(FrmWebTabsEngineTest, BoldInTheDesignViewComesBackAsMarkup) {
    FrmWeb& w = web();
    w.RichTextBox1->setText(
        "<HTML><HEAD><TITLE>Item</TITLE></HEAD><BODY><P>Vintage camera</P></BODY></HTML>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    // Only camera is selected, so the bold must wrap that word and leave Vintage outside the <B>.
    ASSERT_TRUE(select(w.WebBrowser1, "camera"));
    w.Command1->click();
    w.SSTab1->setTab(FrmWeb::TabEditor);
    const QString source = w.RichTextBox1->Text();
    EXPECT_TRUE(
        source.startsWith("<HEAD>\r\n<TITLE>Item</TITLE>\r\n" + FrmWeb::GeneratorStampText() + "</HEAD>"))
        << source.toStdString();
    EXPECT_TRUE(source.contains("<P>Vintage <B>camera</B></P>")) << source.toStdString();
    EXPECT_TRUE(source.endsWith("</BODY>"));
}

TEST_F(FrmWebTabsEngineTest, FormattingCommandsChangeTheDesignView) {
    FrmWeb& w = web();
    struct Case {
        std::function<void()> act;
        QString expected;
    };
    // Each case acts on the same fresh selection of word; matching ignores case, so the engine's
    // tag and attribute case does not matter, and the center case only looks for that word
    // anywhere in the source.
    const Case cases[] = {
        {[&] { w.Command2->click(); }, "<I>word</I>"},
        {[&] { w.Command3->click(); }, "<U>word</U>"},
        {[&] {
             // The colour dialog's answer is queued before Command5 opens it, so the dialog
             // returns red without any user.
             ui.expectColor(QColor(255, 0, 0));
             w.Command5->click();
         },
         "<FONT color=#ff0000>word</FONT>"},
        {[&] {
             // The size box's click handler is called directly after the index changes; the
             // expected size=6 is what the window writes for the 24 entry.
             w.Combo2->setCurrentIndex(w.Combo2->findText("24"));
             w.Combo2_Click();
         },
         "<FONT size=6>word</FONT>"},
        {[&] {
             // A name typed into the font box and Enter pressed there.
             w.Combo1->setEditText("Courier");
             // Pressing Enter in the font box is what applies a typed name.
             QTest::keyClick(w.Combo1, Qt::Key_Return);
         },
         "<FONT face=Courier>word</FONT>"},
        {[&] { w.Command9->click(); }, "center"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The source is reset each round, so markup from one case never carries into the next.
        w.RichTextBox1->setText("<P>a word here</P>");
        w.SSTab1->setTab(FrmWeb::TabPreview);
        ASSERT_TRUE(select(w.WebBrowser1, "word"));
        c.act();
        w.SSTab1->setTab(FrmWeb::TabEditor);
        EXPECT_TRUE(w.RichTextBox1->Text().contains(c.expected, Qt::CaseInsensitive))
            << w.RichTextBox1->Text().toStdString();
    }
}

TEST_F(FrmWebTabsEngineTest, DesignOffRunsThePageAndOnKeepsTheEdits) {
    FrmWeb& w = web();
    const QString page =
        "<HTML><BODY><P id=p>static</P>"
        "<SCRIPT>document.getElementById('p').setAttribute('title', 'ran');</SCRIPT></BODY></HTML>";
    w.RichTextBox1->setText(page);
    w.SSTab1->setTab(FrmWeb::TabPreview);
    // The design view does not run the page's scripts.
    EXPECT_FALSE(w.WebBrowser1->DocumentHtml().contains("title=ran"));
    ASSERT_TRUE(select(w.WebBrowser1, "static"));
    w.Command1->click();

    // Design Off shows WebBrowser3; its page holds the bold made in the design view, so the edit
    // crossed over to the preview.
    w.Option2->setChecked(true);
    EXPECT_TRUE(w.WebBrowser3->widget()->isVisible());
    const QString shown = w.WebBrowser3->DocumentHtml();
    EXPECT_TRUE(shown.contains("<B>static</B>")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("title=ran")) << shown.toStdString();  // the preview runs them

    // Turning design back on keeps the bold in WebBrowser1 and leaves it editable.
    w.Option1->setChecked(true);
    EXPECT_TRUE(w.WebBrowser1->DocumentHtml().contains("<B>static</B>"));
    EXPECT_TRUE(w.WebBrowser1->designMode());
}

// The window opens without starting the engine: a browser starts when it is first shown, and a
// design view shown with nothing written into it is the blank document, ready to be typed into.
TEST_F(FrmWebTabsEngineTest, BrowsersStartWhenFirstShown) {
    FrmWeb& w = web();
    // Queued events run first, so a browser started by them would already have its web view before
    // the checks.
    QApplication::processEvents();
    for (platform::Browser* b : {w.WebBrowser1, w.WebBrowser2, w.WebBrowser3})
        EXPECT_TRUE(b->widget()->findChildren<QWebEngineView*>().isEmpty());
    // The internet tab reports about:blank even though no web view exists for it yet.
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "about:blank");

    ASSERT_EQ(w.RichTextBox1->TextLength(), 0);  // nothing to write: the tab only shows the view
    w.SSTab1->setTab(FrmWeb::TabPreview);
    // The engine loads asynchronously, so the test waits up to 15 seconds for the design view to
    // reach about:blank.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.WebBrowser1->locationUrl() == "about:blank"; }, 15000));
    EXPECT_EQ(engine(w.WebBrowser1).runScript("document.designMode").toString(), "on");
    // Showing the preview tab starts only its own browser, not the internet tab's.
    EXPECT_TRUE(w.WebBrowser2->widget()->findChildren<QWebEngineView*>().isEmpty());
}

// Visiting the preview with an empty source and coming back puts the blank page text into the
// source without setting Changed.
TEST_F(FrmWebTabsEngineTest, BlankDesignViewLeavesThePageUnchanged) {
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), FrmWeb::BlankPageText());
    EXPECT_FALSE(w.Changed);
}

TEST_F(FrmWebTabsEngineTest, CopyFromTheDesignView) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("<P>copy me</P>");
    w.SSTab1->setTab(FrmWeb::TabPreview);
    ASSERT_TRUE(select(w.WebBrowser1, "copy"));
    w.Toolbar1->click(FrmWeb::ButtonCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "copy");

    // Nothing selected: Cut and Copy leave the clipboard as it is.
    ASSERT_TRUE(engine(w.WebBrowser1).runScript("window.getSelection().collapseToStart(); true").toBool());
    QApplication::clipboard()->setText("kept");
    w.Toolbar1->click(FrmWeb::ButtonCut);
    w.Toolbar1->click(FrmWeb::ButtonCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    // The Cut with nothing selected removed nothing from the design view.
    EXPECT_TRUE(w.WebBrowser1->DocumentHtml().contains("copy me"));

    // With Design Off, Copy takes the selection of the preview the user sees.
    w.Option2->setChecked(true);
    // The selection is made in WebBrowser3, not in the design view, to show that Copy follows the
    // browser on screen.
    ASSERT_TRUE(select(w.WebBrowser3, "me"));
    w.Toolbar1->click(FrmWeb::ButtonCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "me");
}

}  // namespace
