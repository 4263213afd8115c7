/*
 * Control events are built from event filters: each handler is wrapped in a FunctionFilter
 * parented to the control, so the filter goes when the control does. Key presses become character
 * codes that the handler may zero to swallow the key. For key and mouse releases, afterTheControl
 * lets the control act first and only then calls the handler. Mouse presses run the handler and
 * pass the press on. An editable combo box gets its typed text matched to an entry on Enter or on
 * leaving it, before Qt handles that.
 */
#include "platform/Events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace platform::events {

namespace {

// An event filter made of a function: true swallows the event.
class FunctionFilter : public QObject {
  public:
    using Filter = std::function<bool(QObject* watched, QEvent* event)>;
    FunctionFilter(QObject* parent, Filter filter) : QObject(parent), filter_(std::move(filter)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return filter_(watched, event); }

  private:
    Filter filter_;
};

void install(QWidget* control, FunctionFilter::Filter filter) {
    control->installEventFilter(new FunctionFilter(control, std::move(filter)));
}

// Each modifier takes its own bit, so Ctrl+Shift gives 1|2 = 3; Meta counts for nothing.
int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Lets the control take the event first, then runs the step (unless the control went away).
bool afterTheControl(QObject* watched, QEvent* event, const std::function<void()>& step) {
    // The control may delete itself while handling the event; the QPointer is null then, and the
    // step is skipped.
    QPointer<QObject> alive(watched);
    watched->event(event);
    if (alive) step();
    // True keeps Qt from delivering the event to the control a second time.
    return true;
}

bool endsTyping(const QEvent* event) {
    if (event->type() == QEvent::FocusOut) return true;
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void makeTextCurrent(QComboBox* combo) {
    const QLineEdit* edit = combo->lineEdit();
    if (!edit) return;
    const QString text = edit->text();
    // Empty text, or text that already names the current entry, leaves the index as it is.
    if (text.isEmpty() || combo->itemText(combo->currentIndex()) == text) return;
    // Only an exact, case-sensitive match counts; with none (row -1) nothing changes.
    const int row = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row < 0) return;
    // The text already reads so: only the current entry changes, quietly.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(row);
}

void keepTypingFromPicking(QComboBox* combo) {
    // Qt matches case-insensitively where a completer says so; the boxes complete nothing.
    combo->setCompleter(nullptr);
    const auto settle = [combo](QObject*, QEvent* event) {
        if (endsTyping(event)) makeTextCurrent(combo);
        // Never swallows: the box still takes Enter or the focus loss, now with nothing new to
        // report.
        return false;
    };
    // The box hands its keys and focus changes on to its line edit; events sent to the line edit
    // itself come there directly.
    install(combo, settle);
    if (QLineEdit* edit = combo->lineEdit()) install(edit, settle);
}

void onKeyPress(QWidget* control, std::function<void(int& keyAscii)> handler) {
    install(control, [handler = std::move(handler)](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter gives 13 whatever its text; other keys give their first UTF-16 unit; keys without
        // text give 0.
        int code = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = 13;
        else if (!key->text().isEmpty())
            code = key->text().at(0).unicode();
        // A key without a code never reaches the handler and goes on to the control untouched.
        if (code == 0) return false;
        handler(code);
        // The key is swallowed only if the handler set the code to 0; any other value lets the
        // control have it.
        return code == 0;  // swallowed
    });
}

void onKeyUp(QWidget* control, std::function<void(int keyCode, int shift)> handler) {
    install(control, [handler = std::move(handler)](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are skipped, so a held key reports a single KeyUp.
        if (key->isAutoRepeat()) return false;
        const int code = key->key();
        const int shift = shiftState(key->modifiers());
        return afterTheControl(watched, event, [&] { handler(code, shift); });
    });
}

void onMouseDown(QWidget* control, std::function<void(const MouseArgs&)> handler) {
    install(control, [control, handler = std::move(handler)](QObject*, QEvent* event) {
        // A filter still sees events on a disabled control; takesMouse keeps the handler from
        // running there, and returning false lets the control take the press afterwards.
        if (event->type() == QEvent::MouseButtonPress && takesMouse(control))
            handler(mouseArgs(static_cast<QMouseEvent*>(event)));
        return false;
    });
}

void onMouseUp(QWidget* control, std::function<void(const MouseArgs&)> handler) {
    install(control, [control, handler = std::move(handler)](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease || !takesMouse(control)) return false;
        // The arguments are read before the control handles the release.
        const MouseArgs args = mouseArgs(static_cast<QMouseEvent*>(event));
        return afterTheControl(watched, event, [&] { handler(args); });
    });
}

}  // namespace platform::events
