#include "platform/OpeningWindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

class OpeningWindowKeys : public QObject {
  public:
    explicit OpeningWindowKeys(QObject* parent) : QObject(parent) {}

    void open(QWidget* window) {
        opening_ = window;
        handedPresses_.clear();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!opening_) return false;
        switch (event->type()) {
            case QEvent::WindowActivate:
            case QEvent::Hide:
                if (watched == opening_) opening_ = nullptr;
                return false;
            case QEvent::MouseButtonPress:
            case QEvent::NonClientAreaMouseButtonPress:
                opening_ = nullptr;
                return false;
            case QEvent::ShortcutOverride:
                return overriddenBehind(watched, event);
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return handedOver(watched, static_cast<QKeyEvent*>(event));
            default:
                return false;
        }
    }

  private:
    // The shortcut map asks the focus of the window that has the keyboard before it runs a shortcut
    // there: taken here, no shortcut of the window behind runs, and the key comes as a key.
    bool overriddenBehind(QObject* watched, QEvent* event) const {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() == opening_ || opening_->isActiveWindow()) return false;
        if (widget->window()->windowType() == Qt::Popup) return false;  // a list's Enter takes its item
        event->accept();
        return true;
    }

    // A key from the display comes to the native window that has the keyboard before its widgets
    // see it; keys sent to a widget directly are left alone.
    bool handedOver(QObject* watched, QKeyEvent* key) {
        auto* from = qobject_cast<QWindow*>(watched);
        QWindow* to = opening_->windowHandle();
        if (!from || !to || from == to) return false;
        // An open list or menu holds the keys wherever it stands: the seller opened it to use it.
        if (from->type() == Qt::Popup) return false;
        if (opening_->isActiveWindow()) {
            opening_ = nullptr;
            return false;
        }
        // A release whose press went to the window behind (the Enter that opened this window)
        // stays there: only whole keys are handed over.
        const bool press = key->type() == QEvent::KeyPress;
        if (!press && !handedPresses_.remove(key->nativeScanCode())) return false;
        if (press) handedPresses_.insert(key->nativeScanCode());
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                       key->count());
        QCoreApplication::sendEvent(to, &copy);
        return true;
    }

    QPointer<QWidget> opening_;
    QSet<quint32> handedPresses_;
};

OpeningWindowKeys& rule() {
    static auto* keys = [] {
        auto* made = new OpeningWindowKeys(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    return *keys;
}

}  // namespace

void handKeysToOpeningWindow(QWidget* window) {
    if (window && !window->isActiveWindow()) rule().open(window);
}

}  // namespace platform
