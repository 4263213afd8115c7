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

// The sample view in the engine takes the keys by Tab like any control, and its page draws no
// focus: the view shows it has the keys, and looks as before once they leave.
TEST_F(Fader5EngineTest, TheSampleViewReachedByTabShowsTheFocus) {
    Fader5& w = openWithSelected("<P>Item</P>");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QWidget* view = w.WebBrowser1->widget();
    const QRect area(view->mapTo(&w, QPoint()), view->size());
    const auto look = [&] { return w.grab(area).toImage(); };
    // The sample drawn and settled before it is compared.
    QImage unfocused;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage earlier = look();
            QTest::qWait(300);
            unfocused = look();
            return unfocused == earlier;
        },
        20000));

    const auto keysInView = [&] {
        const QWidget* keys = QApplication::focusWidget();
        return keys && (keys == view || view->isAncestorOf(keys));
    };
    w.Text1->setFocus();
    for (int tab = 0; tab < 100 && !keysInView(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(keysInView()) << "Tab does not reach the sample view";
    EXPECT_TRUE(look() != unfocused) << "the sample view shows no focus";
    QTest::mouseClick(w.Text1, Qt::LeftButton);
    EXPECT_TRUE(look() == unfocused) << "the focus still shows after it left";
}

}  // namespace
