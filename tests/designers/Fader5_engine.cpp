// The text designer in the real engine: the import of the main window's selection as the text the
// page shows, the sample view, and the description sections shown in the main window's browsers.
#include <QApplication>
#include <QClipboard>
#include <QTcpServer>
#include <QTest>

#include "designers/Fader5.h"
#include "editor/FrmWeb.h"
#include "platform/EngineBrowser.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using designers::Fader5;
using editor::FrmWeb;
using platform::EngineBrowser;
using platform::Forms;

namespace {

class Fader5EngineTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        useEngineBrowsers();
        web().Show();
    }
    // The designer opened from the toolbar with this source selected whole.
    Fader5& openWithSelected(const QString& source) {
        FrmWeb& w = web();
        w.RichTextBox1->setText(source);
        w.RichTextBox1->select(0, w.RichTextBox1->TextLength());
        w.Toolbar1->click(FrmWeb::ButtonText);
        return Forms::get<Fader5>();
    }
    static QString script(platform::Browser* browser, const QString& js) {
        return static_cast<EngineBrowser*>(browser)->runScript(js).toString();
    }
    static QString clipboard() { return QApplication::clipboard()->text(); }
};

TEST_F(Fader5EngineTest, ImportsTheTextThePageShows) {
    QApplication::clipboard()->setText("stale");
    Fader5& w = openWithSelected(
        "<P><B>Vintage</B> &amp; lens<script>document.write('scripted')</script>"
        "<span style=\"display:none\">hidden</span></P>");
    EXPECT_EQ(w.Text1->toPlainText(), "Vintage & lens");
    EXPECT_EQ(clipboard(), "Vintage & lens");
    // The sample shows the one-colour fragment of that text, in a document of its own.
    EXPECT_EQ(script(w.WebBrowser1, "document.body.innerHTML"),
              "<font face=\"Arial\" size=\"3\" color=\"#000000\">Vintage &amp; lens</font>");
    EXPECT_EQ(script(w.WebBrowser1, "document.designMode"), "off");
    EXPECT_EQ(script(w.WebBrowser1, "location.href"), "about:blank");
}

TEST_F(Fader5EngineTest, ASelectionWithoutVisibleTextImportsNothing) {
    QApplication::clipboard()->setText("stale");
    Fader5& w = openWithSelected("<!-- a note --><script>var a = 1;</script>");
    EXPECT_EQ(w.Text1->toPlainText(), "");
    EXPECT_EQ(clipboard(), "stale");
    EXPECT_EQ(script(w.WebBrowser1, "document.body ? document.body.innerHTML : ''"), "");
}

TEST_F(Fader5EngineTest, ImportFetchesNothing) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++connections;
        while (server.hasPendingConnections()) delete server.nextPendingConnection();
    });
    const QString base = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    Fader5& w = openWithSelected("<link rel=stylesheet href=\"" + base + "s.css\"><img src=\"" + base +
                                 "p.png\"><iframe src=\"" + base +
                                 "f.htm\"></iframe><P style=\"background: url(" + base + "b.png)\">Item</P>");
    QTest::qWait(500);
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(w.Text1->toPlainText().trimmed(), "Item");
}

TEST_F(Fader5EngineTest, DescriptionShowsInTheDesignViewAndPreview) {
    FrmWeb& main = web();
    main.RichTextBox1->setText(
        "<HTML><BODY><!-- body-buildvorlet0 --><P>Title</P><!-- Body-description -->old text"
        "<!-- Body-description2 --></BODY></HTML>");
    main.RichTextBox1->setSelStart(0);
    main.Toolbar1->click(FrmWeb::ButtonText);
    Fader5& w = Forms::get<Fader5>();
    main.SSTab1->setTab(FrmWeb::TabPreview);
    w.Text1->setPlainText("new text");
    w.Command15->click();
    processEvents();
    EXPECT_EQ(Forms::find<Fader5>(), nullptr);
    EXPECT_TRUE(
        main.RichTextBox1->Text().contains("<!-- Body-description --><Font face=Arial size=3 "
                                           "color=#000000>new text</FONT>\r\n<!-- Body-description2 -->"));
    for (platform::Browser* b : {main.WebBrowser1, main.WebBrowser3})
        EXPECT_EQ(script(b, "document.body.innerText"), "Title\n\nnew text");
}

}  // namespace
