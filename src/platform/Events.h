#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "platform/ListBox.h"

// How the windows' control events map onto Qt signals. Every window wires its controls through
// these, so that each rule stands in one place.
namespace platform::events {

// A button's Click (a command or picture button; pressing it from code is a direct call of the
// handler). For check boxes and option buttons use onCheckClick / onOptionClick.
template <class Handler>
void onClick(QAbstractButton* button, QObject* context, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, context, [handler](bool) { handler(); });
}

// A menu entry's Click.
template <class Handler>
void onClick(QAction* action, QObject* context, Handler handler) {
    QObject::connect(action, &QAction::triggered, context, [handler](bool) { handler(); });
}

// A text box's Change: every change of its text, by the user or by code.
template <class Handler>
void onTextChange(QLineEdit* box, QObject* context, Handler handler) {
    QObject::connect(box, &QLineEdit::textChanged, context, [handler](const QString&) { handler(); });
}
template <class Handler>
void onTextChange(QTextEdit* box, QObject* context, Handler handler) {
    QObject::connect(box, &QTextEdit::textChanged, context, [handler] { handler(); });
}

// A list box's Click: the row it shows selected changed, by the user or by code (not to "none").
template <class Handler>
void onListClick(platform::ListBox* list, QObject* context, Handler handler) {
    QObject::connect(list, &platform::ListBox::rowPicked, context, [handler](int) { handler(); });
}

// A list box's MouseDown (before the list takes the press) and MouseUp (after it took the release).
template <class Handler>
void onListMouseDown(platform::ListBox* list, QObject* context, Handler handler) {
    QObject::connect(list, &platform::ListBox::mouseDown, context, handler);
}
template <class Handler>
void onListMouseUp(platform::ListBox* list, QObject* context, Handler handler) {
    QObject::connect(list, &platform::ListBox::mouseUp, context, handler);
}

// A check box's Click (also a graphical check button: a checkable tool button): runs on every
// change of its value, by the user or by code; setting the value it already has runs nothing.
template <class Handler>
void onCheckClick(QAbstractButton* box, QObject* context, Handler handler) {
    QObject::connect(box, &QAbstractButton::toggled, context, [handler](bool) { handler(); });
}

// An option button's Click (also a graphical option button: a checkable tool button in a group):
// runs when it becomes the selected one, by the user or by code.
template <class Handler>
void onOptionClick(QAbstractButton* option, QObject* context, Handler handler) {
    QObject::connect(option, &QAbstractButton::toggled, context, [handler](bool on) {
        if (on) handler();
    });
}

// A slider's Change: arrow, track, keyboard, end of a drag, or a value set from code.
template <class Handler>
void onSliderChange(QScrollBar* slider, QObject* context, Handler handler) {
    slider->setTracking(false);
    QObject::connect(slider, &QScrollBar::valueChanged, context, [handler](int) { handler(); });
}

// A slider's Scroll: while the thumb is dragged (read sliderPosition(), value() is stale).
template <class Handler>
void onSliderScroll(QScrollBar* slider, QObject* context, Handler handler) {
    QObject::connect(slider, &QScrollBar::sliderMoved, context, [handler](int) { handler(); });
}

// Makes the entry that an editable combo box's text names its current entry, quietly (no Click runs,
// the text stays as it is). When typing ends on a text that names an entry other than the current
// one, Qt makes that entry current and reports it as activated: made current beforehand, Qt has
// nothing to report.
void makeTextCurrent(QComboBox* combo);

// Keeps the end of typing in an editable combo box (Enter, leaving the box) from counting as a
// pick, also when the typed text is one of the list's entries.
void keepTypingFromPicking(QComboBox* combo);

// A combo box's Click: a pick from its open list or by the arrow keys; never the end of typing.
template <class Handler>
void onComboClick(QComboBox* combo, QObject* context, Handler handler) {
    keepTypingFromPicking(combo);
    QObject::connect(combo, &QComboBox::activated, context, [handler](int) { handler(); });
}

// A combo box's Change: typing in its text.
template <class Handler>
void onComboChange(QComboBox* combo, QObject* context, Handler handler) {
    combo->setCompleter(nullptr);
    QObject::connect(combo, &QComboBox::editTextChanged, context, [handler](const QString&) { handler(); });
}

}  // namespace platform::events

namespace platform::events {

// Whether a control's mouse steps may run: a control that is not enabled, itself or through the
// frame or window around it, gets no mouse events (Qt's event filters still see them).
inline bool takesMouse(const QWidget* control) { return control->isEnabled(); }

// A control's KeyPress: the handler gets the character code and may set it to 0 to swallow the
// key (it then neither beeps nor reaches the control). Keys without a character (arrows, F-keys)
// do not raise it; Enter gives 13.
void onKeyPress(QWidget* control, std::function<void(int& keyAscii)> handler);

// A control's KeyUp: the key code (Qt's) and the shift state (1 Shift, 2 Ctrl, 4 Alt), after the
// control has taken the release.
void onKeyUp(QWidget* control, std::function<void(int keyCode, int shift)> handler);

// A MouseDown on a control: runs before the control takes the press.
void onMouseDown(QWidget* control, std::function<void(const MouseArgs&)> handler);

// A MouseUp on a control (a graphical check or option button among them): runs after the control
// has taken the release, so a toggle the release causes has happened.
void onMouseUp(QWidget* control, std::function<void(const MouseArgs&)> handler);

}  // namespace platform::events
