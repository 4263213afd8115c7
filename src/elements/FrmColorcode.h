#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "shared/SharedRoutines.h"

namespace elements {

// The colour code dialog: a colour mixed on three sliders or picked in the colour dialog, its HTML
// code in an editable box, inserted at the caret. It hides after inserting and stays loaded.
class FrmColorcode : public platform::Form {
    Q_OBJECT
  public:
    FrmColorcode();

    QGroupBox* Frame1;  // "Color"
    QLabel* Hcolor2;
    QScrollBar *RedB, *GreenB, *BlueB;
    platform::ColorSet* TrioB;
    QToolButton* Picture1;  // the palette picture
    QLineEdit* Text3;       // the code to insert
    QPushButton* Command4;  // "Add to Editor"
    QPushButton* Command1;  // "Cancel"

    void Form_Load() override;
    void Command3_Click();  // the code of the swatch into Text3
    void Picture1_Click(int Index);
    void Command4_Click();
    void Command1_Click();
    static QString GetHexColor(ColorValue value);

  private:
    void refreshCode();
};

}  // namespace elements
