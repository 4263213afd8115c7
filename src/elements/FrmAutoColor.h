#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "platform/ColorSet.h"
#include "platform/Form.h"

namespace elements {

// The two colours the window hands back at OK: the first for rows 0, 2, 4 ..., the second for the others.
struct TwoColors {
    QColor first;
    QColor second;
};

// Chooses the two colours the table designer paints its rows with, alternately.
class FrmAutoColor : public platform::Form {
    Q_OBJECT
  public:
    FrmAutoColor();

    QGroupBox* Frame1;  // first colour
    QLabel* BColor1;
    QScrollBar *RedA, *GreenA, *BlueA;
    QGroupBox* Frame5;  // second colour
    QLabel* TbColor1;
    QScrollBar *RedH, *GreenH, *BlueH;
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Cancel

    platform::ColorSet *TrioA, *TrioH;

    using Accepted = std::function<void(const TwoColors&)>;
    using Closed = std::function<void()>;
    // Shows the window for the one who opens it: OK hands it the two colours, and closing the
    // window (Cancel or the close box) tells it so.
    void showFor(Accepted accepted, Closed closed);
    TwoColors colors() const;
    // Both swatches and their sliders.
    void setColors(const TwoColors& colors);

    void Command1_Click();
    void Command2_Click();
    void Form_Unload(bool& cancel) override;

  private:
    Accepted accepted_;
    Closed closed_;
};

}  // namespace elements
