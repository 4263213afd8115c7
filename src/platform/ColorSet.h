#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>

#include "platform/ColorSliderTrio.h"
#include "shared/SharedRoutines.h"

namespace platform {

// Where a colour set's controls sit in their container, in twips: the swatch's box, then the three
// sliders one under the other, red first.
struct ColorSetPlace {
    int swatchLeft, swatchTop, swatchWidth, swatchHeight;
    int sliderLeft, sliderTop, sliderWidth;
    int sliderHeight = 135;
    int sliderStep = 120;  // from one slider's top to the next one's

    // The colour frame most dialogs draw (1215 x 1095 twips): the swatch above, the sliders beneath.
    static ColorSetPlace inFrame() { return {240, 240, 735, 375, 120, 600, 975}; }
};

// A colour set: a swatch and the red, green and blue sliders that mix its colour, built in one call.
// The swatch shows a colour and keeps the stored value it was given beside it (see setSwatchValue).
// The signals are the slider trio's: changed() on every Change and Scroll, dragged() on a Scroll only,
// picked() after a choice in the swatch's colour dialog.
class ColorSet : public ColorSliderTrio {
    Q_OBJECT
  public:
    // Creates the swatch, then the red, green and blue sliders, as children of the container.
    ColorSet(QWidget* container, const ColorSetPlace& place, QObject* owner);

    // A set in a captioned frame of its own (1215 x 1095 twips) at left, top of the parent.
    static ColorSet* framed(QWidget* parent, const QString& caption, int left, int top, QObject* owner);

    // Hands the controls to the members a window names them by.
    void exposeAs(QLabel*& swatch, QScrollBar*& red, QScrollBar*& green, QScrollBar*& blue) const;
    void exposeAs(QGroupBox*& frame, QLabel*& swatch, QScrollBar*& red, QScrollBar*& green,
                  QScrollBar*& blue) const;
    // The frame of a framed set; none for a set placed in a container of the window's.
    QGroupBox* frame() const { return frame_; }

    // The colour the swatch shows: what the codes and the HTML are made from.
    QColor color() const { return swatchColor(swatch()); }
    // Shows a plain colour on the swatch (the sliders stay); the stored value becomes that colour's.
    void setColor(const QColor& color) { setSwatchColor(swatch(), color); }
    // The value to store: system or plain, as it was given, or the shown colour's.
    ColorValue value() const { return swatchValue(swatch()); }
    // Shows a stored value on the swatch (the sliders stay) and keeps the value as it was given.
    void setValue(ColorValue value) { setSwatchValue(swatch(), value); }
    // Shows a plain colour on the swatch, then sets the sliders to it (each one's Change runs).
    void setColorAndSliders(const QColor& color);
    // The HTML colour code of the shown colour.
    QString hexCode() const { return swatchHexCode(swatch()); }
    // The refresh step: the shown colour's code into a code box.
    void refreshCode(QLineEdit* codeBox) const { refreshHexText(swatch(), codeBox); }
    // The three sliders enabled or not; the swatch stays as it is.
    void setSlidersEnabled(bool enabled);
    // The swatch and the three sliders enabled or not; a framed set's frame stays as it is.
    void setEnabled(bool enabled);

  private:
    struct Controls {
        QLabel* swatch;
        QScrollBar *red, *green, *blue;
    };
    static Controls build(QWidget* container, const ColorSetPlace& place);
    ColorSet(const Controls& controls, QObject* owner);

    QGroupBox* frame_ = nullptr;
};

}  // namespace platform
