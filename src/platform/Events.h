#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

// How the windows' control events map onto Qt signals. Every window wires its controls through
// these, so that each rule stands in one place.
namespace platform::events {

// A check box's Click: runs on every change of its value, by the user or by code; setting the
// value it already has runs nothing.
template <class Handler>
void onCheckClick(QCheckBox* box, QObject* context, Handler handler) {
    QObject::connect(box, &QCheckBox::toggled, context, [handler](bool) { handler(); });
}

// An option button's Click: runs when it becomes the selected one, by the user or by code.
template <class Handler>
void onOptionClick(QRadioButton* option, QObject* context, Handler handler) {
    QObject::connect(option, &QRadioButton::toggled, context, [handler](bool on) {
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

// A combo box's Click: a pick from its list.
template <class Handler>
void onComboClick(QComboBox* combo, QObject* context, Handler handler) {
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

// A control's KeyPress: the handler gets the character code and may set it to 0 to swallow the
// key (it then neither beeps nor reaches the control). Keys without a character (arrows, F-keys)
// do not raise it; Enter gives 13.
class KeyPressFilter : public QObject {
public:
    using Handler = std::function<void(int& keyAscii)>;
    KeyPressFilter(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

template <class Handler>
void onKeyPress(QWidget* control, Handler handler) {
    control->installEventFilter(new KeyPressFilter(control, handler));
}

}  // namespace platform::events
