/*
 * Keeps controls that lie outside their window's visible area away from the keyboard. seenInWindow
 * clips a control's rectangle by each ancestor up to the window. UnseenOutOfRound takes tab focus
 * from unseen controls for its lifetime and hands it back afterwards. The application-wide filter
 * swallows access-key events aimed at such controls.
 */
#include "platform/UnseenControls.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace platform {

bool seenInWindow(const QWidget* control) {
    const QWidget* window = control->window();
    QRect r = control->rect();
    // The rectangle is moved into each parent's coordinates and cut by that parent's rectangle.
    // Example: a 100-pixel control at x = -200 maps to -200..-100, which the parent cuts to
    // nothing, so it is unseen.
    for (const QWidget* p = control; p != window; p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        r = r.translated(p->pos()) & parent->rect();
        if (r.isEmpty()) return false;
    }
    return !r.isEmpty();
}

UnseenOutOfRound::UnseenOutOfRound(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control that hands its focus on is judged by the one it hands it to.
        if (w->window() != window || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(window) || seenInWindow(w))
            continue;
        setAside_.append({w, w->focusPolicy()});
        w->setFocusPolicy(Qt::NoFocus);
    }
}

// A QPointer turns null when its control was deleted meanwhile, so only live controls get their
// policy back.
UnseenOutOfRound::~UnseenOutOfRound() {
    for (const auto& [w, policy] : setAside_)
        if (w) w->setFocusPolicy(policy);
}

namespace {

class UnseenAccessKeysRule : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut || !watched->isWidgetType()) return false;
        auto* control = static_cast<QWidget*>(watched);
        // A caption's access key goes to the control it names.
        if (auto* caption = qobject_cast<QLabel*>(control); caption && caption->buddy())
            control = caption->buddy();
        // Returning true consumes the Shortcut event, so the key does nothing for an unseen
        // target.
        return !seenInWindow(control);
    }
};

}  // namespace

void installUnseenAccessKeysRule() {
    static UnseenAccessKeysRule* rule = nullptr;
    // The static pointer keeps it to one filter, and qApp owns it as parent; without a running
    // application nothing is installed.
    if (rule || !qApp) return;
    rule = new UnseenAccessKeysRule(qApp);
    qApp->installEventFilter(rule);
}

}  // namespace platform
