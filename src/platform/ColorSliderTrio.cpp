/*
 * Keeps a swatch label's shown colour in its palette's Window role, with an optional dynamic
 * property holding the stored colour value beside it. swatchValue can therefore hand back a system
 * colour unchanged, while swatchColor reads what is on screen. ColorSliderTrio ties three 0–255
 * sliders to one swatch. Each slider Change or Scroll repaints the swatch from the slider
 * positions, then emits changed(); a Scroll also emits dragged(). Once the picker is enabled, an
 * event filter on the swatch turns a left click into a colour dialog whose choice sets the swatch,
 * then the sliders.
 */
#include "platform/ColorSliderTrio.h"

#include <QMouseEvent>
#include <QProxyStyle>

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace platform {

namespace {
// The stored value a swatch was given; absent once it shows a plain colour.
constexpr char kStoredValue[] = "storedColorValue";

// A QLabel does not fill its background by default, so without auto-fill the Window colour set
// here would never show.
void paintSwatch(QLabel* swatch, const QColor& color) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
    swatch->setAutoFillBackground(true);
}
}  // namespace

void setSwatchColor(QLabel* swatch, const QColor& color) {
    paintSwatch(swatch, color);
    // An invalid QVariant removes the property, so swatchValue falls back to converting the shown
    // colour.
    swatch->setProperty(kStoredValue, QVariant());
}

void setSwatchValue(QLabel* swatch, ColorValue value) {
    paintSwatch(swatch, toQColor(value));
    // A negative (system) value is resolved against the application palette of the moment for
    // display, while the property keeps the negative value itself.
    swatch->setProperty(kStoredValue, QVariant::fromValue<ColorValue>(value));
}

QColor swatchColor(const QLabel* swatch) { return swatch->palette().color(QPalette::Window); }

ColorValue swatchValue(const QLabel* swatch) {
    const QVariant kept = swatch->property(kStoredValue);
    // After setSwatchValue(kButtonFace) this returns kButtonFace. After setSwatchColor(QColor(1,
    // 2, 3)) it returns 1 + 2*256 + 3*65536 = 197121.
    return kept.isValid() ? kept.value<ColorValue>() : toColorValue(swatchColor(swatch));
}

QLabel* createSwatch(QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    setSwatchColor(swatch, Qt::black);
    return swatch;
}

namespace {
// The colour sliders are short: a small thumb leaves its travel to the 256 values.
class ColorSliderStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // An 8-pixel minimum thumb; every other metric comes from the base style.
        if (metric == PM_ScrollBarSliderMin) return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Keys as on the system's own scroll bars (see ScrollBar).
class ColorSlider : public ScrollBar {
  public:
    explicit ColorSlider(QWidget* parent) : ScrollBar(Qt::Horizontal, parent) {}
};
}  // namespace

QString swatchHexCode(const QLabel* swatch) { return SwatchHexCode(toColorValue(swatchColor(swatch))); }

void refreshHexText(const QLabel* swatch, QLineEdit* codeBox) { codeBox->setText(swatchHexCode(swatch)); }

QScrollBar* createColorSlider(QWidget* parent) {
    auto* slider = new ColorSlider(parent);
    // Built on the first call and never deleted, so the one instance outlives every slider that
    // uses it.
    static ColorSliderStyle* const style = new ColorSliderStyle;  // shared by every colour slider
    slider->setStyle(style);
    // StrongFocus lets Tab and a click both give the slider focus, so ScrollBar's key mapping and
    // focus mark apply.
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setRange(0, 255);
    slider->setValue(0);
    slider->setSingleStep(1);
    // Page Up and Page Down move ten of the 256 steps.
    slider->setPageStep(10);
    return slider;
}

ColorSliderTrio::ColorSliderTrio(QScrollBar* red, QScrollBar* green, QScrollBar* blue, QLabel* swatch,
                                 QObject* parent)
    : QObject(parent), red_(red), green_(green), blue_(blue), swatch_(swatch) {
    for (QScrollBar* slider : {red_, green_, blue_}) {
        // Both connections go through sliderMoved; only the Scroll one passes true, so dragged()
        // fires only while the thumb is dragged.
        events::onSliderChange(slider, this, [this] { sliderMoved(false); });
        events::onSliderScroll(slider, this, [this] { sliderMoved(true); });
    }
}

QColor ColorSliderTrio::sliderColor() const {
    // The position, not the value: while a thumb is dragged only the position is current.
    return QColor(red_->sliderPosition(), green_->sliderPosition(), blue_->sliderPosition());
}

// The repaint comes before the signals, so receivers that read the swatch see the new colour.
// setSwatchColor also drops any stored system value.
void ColorSliderTrio::sliderMoved(bool dragging) {
    setSwatchColor(swatch_, sliderColor());
    emit changed();
    if (dragging) emit dragged();
}

// Red, green, then blue: a Change that runs between these calls sees a colour mixing new and old
// components.
void ColorSliderTrio::setSliders(const QColor& color) {
    red_->setValue(color.red());
    green_->setValue(color.green());
    blue_->setValue(color.blue());
}

void ColorSliderTrio::enableSwatchPicker() {
    // Guard so a second call does not install the filter twice.
    if (picker_) return;
    picker_ = true;
    swatch_->installEventFilter(this);
    swatch_->setCursor(Qt::PointingHandCursor);
}

bool ColorSliderTrio::eventFilter(QObject* watched, QEvent* event) {
    // A disabled swatch takes no clicks (the filter sees its mouse events all the same).
    if (watched == swatch_ && event->type() == QEvent::MouseButtonRelease && swatch_->isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the swatch, so pressing on it and releasing elsewhere opens
        // nothing.
        if (mouse->button() == Qt::LeftButton && swatch_->rect().contains(mouse->position().toPoint())) {
            // With no colour chosen nothing changes, but the click is still consumed.
            if (const auto chosen = Ui::get().chooseColor()) {
                setSwatchColor(swatch_, *chosen);
                // The sliders' Change handlers repaint the swatch again from their positions, so
                // changed() runs before picked().
                setSliders(*chosen);
                emit picked();
            }
            return true;
        }
    }
    // Every other event, and every event on other objects, goes on as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
