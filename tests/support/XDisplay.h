#pragma once

// What the X display and its window manager hold for the program's windows, read as the window
// manager reads it (for the tests labelled x11, which run on a display of their own; see
// on-x11-display). The toolkit's own record of a window may say otherwise.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace testing_support::x11 {

// What the window manager does comes in its own time, which a loaded machine stretches: how long a
// test waits for it before it fails.
constexpr int kWindowManagerMs = 20000;

// Whether the condition comes true within that time.
template <class Condition>
bool eventually(Condition condition) {
    return QTest::qWaitFor(condition, kWindowManagerMs);
}

inline xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

inline QString atomName(xcb_atom_t atom) {
    xcb_connection_t* c = connection();
    xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (!reply) return {};
    const QString name =
        QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    free(reply);
    return name;
}

// A property of 32-bit items (windows, atoms) of a native window; empty when it has none.
inline QList<quint32> property(WId window, xcb_atom_t name, xcb_atom_t type) {
    xcb_connection_t* c = connection();
    if (!c || !window) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, false, xcb_window_t(window), name, type, 0, 1024), nullptr);
    QList<quint32> items;
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
        items = QList<quint32>(values, values + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return items;
}

// The native window of a top-level window as the display knows it now (the widget's own record
// may name one the toolkit has since replaced).
inline WId nativeWindow(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->winId() : window.internalWinId();
}

// The native window the window manager reads as the window's transient parent; 0 when none.
inline WId transientFor(const QWidget& window) {
    const QList<quint32> parent =
        property(window.internalWinId(), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return parent.isEmpty() ? 0 : parent.first();
}

// The window manager's record of the window's state (_NET_WM_STATE), as the atoms' names.
inline QStringList windowManagerState(const QWidget& window) {
    QStringList names;
    for (quint32 state : property(nativeWindow(window), atom("_NET_WM_STATE"), XCB_ATOM_ATOM))
        names << atomName(state);
    return names;
}

inline bool maximisedOnDisplay(const QWidget& window) {
    const QStringList state = windowManagerState(window);
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// Where the window's client area is on the screen, and its size, as the display has it (the toolkit
// may learn of a move by the window manager late); empty when it has no native window.
inline QRect placeOnDisplay(const QWidget& window) {
    xcb_connection_t* c = connection();
    const auto id = xcb_window_t(window.internalWinId());
    if (!c || !id) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    QRect found;
    if (size && place) found = QRect(place->dst_x, place->dst_y, size->width, size->height);
    free(size);
    free(place);
    return found;
}

// The managed windows from the bottom of the stack to the top, as the window manager stacks them.
inline QList<WId> stackingOrder() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QList<WId> windows;
    for (quint32 w : property(root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW)) windows << w;
    return windows;
}

// Whether the keyboard focus is in the window (on it or on a native window inside it).
inline bool hasKeyboardFocus(const QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t w = focus ? focus->focus : xcb_window_t(XCB_NONE);
    free(focus);
    const xcb_window_t target = xcb_window_t(nativeWindow(window));
    while (w != XCB_NONE && w != target) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        const xcb_window_t parent =
            tree && tree->parent != tree->root ? tree->parent : xcb_window_t(XCB_NONE);
        free(tree);
        w = parent;
    }
    return w != XCB_NONE;
}

// Asks the window manager to give the window the keys, as when the user clicks it (a request the
// window manager takes from a pager or a click, not from the program's own activation).
inline void activateAsTheUser(const QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(nativeWindow(window));
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;  // source: the user's own request
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Whether the window manager stacks `upper` above `lower`, both managed.
inline bool stackedAbove(const QWidget& upper, const QWidget& lower) {
    const QList<WId> stack = stackingOrder();
    const qsizetype u = stack.indexOf(nativeWindow(upper)), l = stack.indexOf(nativeWindow(lower));
    return u >= 0 && l >= 0 && u > l;
}

// Whether the toolkit runs on an X display, as these tests need.
inline bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb") && connection(); }

}  // namespace testing_support::x11
