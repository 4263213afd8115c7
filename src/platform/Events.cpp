#include "Events.h"

#include <QKeyEvent>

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

}  // namespace platform::events
