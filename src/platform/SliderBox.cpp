/*
 * Binds a text box to a scroll bar so the box shows the bar's value and unit after each change;
 * framed builds both inside a new frame and records it so exposeAs can hand out all three
 * controls.
 */
#include "platform/SliderBox.h"

#include "platform/Controls.h"
#include "platform/Events.h"

namespace platform {

SliderBox::SliderBox(QLineEdit* box, QScrollBar* slider, const QString& unit, QObject* owner)
    : QObject(owner), box_(box), slider_(slider), unit_(unit) {
    events::onSliderChange(slider_, this, [this] {
        // A value of 50 with unit "%" writes "50%", and the box holds it before changed() is
        // emitted.
        box_->setText(QString::number(slider_->value()) + unit_);
        emit changed();
    });
}

SliderBox* SliderBox::framed(QWidget* parent, const QString& caption, int left, int top, const QString& text,
                             const QString& unit, QObject* owner) {
    QGroupBox* frame = controls::frame(parent, caption, left, top, 735, 735);
    QLineEdit* box = controls::greyGround(controls::textBox(frame, 120, 240, 495, 285, text));
    QScrollBar* slider = controls::hScrollBar(frame, 120, 480, 495, 135, 0, 32767);
    auto* set = new SliderBox(box, slider, unit, owner);
    set->frame_ = frame;
    return set;
}

void SliderBox::exposeAs(QGroupBox*& frame, QLineEdit*& box, QScrollBar*& slider) const {
    frame = frame_;
    box = box_;
    slider = slider_;
}

}  // namespace platform
