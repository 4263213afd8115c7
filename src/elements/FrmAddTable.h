#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "shared/SharedRoutines.h"

namespace elements {

// The quick table dialog: rows and columns picked on a 5 x 5 grid or typed, alignment, border,
// colours, spacing and padding; "Create" puts an empty table at the caret and closes.
class FrmAddTable : public platform::Form {
    Q_OBJECT
  public:
    FrmAddTable();

    QGroupBox* Frame1;
    std::array<QLabel*, 26> Picture{};  // Picture[1] to Picture[25], row by row
    QLabel* Label1;                     // "Rows:"
    QLineEdit* txtRows;
    QLabel* Label2;  // "Column:"
    QLineEdit* txtColls;
    QRadioButton *Option1, *Option2, *Option3;  // left, center, right
    QGroupBox* Frame2;                          // "Borde Color"
    QLabel* BColor1;
    QScrollBar *RedA, *GreenA, *BlueA;
    platform::ColorSet* TrioA;
    QGroupBox* Frame5;  // "BG Color"
    QLabel* TbColor1;
    QScrollBar *RedH, *GreenH, *BlueH;
    platform::ColorSet* TrioH;
    QLabel* Label7;  // "Border:"
    QLineEdit* Combo2;
    QScrollBar* HScroll1;
    QLabel* Label8;  // "Cellspacing:"
    QLineEdit* Combo4;
    QScrollBar* HScroll3;
    QLabel* Label9;  // "Cellpadding:"
    QLineEdit* Combo3;
    QScrollBar* HScroll2;
    QPushButton* Command1;  // "Create"
    QPushButton* Command2;  // "Cancel"
    // Per colour set a blank, its fade markup and its colour code.
    QString Text5 = QStringLiteral(" "), Text3, Text4 = QStringLiteral("FFFFFF");     // border
    QString Text12 = QStringLiteral(" "), Text14, Text13 = QStringLiteral("FFFFFF");  // background

    void Form_Load() override;
    void CleanUp();
    void Picture_Click(int number);  // Picture1_Click to Picture25_Click
    void Command6_Click();           // border colour code
    void Command11_Click();          // background colour code
    void Command1_Click();
    void Command2_Click();

    // A grid cell's colour: pure blue at first, system colour 9 outside the chosen block and 13 in it.
    ColorValue gridColor(int number) const { return gridColors_[number]; }

  private:
    void refreshBorderCode();
    void refreshBackgroundCode();
    void setGridColor(int number, ColorValue color);
    std::array<ColorValue, 26> gridColors_{};
};

}  // namespace elements
