/*
 * Sets an X window's WM_TRANSIENT_FOR property to its parent's X window directly through xcb. It
 * skips other platforms and windows that have no native handle yet.
 */
#include "platform/TransientHint.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

namespace platform {

void tellWindowManagerTransientFor(const QWindow& window, const QWindow& parent) {
    // Only there are native windows X windows (the headless platform answers to X too).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.handle() || !parent.handle()) return;
    const auto parentId = xcb_window_t(parent.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parentId);
    // Sends the property to the server now rather than leaving it buffered.
    xcb_flush(connection);
}

}  // namespace platform
