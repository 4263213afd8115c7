// The engine started as the program starts it: the application is made without shared GL
// contexts (asking for them there costs start-up time), and the first browser that needs the
// engine loads its module and sets the shared context up, without a warning on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "platform/DeferredEngineBrowser.h"

using platform::BrowserRole;
using platform::DeferredEngineBrowser;

namespace {

QStringList& warnings() {
    static QStringList said;
    return said;
}

// A headless display has no GL, which the engine's views say once; that is the display's.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("No suitable graphics backend found"))) return;
    if (type == QtWarningMsg || type == QtCriticalMsg) warnings() << message;
}

TEST(EngineStartTest, TheFirstBrowserStartsTheEngineWithoutAWarning) {
    DeferredEngineBrowser::setModuleFile(GAVELRY_ENGINE_MODULE);
    QWidget window;
    window.resize(400, 300);
    window.show();
    auto* browser = new DeferredEngineBrowser(BrowserRole::Preview, &window);
    browser->widget()->setGeometry(0, 0, 400, 300);

    qInstallMessageHandler(keepWarnings);
    browser->widget()->show();
    browser->writePage("<p>x</p>");
    const QString html = browser->DocumentHtml();
    qInstallMessageHandler(nullptr);

    ASSERT_TRUE(DeferredEngineBrowser::moduleLoaded());
    EXPECT_EQ(html, "<HEAD>\r\n</HEAD>\r\n<BODY><P>x</P></BODY>");
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

}  // namespace

// Its own start, unlike the other tests: no shared GL contexts before the application.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
