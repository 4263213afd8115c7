#include "platform/TypedKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

bool takesTypedText(const QWidget* widget) {
    return widget->isEnabled() && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

namespace {

class TypedKeysRule : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The box gets the key without its text: it still runs what the key is bound to, by the key
    // and its modifiers, but has nothing to insert.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty() ||
            !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (!box || !takesTypedText(box)) return false;
        QKeyEvent bare(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), QString(), key->isAutoRepeat(),
                       key->count(), key->device());
        QCoreApplication::sendEvent(box, &bare);
        // The bare key has gone the whole way (to the box's parents where the box left it).
        key->accept();
        return true;
    }
};

}  // namespace

void installTypedKeysRule() {
    static TypedKeysRule* rule = nullptr;
    if (rule || !qApp) return;
    rule = new TypedKeysRule(qApp);
    qApp->installEventFilter(rule);
}

}  // namespace platform
