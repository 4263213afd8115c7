// The " Internet" tab on the real browser engine, against pages served on this machine only: a
// loopback server started here and files written by the test.
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <functional>

#include "editor/FrmHelp.h"
#include "editor/FrmWeb.h"
#include "platform/EngineBrowser.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using editor::FrmHelp;
using editor::FrmWeb;
using platform::Forms;

namespace {

// Answers GET requests on 127.0.0.1 with the pages it was given.
class LoopbackServer : public QObject {
  public:
    // The header lines go into the reply unchanged between the status line and Content-Length, so
    // each must end in CR LF.
    struct Page {
        QByteArray headers;  // extra header lines, each ending in CR LF
        QByteArray body;
    };

    LoopbackServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop takes
            // every one of them.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Using the socket as the context object ties the connection's life to the socket.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                // This deletes each socket once it has closed after its answer.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Port 0 lets the system choose a free port; url() reads the chosen port back, so start() must
    // have succeeded first.
    bool start() { return server_.listen(QHostAddress::LocalHost, 0); }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    // The key is matched against the request target exactly as sent, query included.
    void add(const QString& path, const Page& page) { pages_[path] = page; }

  private:
    void answer(QTcpSocket* socket) {
        // A request can arrive in several reads, so its bytes are gathered per socket until the
        // blank line that ends the headers.
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        // A request line such as "GET /one HTTP/1.1" splits into "GET", "/one" and "HTTP/1.1"; the
        // second part is the path. A line with no second part gives an empty path, which finds no
        // page and gets a 404.
        const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
        // The gathered bytes are dropped before replying, so no entry is left behind for this
        // socket.
        pending_.remove(socket);
        const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        QByteArray reply;
        if (pages_.contains(path)) {
            const Page& page = pages_[path];
            // Content-Length comes from the body size, for example 4096 for the zip. Connection:
            // close, together with the disconnect below, ends each exchange after one reply.
            reply = "HTTP/1.1 200 OK\r\n" + page.headers +
                    "Content-Length: " + QByteArray::number(page.body.size()) +
                    "\r\nConnection: close\r\n\r\n" + page.body;
        } else {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(reply);
        // disconnectFromHost waits for the data still being written before it closes the
        // connection.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, Page> pages_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

// The title is both the page title and its heading, and the tests wait on the view's title.
QByteArray htmlPage(const QByteArray& title, const QByteArray& body = {}) {
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + body +
           "</body></html>";
}

class InternetTabEngineTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        useEngineBrowsers();
        // A fatal failure here stops the test before its body runs, since the pages can only be
        // reached while the server is listening.
        ASSERT_TRUE(server.start());
        const QByteArray html = "Content-Type: text/html\r\n";
        server.add("/one", {html, htmlPage("Page one", "<a href='/two'>two</a>")});
        server.add("/two", {html, htmlPage("Page two")});
        // The attachment disposition makes the engine treat this reply as a download and not as a
        // page.
        server.add("/price-list.zip", {"Content-Type: application/zip\r\n"
                                       "Content-Disposition: attachment; filename=price-list.zip\r\n",
                                       QByteArray(4096, 'z')});
    }

    static platform::EngineBrowser* engine(platform::Browser* b) {
        return qobject_cast<platform::EngineBrowser*>(b);
    }

    // Lets events run until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()>& condition, int ms = 15000) {
        // qWaitFor runs events between checks and returns false when the time runs out.
        return QTest::qWaitFor(condition, ms);
    }
    static bool showsTitle(FrmWeb& w, const QString& title) {
        return waitFor([&] { return engine(w.WebBrowser2)->view()->title() == title; });
    }
    // The page with this title, loaded to the end at this address.
    bool showsServedPage(FrmWeb& w, const QString& title, const QString& path) {
        return waitFor([&] {
            // The address and the "Done" status are required as well as the title, so after Back
            // or Forward the check waits for the load to finish, not just for a matching title.
            return engine(w.WebBrowser2)->view()->title() == title &&
                   w.WebBrowser2->locationUrl() == server.url(path) && w.Label1->text() == "Done";
        });
    }
    static void go(FrmWeb& w, const QString& address) {
        w.Combo3->setEditText(address);
        w.Command14->click();
    }

    LoopbackServer server;
};

TEST_F(InternetTabEngineTest, GoBackAndForwardBrowseTheServedPages) {
    FrmWeb& w = web();
    w.Show();
    w.SSTab1->setTab(FrmWeb::TabInternet);

    // This keeps the highest value the bar shows during the load.
    int progressSeen = 0;
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, &w,
                     [&](int value) { progressSeen = qMax(progressSeen, value); });
    go(w, server.url("/one"));
    ASSERT_TRUE(showsServedPage(w, "Page one", "/one"));
    EXPECT_EQ(w.ProgressBar1->maximum(), 100);
    // The bar reached 100 out of 100, so it followed the load to its end.
    EXPECT_EQ(progressSeen, 100);  // the bar followed the load to its end

    go(w, server.url("/two"));
    ASSERT_TRUE(showsServedPage(w, "Page two", "/two"));

    w.Command17->click();  // Back
    EXPECT_TRUE(showsServedPage(w, "Page one", "/one"));
    w.munforward->trigger();  // View > Forward, on this tab
    EXPECT_TRUE(showsServedPage(w, "Page two", "/two"));

    // The address box stays as typed, and the list holds the two addresses.
    EXPECT_EQ(w.Combo3->currentText(), server.url("/two"));
    EXPECT_EQ(w.Combo3->count(), 2);

    // Back past the first page goes nowhere, without a message.
    w.Command17->click();
    ASSERT_TRUE(showsServedPage(w, "Page one", "/one"));
    w.Command17->click();
    w.Command17->click();
    processEvents();
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(InternetTabEngineTest, OpensAPageFileWrittenHere) {
    const QString path = scratchFile("listing.htm");
    writeBytes(path, htmlPage("Local listing"));
    FrmWeb& w = web();
    w.Show();
    w.SSTab1->setTab(FrmWeb::TabInternet);
    // The page file is opened through its file URL.
    go(w, QUrl::fromLocalFile(path).toString());
    EXPECT_TRUE(showsTitle(w, "Local listing"));
}

TEST_F(InternetTabEngineTest, TextSizeZoomsTheInternetPage) {
    FrmWeb& w = web();
    go(w, server.url("/one"));
    ASSERT_TRUE(showsTitle(w, "Page one"));
    w.mulargest->trigger();
    // Largest gives a factor of 1.4 and smallest gives 0.75 on both the Internet and design
    // browsers, while the preview stays at 1.0.
    EXPECT_DOUBLE_EQ(engine(w.WebBrowser2)->view()->zoomFactor(), 1.4);
    EXPECT_DOUBLE_EQ(engine(w.WebBrowser1)->view()->zoomFactor(), 1.4);
    EXPECT_DOUBLE_EQ(engine(w.WebBrowser3)->view()->zoomFactor(), 1.0);
    w.musmallest->trigger();
    EXPECT_DOUBLE_EQ(engine(w.WebBrowser2)->view()->zoomFactor(), 0.75);
}

TEST_F(InternetTabEngineTest, AnUnreachableAddressShowsTheEnginesPageWithoutAMessage) {
    // The port is taken and then released, so connecting to it finds nothing listening.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();  // nothing listens there any more

    FrmWeb& w = web();
    const QString address = QStringLiteral("http://127.0.0.1:%1/gone").arg(port);
    QString completed;
    QObject::connect(w.WebBrowser2, &platform::Browser::NavigateComplete, &w,
                     [&](const QString& url) { completed = url; });
    go(w, address);
    // NavigateComplete still fires with the address when the load fails, and no message box
    // appears.
    EXPECT_TRUE(waitFor([&] { return completed == address; }));
    EXPECT_EQ(w.Combo3->currentText(), address);
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(InternetTabEngineTest, DownloadsAreRefused) {
    FrmWeb& w = web();
    go(w, server.url("/one"));
    ASSERT_TRUE(showsTitle(w, "Page one"));

    QWebEngineProfile* profile = engine(w.WebBrowser2)->view()->page()->profile();
    const QDir downloads(profile->downloadPath());
    const QStringList before = downloads.entryList(QDir::Files);
    QList<QWebEngineDownloadRequest::DownloadState> states;
    bool requested = false;
    // Connected after the program's own handler, so it sees what became of the request.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, &w,
                     [&](QWebEngineDownloadRequest* download) {
                         requested = true;
                         // This records the state the download is in when the request reaches this
                         // handler.
                         states << download->state();
                     });
    go(w, server.url("/price-list.zip"));
    ASSERT_TRUE(waitFor([&] { return requested; }));
    // Running events lets any action on the request finish before the checks.
    processEvents();
    EXPECT_EQ(states,
              QList<QWebEngineDownloadRequest::DownloadState>{QWebEngineDownloadRequest::DownloadCancelled});
    // No file was added to the download folder.
    EXPECT_EQ(downloads.entryList(QDir::Files), before);
    EXPECT_EQ(engine(w.WebBrowser2)->view()->title(), "Page one");  // the page stays
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(InternetTabEngineTest, HelpWindowShowsThePageBesideTheProgram) {
    // Help0.htm is written into the program folder, where the help window looks for it.
    writeBytes(programFile("Help0.htm"), htmlPage("Help here"));
    web().munhelp->trigger();
    FrmHelp* help = Forms::find<FrmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(waitFor([&] { return engine(help->WebBrowser1)->view()->title() == "Help here"; }));

    // No licence page there: the engine's own error page, and no message of ours.
    web().mulicense->trigger();
    // The licence page reuses the help window that is already open, with a new caption.
    EXPECT_EQ(help->caption(), "License");
    EXPECT_TRUE(waitFor([&] { return help->WebBrowser1->locationUrl().endsWith("License.htm"); }));
    EXPECT_TRUE(ui.shown().empty());
}

}  // namespace
