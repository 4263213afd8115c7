#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>
#include <optional>

#include "document/DocumentHtml.h"
#include "platform/EngineBrowser.h"
#include "support/Pages.h"
#include "support/SellersPages.h"

using platform::BrowserRole;
using platform::EngineBrowser;

namespace {

using testing_support::kVariedPage;

const QString kDesignMeta = QStringLiteral("<META content=\"Gavelry design view\" name=GENERATOR>");

QString literal(const QString& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// What the engine answers to a script of ours, asked past the browser, so that asking does not
// count as a change of the document (invalid when no answer comes).
QVariant engineAnswer(EngineBrowser* browser, const QString& script) {
    auto answer = std::make_shared<std::optional<QVariant>>();
    browser->view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                           [answer](const QVariant& value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 60000)) return {};
    return **answer;
}

// Waits until the page written shows (the browser writes it hidden and shows it when idle).
bool shows(EngineBrowser* browser) {
    return QTest::qWaitFor(
        [&] { return engineAnswer(browser, "document.adoptedStyleSheets.length === 0").toBool(); }, 30000);
}

class EngineBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.resize(800, 600);
        window_.show();
    }

    EngineBrowser* make(BrowserRole role) {
        auto* browser = new EngineBrowser(role, &window_);
        browser->widget()->setGeometry(0, 0, 800, 600);
        browser->widget()->show();
        return browser;
    }

    // Selects the first occurrence of the text in the body, as a user dragging over it would.
    static bool select(EngineBrowser* browser, const QString& text) {
        return browser
            ->runScript(QStringLiteral(
                            "(function (text) {"
                            "  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
                            "  for (var node = walker.nextNode(); node; node = walker.nextNode()) {"
                            "    var at = node.data.indexOf(text);"
                            "    if (at < 0) continue;"
                            "    var range = document.createRange();"
                            "    range.setStart(node, at); range.setEnd(node, at + text.length);"
                            "    var selection = window.getSelection();"
                            "    selection.removeAllRanges(); selection.addRange(range);"
                            "    return true;"
                            "  }"
                            "  return false;"
                            "})(%1)")
                            .arg(literal(text)))
            .toBool();
    }

    static QString designModeOf(EngineBrowser* browser) {
        return browser->runScript("document.designMode").toString();
    }

    QWidget window_;
};

TEST_F(EngineBrowserTest, BlankAndWrittenDocumentsReadBackInDocumentFormat) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    QSignalSpy complete(browser, &EngineBrowser::NavigateComplete);
    QSignalSpy status(browser, &EngineBrowser::StatusTextChange);
    browser->Navigate("about:blank");
    browser->setDesignMode(true);
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n" + kDesignMeta + "</HEAD>\r\n<BODY></BODY>");
    ASSERT_EQ(complete.count(), 1);
    EXPECT_EQ(complete.at(0).at(0).toString(), "about:blank");
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), "Done");

    browser->clearDocument();
    browser->writeDocument("<!-- top -->\r\n<HTML><HEAD><TITLE>T</TITLE></HEAD>");
    browser->writeDocument(
        "<BODY bgColor=#ffffff><!-- body-buildvorlet0 -->\r\n<P align=center>a &amp; b<BR>c");
    browser->closeDocument();
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n<!-- top -->\r\n<TITLE>T</TITLE>\r\n" + kDesignMeta +
                                           "</HEAD>\r\n<BODY bgcolor=#ffffff><!-- body-buildvorlet0 "
                                           "-->\r\n<P align=center>a &amp; b<BR>c</P></BODY>");
    EXPECT_EQ(browser->locationUrl(), "about:blank");
}

TEST_F(EngineBrowserTest, DocumentsOverTwoMegabytesRoundTrip) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    QString page = "<BODY>\r\n<!-- body-buildvorlet1 -->\r\n";
    for (int i = 0; page.size() < 2600000; ++i)
        page += QStringLiteral("<P>Line %1 of a long description &amp; more <B>bold</B></P>\r\n").arg(i);
    page += "</BODY>";

    browser->writePage(page);
    const QString html = browser->DocumentHtml();
    EXPECT_GT(html.size(), 2 * 1024 * 1024);
    EXPECT_TRUE(html == document::documentHtml(page, true)) << "read back " << html.size() << " characters";
}

TEST_F(EngineBrowserTest, DesignModeSurvivesWritesAndNavigation) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    browser->writePage("<p>one</p>");
    browser->writePage("<p>two</p>");
    EXPECT_EQ(designModeOf(browser), "on");
    browser->Navigate("about:blank");
    EXPECT_EQ(designModeOf(browser), "on");
    EXPECT_TRUE(browser->designMode());

    browser->setDesignMode(false);
    browser->writePage("<p>three</p>");
    EXPECT_EQ(designModeOf(browser), "off");
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>three</P></BODY>");
}

TEST_F(EngineBrowserTest, CommandsOnASelectionMakeTags) {
    struct Case {
        const char* command;
        const char* value;  // nullptr: a command without a value
        const char* expected;
    };
    const Case cases[] = {
        {"Bold", nullptr, "<P><B>hello world</B></P>"},
        {"Italic", nullptr, "<P><I>hello world</I></P>"},
        {"Underline", nullptr, "<P><U>hello world</U></P>"},
        {"ForeColor", "#ff0000", "<P><FONT color=#ff0000>hello world</FONT></P>"},
        {"FontSize", "6", "<P><FONT size=6>hello world</FONT></P>"},
        {"FontName", "Times New Roman", "<P><FONT face=\"Times New Roman\">hello world</FONT></P>"},
    };
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        browser->writePage("<p>hello world</p>");
        ASSERT_TRUE(select(browser, "hello world"));
        EXPECT_TRUE(c.value ? browser->ExecCommand(c.command, c.value) : browser->ExecCommand(c.command));
        EXPECT_EQ(browser->DocumentHtml(),
                  "<HEAD>\r\n" + kDesignMeta + "</HEAD>\r\n<BODY>" + c.expected + "</BODY>");
    }
    EXPECT_FALSE(browser->ExecCommand("NoSuchCommand"));
}

TEST_F(EngineBrowserTest, CreateLinkTurnsTheSelectionIntoALink) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    browser->writePage("<p>hello world</p>");
    ASSERT_TRUE(select(browser, "world"));
    EXPECT_EQ(browser->selectedText(), "world");
    EXPECT_TRUE(browser->createLink("http://example.com/item?id=1&x=\"2\""));
    EXPECT_TRUE(browser->DocumentHtml().endsWith(
        "<BODY><P>hello <A href=\"http://example.com/item?id=1&amp;x=&quot;2&quot;\">world</A></P></BODY>"))
        << browser->DocumentHtml().toStdString();
}

TEST_F(EngineBrowserTest, CutCopyAndPasteUseTheClipboard) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    browser->writePage("<p>hello world</p>");
    QApplication::clipboard()->clear();

    ASSERT_TRUE(select(browser, "hello"));
    EXPECT_TRUE(browser->ExecCommand("Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");

    QApplication::clipboard()->setText("goodbye");
    ASSERT_TRUE(select(browser, "hello"));
    EXPECT_TRUE(browser->ExecCommand("Paste"));
    EXPECT_TRUE(browser->DocumentHtml().endsWith("<BODY><P>goodbye world</P></BODY>"));

    ASSERT_TRUE(select(browser, "world"));
    EXPECT_TRUE(browser->ExecCommand("Cut"));
    EXPECT_EQ(QApplication::clipboard()->text(), "world");
    EXPECT_TRUE(browser->DocumentHtml().endsWith("<BODY><P>goodbye&nbsp;</P></BODY>"))
        << browser->DocumentHtml().toStdString();
}

// The page as the user types into it: a key with Alt or Meta types nothing, AltGr still types.
TEST_F(EngineBrowserTest, AKeyWithAltOrMetaTypesNothingIntoTheDesignView) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    browser->writePage("<p>ab</p>");
    ASSERT_TRUE(select(browser, "ab"));
    browser->runScript("window.getSelection().collapseToEnd()");
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QWidget* page = browser->view()->focusProxy();
    ASSERT_NE(page, nullptr);
    page->setFocus();
    QTest::keyClicks(page, "c");
    QTest::sendKeyEvent(QTest::Click, page, Qt::Key_F, "f", Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, page, Qt::Key_G, "g", Qt::MetaModifier);
    QTest::sendKeyEvent(QTest::Click, page, Qt::Key_At, "@", Qt::GroupSwitchModifier);
    QTest::keyClicks(page, "d");
    QString typed;
    // The keys reach the page in their order: once the last one is there, all are.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        typed = browser->runScript("document.body.innerText").toString().trimmed();
        return typed.endsWith('d');
    })) << typed.toStdString();
    EXPECT_EQ(typed, "abc@d");
}

TEST_F(EngineBrowserTest, PageScriptsRunOnlyWhereTheRoleAllowsThem) {
    const QString page =
        "<p id=x>before</p><script>document.getElementById('x').textContent = 'after';</script>";
    const struct {
        BrowserRole role;
        bool designMode;
        const char* text;
    } cases[] = {
        {BrowserRole::DesignView, true, "<P id=x>before</P>"},
        {BrowserRole::DesignView, false, "<P id=x>before</P>"},
        {BrowserRole::SampleView, false, "<P id=x>before</P>"},
        {BrowserRole::Preview, false, "<P id=x>after</P>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.role));
        EngineBrowser* browser = make(c.role);
        browser->setDesignMode(c.designMode);
        browser->writePage(page);
        EXPECT_TRUE(browser->DocumentHtml().contains(c.text)) << browser->DocumentHtml().toStdString();
    }
}

// Waits until the picture with id "pic" has loaded or failed; its width then (0 when refused).
int pictureWidth(EngineBrowser* browser) {
    const QString complete =
        "(function () { var p = document.getElementById('pic'); return !!p && p.complete; })()";
    if (!QTest::qWaitFor([&] { return browser->runScript(complete).toBool(); }, EngineBrowser::kDeadlineMs))
        return -1;
    return browser->runScript("document.getElementById('pic').naturalWidth").toInt();
}

TEST_F(EngineBrowserTest, WrittenPagesCannotReadLocalFilesButHelpPagesCan) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = folder.filePath("pic.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QString helpPath = folder.filePath("Help0.htm");
    QFile help(helpPath);
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><body><img id=pic src=pic.png></body></html>");
    help.close();

    EngineBrowser* helpBrowser = make(BrowserRole::Help);
    helpBrowser->Navigate(QUrl::fromLocalFile(helpPath).toString());
    EXPECT_EQ(pictureWidth(helpBrowser), 3);

    const QString page = "<img id=pic src=\"" + QUrl::fromLocalFile(picturePath).toString() + "\">";
    for (BrowserRole role : {BrowserRole::DesignView, BrowserRole::Preview, BrowserRole::SampleView}) {
        SCOPED_TRACE(int(role));
        EngineBrowser* browser = make(role);
        browser->writePage(page);
        EXPECT_EQ(pictureWidth(browser), 0);
    }
}

TEST_F(EngineBrowserTest, SampleViewRefusesNavigation) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile other(folder.filePath("other.htm"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<p>elsewhere</p>");
    other.close();

    EngineBrowser* browser = make(BrowserRole::SampleView);
    browser->Navigate("about:blank");
    browser->writePage("<p>sample</p>");
    browser->Navigate(QUrl::fromLocalFile(other.fileName()).toString());
    EXPECT_EQ(browser->locationUrl(), "about:blank");
    EXPECT_TRUE(browser->DocumentHtml().contains("<P>sample</P>"));
}

// A sample view's write returns before the engine took the page; whatever comes next sees the last
// page written, also after pages written in a row and a page too large to go without waiting.
TEST_F(EngineBrowserTest, SampleWrittenInARowReadsAsTheLast) {
    EngineBrowser* browser = make(BrowserRole::SampleView);
    browser->Navigate("about:blank");
    for (int i = 1; i <= 20; ++i) browser->writePage(QStringLiteral("<p>sample %1</p>").arg(i));
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>sample 20</P></BODY>");

    browser->writePage("<p>one</p>");
    browser->writePage("<p>two</p>");
    EXPECT_EQ(browser->runScript("document.body.innerHTML").toString().toStdString(), "<p>two</p>");

    browser->writePage("<p>three</p>");
    EXPECT_TRUE(browser->ExecCommand("SelectAll"));
    EXPECT_EQ(browser->selectedText().toStdString(), "three");

    QString large = "<p>large</p>";
    while (large.size() < 1200000) large += "<p>Line of a long description &amp; more</p>";
    browser->writePage("<p>small</p>");
    browser->writePage(large);
    EXPECT_EQ(browser->runScript("document.body.firstChild.textContent").toString().toStdString(), "large");

    browser->writePage("<p>four</p>");
    browser->Navigate("about:blank");
    EXPECT_EQ(browser->DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY></BODY>");

    // A window closed while its sample is on the way.
    browser->writePage("<p>five</p>");
    delete browser->widget();
    delete browser;
    QTest::qWait(200);
}

TEST_F(EngineBrowserTest, ZoomLevelHoldsForNewDocuments) {
    EngineBrowser* browser = make(BrowserRole::Preview);
    EXPECT_TRUE(browser->setZoomLevel(0));
    EXPECT_FALSE(browser->setZoomLevel(5));
    browser->Navigate("about:blank");
    browser->writePage("<p>small</p>");
    EXPECT_DOUBLE_EQ(browser->view()->zoomFactor(), 0.75);
    EXPECT_TRUE(browser->setZoomLevel(4));
    EXPECT_DOUBLE_EQ(browser->view()->zoomFactor(), 1.4);
}

TEST_F(EngineBrowserTest, OutlivingItsWidgetIsHarmless) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->writePage("<p>x</p>");
    delete browser->widget();  // a window may delete its controls before the browser object
    browser->Navigate("about:blank");
    browser->writePage("<p>y</p>");
    EXPECT_FALSE(browser->ExecCommand("Bold"));
    EXPECT_EQ(browser->locationUrl(), "");
    // Without an engine the page as last written is all there is.
    EXPECT_EQ(browser->DocumentHtml().toStdString(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>y</P></BODY>");
}

// A written page's own ways of going elsewhere: a refresh (of itself, after a delay, to an
// address), a link and a form. The design view and the sample views stay on what was written.
TEST_F(EngineBrowserTest, DesignAndSampleViewsStayOnTheWrittenPage) {
    const QString ways[] = {
        "<META http-equiv=refresh content=\"0\">",
        "<META http-equiv=refresh content=\"1\">",
        "<META http-equiv=refresh content=\"0;url=http://127.0.0.1:9/\">",
        "<A id=go href=\"http://127.0.0.1:9/\">go</A><SCRIPT>document.getElementById('go').click()</SCRIPT>",
        "<FORM id=f "
        "action=\"http://127.0.0.1:9/\"></FORM><SCRIPT>document.getElementById('f').submit()</SCRIPT>",
    };
    for (BrowserRole role : {BrowserRole::DesignView, BrowserRole::SampleView}) {
        EngineBrowser* browser = make(role);
        browser->setDesignMode(role == BrowserRole::DesignView);
        for (const QString& way : ways) {
            SCOPED_TRACE(way.toStdString() +
                         (role == BrowserRole::DesignView ? " design view" : " sample view"));
            browser->writePage("<HTML><HEAD>" + way + "</HEAD><BODY><P>kept</P></BODY></HTML>");
            // Our own scripts click the link and submit the form where page scripts are off.
            browser->runScript(
                "var go = document.getElementById('go'); if (go) go.click();"
                "var f = document.getElementById('f'); if (f) f.submit(); true");
            QTest::qWait(1800);
            EXPECT_EQ(browser->locationUrl(), "about:blank");
            EXPECT_TRUE(browser->DocumentHtml().contains("<P>kept</P>"))
                << browser->DocumentHtml().toStdString();
        }
    }
}

// The design view answers a read right after a write from the parse that checked the page,
// without asking the engine: the page in the document-HTML format, as the format makes it of the
// text. Switched to the other mode, it reads the engine's document in that mode.
TEST_F(EngineBrowserTest, ReadingAnUntouchedPageGivesThePageInTheFormat) {
    QString rows = "<HTML><HEAD><TITLE>Item</TITLE></HEAD><BODY><TABLE width=\"100%\">\r\n";
    for (int i = 0; i < 2000; ++i)
        rows +=
            "<TR><TD><FONT face=Arial color=#003399 size=2><B>Vintage camera</B></FONT></TD>"
            "<TD align=right>12.50</TD></TR>\r\n";
    rows += "</TABLE></BODY></HTML>";
    const QString pages[] = {
        QString::fromUtf8(kVariedPage),
        rows,
        "<!-- top -->\r\n<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY bgColor=#ffffff><!-- body-buildvorlet0 -->"
        "\r\n<P align=center>a &amp; b<BR>c",
        "<FORM>Quantity <INPUT name=q> pieces</FORM><P>a<TABLE><TR><TD>x</TD></TR>fostered</TABLE>",
        "",
    };
    EngineBrowser* browser = make(BrowserRole::DesignView);
    for (bool designMode : {true, false}) {
        browser->setDesignMode(designMode);
        for (const QString& page : pages) {
            SCOPED_TRACE(page.left(60).toStdString());
            browser->writePage(page);
            EXPECT_EQ(browser->DocumentHtml().toStdString(),
                      document::documentHtml(page, designMode).toStdString());
            // Read twice, the same.
            EXPECT_EQ(browser->DocumentHtml().toStdString(),
                      document::documentHtml(page, designMode).toStdString());
        }
    }
    for (bool designMode : {true, false}) {
        browser->setDesignMode(designMode);
        browser->writePage("<P>x</P>");
        browser->setDesignMode(!designMode);
        EXPECT_EQ(browser->DocumentHtml().contains(document::kDesignGeneratorContent), !designMode)
            << browser->DocumentHtml().toStdString();
    }
}

// The engine builds no tree deeper than it keeps: an element beyond goes beside its parent, and
// the page would come back from the design view with another structure. The document-HTML format
// refuses pages nested beyond its limit, which stays within what the engine keeps, so every page
// the design view takes comes back from the engine nested as it was written.
TEST_F(EngineBrowserTest, TheEngineKeepsEveryNestingTheDesignViewTakes) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    const auto divs = [](int depth) {
        return "<html><body>" + QString("<div>").repeated(depth) + "x</body></html>";
    };
    // The deepest element of the engine's tree of a page written with its own parser (the root
    // element counts one), the page handed over as it stands.
    const auto enginesDepth = [&](const QString& page) {
        return browser
            ->runScript(
                QStringLiteral("(function (html) {"
                               "  document.open(); document.write(html); document.close();"
                               "  var deepest = 0, pending = [[document.documentElement, 1]];"
                               "  while (pending.length) {"
                               "    var next = pending.pop();"
                               "    deepest = Math.max(deepest, next[1]);"
                               "    for (var c = next[0].firstElementChild; c; c = c.nextElementSibling)"
                               "      pending.push([c, next[1] + 1]);"
                               "  }"
                               "  return deepest;"
                               "})(%1)")
                    .arg(literal(page)))
            .toInt();
    };
    const int limit = document::kMaxDocumentDepth;
    // The root element and the body are two levels.
    EXPECT_EQ(enginesDepth(divs(limit - 2)), limit);
    const int kept = enginesDepth(divs(limit + 100));
    EXPECT_LT(kept, limit + 100) << "the engine keeps any nesting: the limit may be raised";
    EXPECT_GE(kept, limit + 10) << "the engine cuts trees the design view takes";
    EXPECT_EQ(enginesDepth(divs(kept + 1)), kept);

    // Through the design view: a page at the limit comes back whole, nested as written ...
    const QString deepest = divs(limit - 2);
    browser->writePage(deepest);
    EXPECT_EQ(browser->writeStatus(), platform::Browser::ReadStatus::Complete);
    EXPECT_EQ(browser->DocumentHtml(), document::documentHtml(deepest, true));
    // ... and one nested deeper is not handed to the engine: it is read back as written, refused.
    const QString tooDeep = divs(limit - 1);
    browser->writePage(tooDeep);
    EXPECT_EQ(browser->writeStatus(), platform::Browser::ReadStatus::TooDeep);
    const platform::Browser::DocumentRead read = browser->readDocumentHtml();
    EXPECT_EQ(read.status, platform::Browser::ReadStatus::TooDeep);
    EXPECT_EQ(read.html, tooDeep);
    EXPECT_EQ(browser->runScript("document.body ? document.body.childElementCount : -1").toInt(), 0);

    // Shapes the parser nests otherwise than their tags read, within the limit, come back from the
    // engine as our parser nests them. (Paragraphs that each reopen the fonts left open before
    // take our parser the cube of their number: 300 of them, some hundred milliseconds.)
    QString fonts;
    for (int i = 0; i < 300; ++i) fonts += QStringLiteral("<p><font size=%1>text</p>").arg(i);
    const QString shapes[] = {
        QString("<table><td>").repeated(limit / 4 - 1),
        "<table>" + QString("<div>").repeated(limit - 4),
        "<template>" + QString("<p><template></p>").repeated(limit / 2 - 2),
        QString("<span><div>x</span>").repeated(limit / 2 - 2),
        fonts,
    };
    for (const QString& page : shapes) {
        SCOPED_TRACE(page.left(40).toStdString());
        browser->writePage(page);
        ASSERT_EQ(browser->writeStatus(), platform::Browser::ReadStatus::Complete);
        EXPECT_TRUE(browser->DocumentHtml() == document::documentHtml(page, true));
    }
}

// A click into the design view changes nothing: the page read after it is the page read before,
// though the one comes from our parse of the page written and the other from the engine's markup.
TEST_F(EngineBrowserTest, AClickIntoThePageChangesNothingItReads) {
    const QString pages[] = {
        "<HTML><BODY><PRE>\r\n\r\n  keep   spaces\r\n</PRE></BODY></HTML>\r\n<!-- after body -->",
        QString::fromUtf8(kVariedPage),
        "<TEXTAREA>\r\n\r\nline</TEXTAREA><LISTING>\n\nx</LISTING><PRE>\n</PRE><PRE><B>\n\nb</B></PRE>",
        "<TEMPLATE><PRE>\n\nx</PRE></TEMPLATE><svg><desc><pre>\n\nx</pre></desc><text>\n\ny</text></svg>",
        "<P>x<PLAINTEXT>abc\r\n</BODY></HTML><!-- c -->",
        "<!-- a --><HTML><!-- b --><HEAD><!-- c --></HEAD><!-- d --><BODY>x</BODY><!-- e --></HTML><!-- f -->"
        "\r\ntext after",
        "<BODY>x<!-- a -->\n</BODY>\n<!-- b -->\n</HTML>\n<!-- c --><!-- d -->\n",
        "<BODY>x</BODY>\n<!-- b --></HTML><!-- c -->",
        "<BODY><DIV>x</BODY><!-- c -->y</DIV></HTML><!-- d -->\n<BODY><DIV>x</BODY> <!-- e -->y</DIV>",
        testing_support::sloppyPage(20000),
    };
    EngineBrowser* browser = make(BrowserRole::DesignView);
    for (bool designMode : {true, false}) {
        browser->setDesignMode(designMode);
        for (const QString& page : pages) {
            SCOPED_TRACE(page.left(60).toStdString());
            browser->writePage(page);
            const QString untouched = browser->DocumentHtml();
            ASSERT_TRUE(shows(browser));
            QWidget* view = browser->view()->focusProxy();
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 10));
            EXPECT_EQ(browser->DocumentHtml().toStdString(), untouched.toStdString());
        }
    }
}

// Every way the seller or the program edits the design view counts as a change: the page read
// afterwards comes from the engine and holds the edit.
TEST_F(EngineBrowserTest, EveryWayOfEditingThePageComesBack) {
    const auto keys = [](QWidget* view, EngineBrowser*) { QTest::keyClicks(view, "typed "); };
    const auto inputMethod = [](QWidget* view, EngineBrowser*) {
        QInputMethodEvent composed;
        composed.setCommitString("typed ");
        QApplication::sendEvent(view, &composed);
    };
    const auto drop = [](QWidget* view, EngineBrowser*) {
        QMimeData text;
        text.setText("typed ");
        const QPointF at(20, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QDropEvent dropped(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &dropped);
    };
    // Paste from the view's own menu: the click on the menu's item is not in the view.
    const auto menuPaste = [](QWidget* view, EngineBrowser*) {
        QApplication::clipboard()->setText("typed ");
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(20, 10));
        QMenu* menu = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
            20000));
        for (QAction* action : menu->actions())
            if (action->text().contains("Paste")) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no Paste in the menu";
    };
    const auto command = [](QWidget*, EngineBrowser* browser) {
        browser->ExecCommand("InsertText", "typed ");
    };
    const struct {
        const char* way;
        std::function<void(QWidget*, EngineBrowser*)> edit;
    } ways[] = {
        {"keys", keys},       {"input method", inputMethod}, {"drop", drop}, {"menu paste", menuPaste},
        {"command", command},
    };
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        browser->writePage("<P>written</P>");
        ASSERT_TRUE(shows(browser));
        QWidget* view = browser->view()->focusProxy();
        view->setFocus();
        ASSERT_TRUE(engineAnswer(browser,
                                 "var range = document.createRange(); range.setStart(document.body, 0);"
                                 "window.getSelection().removeAllRanges();"
                                 "window.getSelection().addRange(range); true")
                        .toBool());
        way.edit(view, browser);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return engineAnswer(browser, "document.body.textContent").toString().contains("typed"); },
            20000));
        EXPECT_TRUE(browser->DocumentHtml().contains("typed")) << browser->DocumentHtml().toStdString();
    }
}

// The engine may take long over a large page: the browser waits for it in proportion to the page
// written, beyond its fixed deadline.
TEST_F(EngineBrowserTest, TheWaitForTheEngineGrowsWithThePage) {
    EngineBrowser* browser = make(BrowserRole::DesignView);
    browser->setDesignMode(true);
    const QString page = testing_support::repeatedPage(
        "<HTML><BODY>", "<P>Line of a long description &amp; more <B>bold</B></P>\r\n", "</BODY></HTML>",
        3 * 1024 * 1024);
    browser->writePage(page);
    // The engine busy for well over the fixed deadline, and well within the page's.
    const QVariant answer = browser->runScript(
        QStringLiteral(
            "(function () { var end = Date.now() + %1; while (Date.now() < end); return 'done'; })()")
            .arg(EngineBrowser::kDeadlineMs + 5000));
    EXPECT_EQ(answer.toString(), "done");
}

}  // namespace
