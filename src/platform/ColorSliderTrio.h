#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>

#include "shared/SharedRoutines.h"

namespace platform {

// A swatch label shows its colour as its background and keeps, beside it, the stored colour value it
// was given: a system colour shows as the desktop's colour of the moment but is stored back as the
// system colour, so a load and a save give a file back as it was.

// Shows a plain colour (a slider's, a colour dialog's); the stored value becomes that colour's.
void setSwatchColor(QLabel* swatch, const QColor& color);
// Shows a stored colour value (system or plain) and keeps the value as it was given.
void setSwatchValue(QLabel* swatch, ColorValue value);
// The colour the swatch shows: what the codes and the HTML are made from.
QColor swatchColor(const QLabel* swatch);
// The value to store: the one given to setSwatchValue, or the shown colour's since a plain colour.
ColorValue swatchValue(const QLabel* swatch);
// A swatch label as the colour windows draw it: a bordered box, black until it is given a colour.
QLabel* createSwatch(QWidget* parent);
// A dialog's refresh button step: writes the swatch's HTML colour code into its paired code box.
void refreshHexText(const QLabel* swatch, QLineEdit* codeBox);
// The HTML colour code of a swatch's colour, as the refresh step writes it.
QString swatchHexCode(const QLabel* swatch);
// A colour slider: horizontal, 0 to 255, starting at 0.
QScrollBar* createColorSlider(QWidget* parent);

// Three sliders, red, green and blue, and the swatch that shows their colour. The window owns the
// controls (named as it names them); the trio wires them: every Change and every Scroll of a slider
// repaints the swatch with the sliders' colour and then emits changed(), for the window to refresh
// what it derives from the colour.
class ColorSliderTrio : public QObject {
    Q_OBJECT
  public:
    ColorSliderTrio(QScrollBar* red, QScrollBar* green, QScrollBar* blue, QLabel* swatch, QObject* parent);

    QScrollBar* red() const { return red_; }
    QScrollBar* green() const { return green_; }
    QScrollBar* blue() const { return blue_; }
    QLabel* swatch() const { return swatch_; }

    // The sliders' colour; mid-drag it follows the thumb.
    QColor sliderColor() const;
    // Sets the three sliders from code, red first; each one's Change runs.
    void setSliders(const QColor& color);
    // A click on the swatch opens the colour dialog; a choice sets the swatch, then the sliders.
    void enableSwatchPicker();

  signals:
    // Every Change and every Scroll of a slider, after the swatch is repainted.
    void changed();
    // A Scroll only (the thumb is being dragged), after changed(): for the steps a window runs
    // while dragging and not on other changes.
    void dragged();
    // A colour chosen in the swatch's colour dialog has set the swatch and the sliders.
    void picked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sliderMoved(bool dragging);

    QScrollBar* red_;
    QScrollBar* green_;
    QScrollBar* blue_;
    QLabel* swatch_;
    bool picker_ = false;
};

}  // namespace platform
