/*
 * Wraps QsciScintilla so that each input event that can change the text or selection is bracketed
 * by the host's beginInput and endInput. Key releases go to the host with a modifier mask, and
 * paste, Tab, middle-click paste and drops are handled here so their text goes in byte for byte.
 * The constructor installs the accessibility factory, rebinds the keys and finds the engine object
 * behind the direct pointer, then filters the engine's child timers. holdIdleWork and eventFilter
 * share holdIdle_, idleHeld_ and idleTimer_: while held, a timer tick is swallowed and remembered,
 * and releasing restarts the timer.
 */
#include "platform/SourceBoxEditor.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include "platform/SourceBoxAccessible.h"
#include "platform/SourceBoxKeys.h"

namespace platform {

using Sci = QsciScintillaBase;

SourceBoxEditor::SourceBoxEditor(Host& host, QWidget* parent) : QsciScintilla(parent), host_(host) {
    installSourceBoxAccessibility();
    bindTextBoxKeys(*this);
    // The engine is the object the direct pointer names; its idle timer is the one QTimer it
    // makes, on the first idle work.
    auto* engine =
        reinterpret_cast<QObject*>(static_cast<intptr_t>(SendScintilla(Sci::SCI_GETDIRECTPOINTER)));
    // The pointer is used only when its class name matches. Otherwise scintilla_ stays null, no
    // filter is installed, and holding idle work never stops a timer.
    if (engine && qstrcmp(engine->metaObject()->className(), "QsciScintillaQt") == 0) {
        scintilla_ = engine;
        scintilla_->installEventFilter(this);
        // A timer that already exists is filtered now; timers made later are caught through
        // ChildAdded in eventFilter.
        if (auto* timer = scintilla_->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            timer->installEventFilter(this);
    }
}

void SourceBoxEditor::holdIdleWork(bool hold) {
    holdIdle_ = hold;
    // Only a tick that was actually swallowed is replayed; releasing with nothing held does
    // nothing.
    if (!hold && idleHeld_ && idleTimer_) {
        idleHeld_ = false;
        idleTimer_->start(0);  // the engine still counts its idle work as running
    }
}

bool SourceBoxEditor::eventFilter(QObject* watched, QEvent* e) {
    // Events sent to the engine itself are watched only for new children, which get this filter,
    // and are never consumed.
    if (watched == scintilla_) {
        if (e->type() == QEvent::ChildAdded) static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
        return false;
    }
    // A QTimer's own Timer event is what makes it fire, so eating that event while held stops the
    // idle work. Stopping the timer keeps it from ticking again until holdIdleWork(false).
    if (e->type() == QEvent::Timer && holdIdle_) {
        if (auto* timer = qobject_cast<QTimer*>(watched)) {
            idleTimer_ = timer;
            idleTimer_->stop();
            idleHeld_ = true;
            return true;
        }
    }
    return false;
}

template <typename F>
bool SourceBoxEditor::wrap(QEvent* e, F&& base) {
    // Events that can change the text or selection are bracketed so the host reports them once,
    // after the base handler returns. Mouse moves and key releases can move the selection, for
    // example while drag-selecting, without opening a batch.
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
        case QEvent::ContextMenu: {
            host_.beginInput();
            const bool handled = base();
            host_.endInput();
            return handled;
        }
        case QEvent::MouseMove:
        case QEvent::KeyRelease: {
            const bool handled = base();
            host_.selectionMayHaveMoved();
            return handled;
        }
        default:
            return base();
    }
}

bool SourceBoxEditor::event(QEvent* e) {
    // Key events reach the widget and mouse events reach the viewport, so both entry points go
    // through wrap.
    return wrap(e, [&] { return QsciScintilla::event(e); });
}

bool SourceBoxEditor::viewportEvent(QEvent* e) {
    return wrap(e, [&] { return QsciScintilla::viewportEvent(e); });
}

void SourceBoxEditor::keyReleaseEvent(QKeyEvent* e) {
    QsciScintilla::keyReleaseEvent(e);
    // The release is always accepted. Auto-repeat releases are skipped, so a held key yields one
    // KeyUp; Ctrl+Shift gives a mask of 1 | 2 = 3.
    e->accept();
    if (e->isAutoRepeat()) return;
    const Qt::KeyboardModifiers m = e->modifiers();
    const int shift =
        (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    host_.keyUp(e->key(), shift);
}

void SourceBoxEditor::keyPressEvent(QKeyEvent* e) {
    // The paste shortcut goes to the host's exact paste, so the base class never inserts the
    // clipboard itself.
    if (e->matches(QKeySequence::Paste)) {
        host_.pasteExactly(QClipboard::Clipboard);
        e->accept();
        return;
    }
    // Tab types a tab in place of the selection, as any typed character does (the component
    // would indent the selected lines).
    if (e->key() == Qt::Key_Tab && !(e->modifiers() & ~Qt::KeypadModifier)) {
        if (!isReadOnly()) SendScintilla(Sci::SCI_REPLACESEL, 0ul, "\t");
        e->accept();
        return;
    }
    QsciScintilla::keyPressEvent(e);
}

void SourceBoxEditor::mousePressEvent(QMouseEvent* e) {
    // This applies only where the platform has a selection clipboard. The caret moves to the
    // clicked point first, so the paste lands there, and the base class never sees the press.
    if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        const QPoint at = e->position().toPoint();
        SendScintilla(Sci::SCI_GOTOPOS, SendScintilla(Sci::SCI_POSITIONFROMPOINT, at.x(), at.y()));
        host_.pasteExactly(QClipboard::Selection);
        return;
    }
    QsciScintilla::mousePressEvent(e);
}

// Drops insert exactly what was dragged; a drag inside the box moves the selection.
void SourceBoxEditor::dropEvent(QDropEvent* e) {
    QDragLeaveEvent leave;
    // Sending the leave first means the drop caret is also hidden on the early return below.
    QsciScintilla::dragLeaveEvent(&leave);  // hides the drop caret
    if (isReadOnly() || !canInsertFromMimeData(e->mimeData())) {
        e->ignore();
        return;
    }
    bool rectangular = false;
    const QByteArray text = fromMimeData(e->mimeData(), rectangular);
    const QPoint at = e->position().toPoint();
    long position = SendScintilla(Sci::SCI_POSITIONFROMPOINT, at.x(), at.y());
    // The drag started here when its source is this widget or its viewport; Ctrl turns that move
    // into a copy.
    const bool inside = e->source() == this || e->source() == viewport();
    const bool moving = inside && !(e->modifiers() & Qt::ControlModifier);
    const long from = SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long to = SendScintilla(Sci::SCI_GETSELECTIONEND);
    e->setDropAction(moving ? Qt::MoveAction : Qt::CopyAction);
    e->accept();
    if (moving && position >= from && position <= to) return;  // dropped onto itself
    // The delete and the insert form one undo step.
    SendScintilla(Sci::SCI_BEGINUNDOACTION);
    if (moving) {
        SendScintilla(Sci::SCI_DELETERANGE, from, to - from);
        // A target past the removed bytes shifts left by their count: moving [2, 5) to 9 deletes 3
        // bytes and inserts at 6.
        if (position > to) position -= to - from;
    }
    // An empty target at the drop point makes REPLACETARGET insert the bytes exactly as given; the
    // inserted text is then selected.
    SendScintilla(Sci::SCI_SETTARGETSTART, position);
    SendScintilla(Sci::SCI_SETTARGETEND, position);
    SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.constData());
    SendScintilla(Sci::SCI_SETSEL, position, position + text.size());
    SendScintilla(Sci::SCI_ENDUNDOACTION);
}

}  // namespace platform
