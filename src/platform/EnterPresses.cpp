/*
 * An event filter owned by the button turns an unmodified Return or keypad Enter press into one
 * click of a non-checkable button and swallows it; every other key reaches the button.
 */
#include "platform/EnterPresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace platform::controls {

namespace {
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad flag alone still counts as unmodified, because keypad Enter carries it.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        if (button->isCheckable()) return false;
        // A held key presses once, as Space does.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};
}  // namespace

void pressedByEnter(QAbstractButton* button) { button->installEventFilter(new EnterPresses(button)); }

}  // namespace platform::controls
