#include "Events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace platform::events {

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
    else if (!key->text().isEmpty())
        code = key->text().at(0).unicode();
    if (code == 0) return false;
    handler_(code);
    return code == 0;  // swallowed
}

bool KeyUpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    QPointer<QObject> alive(watched);
    watched->event(event);  // the control first
    if (alive) {
        const Qt::KeyboardModifiers m = key->modifiers();
        handler_(key->key(), (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                 (m & Qt::AltModifier ? 4 : 0));
    }
    return true;
}

bool MouseUpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const MouseArgs args = mouseArgs(mouse);
    QPointer<QObject> alive(watched);
    watched->event(event);  // the control takes the release first (a check toggles)
    if (alive) handler_(args);
    return true;
}

}  // namespace platform::events
