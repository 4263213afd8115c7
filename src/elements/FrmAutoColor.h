#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ColorSet.h"
#include "platform/Form.h"

namespace elements {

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

    platform::ColorSet *setA, *setH;

    void Command1_Click();
    void Command2_Click();
    void Form_Unload(bool& cancel) override;
};

}  // namespace elements
