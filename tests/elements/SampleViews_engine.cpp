// The picture and rule samples in the real browser engine: the fragment is written into the sample
// view, the picture comes from the typed web address, and the view stays on its blank page.
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "elements/FrmHR.h"
#include "elements/Pics.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using elements::FrmHR;
using elements::Pics;
using platform::Forms;

namespace {

// Records the paths asked of it on 127.0.0.1 and answers each with an empty 404.
class RecordingServer : public QObject {
  public:
    RecordingServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
                    if (first.size() > 1) paths << QString::fromLatin1(first[1]);
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool start() { return server_.listen(QHostAddress::LocalHost, 0); }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    QStringList paths;

  private:
    QTcpServer server_;
};

class SampleViewsEngineTest : public testing_support::WindowTest<> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        useEngineBrowsers();
    }
};

TEST_F(SampleViewsEngineTest, PictureSampleLoadsTheTypedAddress) {
    RecordingServer server;
    ASSERT_TRUE(server.start());
    web().Toolbar1->click(FrmWeb::ButtonPicture);
    Pics& d = Forms::get<Pics>();
    d.Text1->selectAll();
    QTest::keyClicks(d.Text1, server.url("/item1.jpg"));
    QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.paths.contains("/item1.jpg"); }, 15000));
    // The sample's document in the document-HTML form, whatever quoting the engine keeps.
    const QString html = d.WebBrowser1->DocumentHtml();
    EXPECT_TRUE(html.contains("<P align=center><IMG src=" + server.url("/item1.jpg") + " border=0></P>"))
        << html.toStdString();
    EXPECT_EQ(d.WebBrowser1->locationUrl(), "about:blank");
}

TEST_F(SampleViewsEngineTest, RuleSampleShowsTheTag) {
    web().Toolbar1->click(FrmWeb::ButtonRule);
    FrmHR& d = Forms::get<FrmHR>();
    d.RedG->setValue(255);
    const QString html = d.WebBrowser1->DocumentHtml();
    EXPECT_TRUE(html.contains("<HR", Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_TRUE(html.contains("#FF0000", Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_FALSE(d.WebBrowser1->designMode());
}

}  // namespace
