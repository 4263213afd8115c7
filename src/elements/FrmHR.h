#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "platform/SliderBox.h"

namespace elements {

// The horizontal rule dialog: width, size, line colour and alignment of one rule tag, shown in the
// sample after every change, copied or inserted at the caret. [HRpro] keeps the close box.
class FrmHR : public platform::Form {
    Q_OBJECT
  public:
    FrmHR();

    QGroupBox* Frame3;  // "Line Color"
    QLabel* FColor1;
    QScrollBar *RedG, *GreenG, *BlueG;
    platform::ColorSet* TrioG;
    QLabel* Label3;  // "Width:"
    QLineEdit* Text1;
    QScrollBar* HScroll1;
    QLabel* Label1;  // "Size:"
    QLineEdit* Text3;
    QScrollBar* HScroll2;
    QAbstractButton* Option5;  // Left
    QAbstractButton* Option4;  // Center
    QAbstractButton* Option3;  // Right
    QGroupBox* Frame7;         // "View Sample"
    platform::Browser* WebBrowser1;
    QPushButton* Command1;                       // "Copy"
    QPushButton* Command6;                       // "Add to Editor"
    QCheckBox* Check3;                           // close after insert
    QPushButton* Command7;                       // "Cancel"
    QString Text11 = QStringLiteral("#000000");  // the line colour's code
    QToolButton* Command9;                       // save the line colour as a preset
    QToolButton* Command10;                      // load a colour preset

    void Form_Load() override;
    void Command5_Click();  // the swatch's code into Text11
    void Command8_Click();  // the sample
    void Command1_Click();
    void Command6_Click();
    void Command7_Click();
    void Check3_Click();
    void Command9_Click();   // Save Colors
    void Command10_Click();  // Load Colors

    // The rule tag from the controls as they stand.
    QString ruleTag() const;

  private:
    void refreshCode();
    void refreshSample();
};

}  // namespace elements
