// The program as the seller starts it, on an X display under a window manager: its main window
// comes without the browser engine or a GL driver in the program. Both cost the seller start-up
// time and tens of megabytes, and only a browser the seller asks for needs the engine.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "support/XDisplay.h"

namespace x11 = testing_support::x11;

namespace {

QString windowName(WId window) {
    xcb_connection_t* c = x11::connection();
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c,
                               xcb_get_property(c, false, xcb_window_t(window), x11::atom("_NET_WM_NAME"),
                                                x11::atom("UTF8_STRING"), 0, 256),
                               nullptr);
    QString name;
    if (reply)
        name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    free(reply);
    return name;
}

// Whether the window manager holds a window of the process with that caption.
bool windowShown(qint64 pid, const QString& caption) {
    for (WId window : x11::stackingOrder()) {
        const QList<quint32> owner = x11::property(window, x11::atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        if (!owner.isEmpty() && owner.first() == pid && windowName(window).startsWith(caption)) return true;
    }
    return false;
}

// The files mapped into the process that belong to the engine or to a GL driver.
QStringList engineAndGlIn(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return {"(the process's maps could not be read)"};
    static const QRegularExpression heavy(
        "gavelry-engine\\.so|libQt6WebEngine|libQt6Quick\\.|_dri\\.so|libGLX_mesa|libEGL_mesa|libgallium");
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line).section(' ', -1);
        if (file.contains(heavy) && !found.contains(file)) found << file;
    }
    return found;
}

TEST(ProgramStartTest, TheMainWindowComesWithoutTheEngineOrAGlDriver) {
    ASSERT_TRUE(x11::onX()) << "runs on an X display (see tests/support/on-x11-display)";
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(GAVELRY_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(x11::eventually([&] { return windowShown(program.processId(), "Untitled - Gavelry"); }))
        << "the main window did not come";
    // The seller looks at the window a moment before asking for anything.
    QTest::qWait(1000);
    EXPECT_EQ(engineAndGlIn(program.processId()).join('\n').toStdString(), "");
    program.terminate();
    program.waitForFinished();
}

}  // namespace
