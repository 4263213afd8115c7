/*
 * Lays out a colour set's swatch and its red, green and blue sliders from twip positions, then
 * hands them to the slider-trio base that ties them together. The delegating constructor lets the
 * controls exist before the base is built. Framed sets also remember their group box for exposeAs.
 */
#include "platform/ColorSet.h"

#include "platform/Controls.h"
#include "platform/Form.h"

namespace platform {

ColorSet::Controls ColorSet::build(QWidget* container, const ColorSetPlace& place) {
    Controls made{};
    made.swatch = createSwatch(container);
    made.swatch->setGeometry(tw(place.swatchLeft), tw(place.swatchTop), tw(place.swatchWidth),
                             tw(place.swatchHeight));
    // Each slider sits sliderStep below the last, so with inFrame() the tops are 600, 720 and 840
    // twips.
    int top = place.sliderTop;
    for (QScrollBar** slider : {&made.red, &made.green, &made.blue}) {
        *slider = createColorSlider(container);
        (*slider)->setGeometry(tw(place.sliderLeft), tw(top), tw(place.sliderWidth), tw(place.sliderHeight));
        top += place.sliderStep;
    }
    return made;
}

ColorSet::ColorSet(QWidget* container, const ColorSetPlace& place, QObject* owner)
    : ColorSet(build(container, place), owner) {}

ColorSet::ColorSet(const Controls& controls, QObject* owner)
    : ColorSliderTrio(controls.red, controls.green, controls.blue, controls.swatch, owner) {}

ColorSet* ColorSet::framed(QWidget* parent, const QString& caption, int left, int top, QObject* owner) {
    // The frame's size matches the room that ColorSetPlace::inFrame() lays out.
    QGroupBox* box = controls::frame(parent, caption, left, top, 1215, 1095);
    auto* set = new ColorSet(box, ColorSetPlace::inFrame(), owner);
    // Set after construction, so sets built by the public constructor keep frame_ null.
    set->frame_ = box;
    return set;
}

void ColorSet::exposeAs(QGroupBox*& frame, QLabel*& swatch, QScrollBar*& red, QScrollBar*& green,
                        QScrollBar*& blue) const {
    frame = frame_;
    exposeAs(swatch, red, green, blue);
}

void ColorSet::exposeAs(QLabel*& swatch, QScrollBar*& red, QScrollBar*& green, QScrollBar*& blue) const {
    swatch = this->swatch();
    red = this->red();
    green = this->green();
    blue = this->blue();
}

void ColorSet::setColorAndSliders(const QColor& color) {
    setColor(color);
    setSliders(color);
}

void ColorSet::setSlidersEnabled(bool enabled) {
    for (QScrollBar* slider : {red(), green(), blue()}) slider->setEnabled(enabled);
}

void ColorSet::setEnabled(bool enabled) {
    swatch()->setEnabled(enabled);
    setSlidersEnabled(enabled);
}

}  // namespace platform
