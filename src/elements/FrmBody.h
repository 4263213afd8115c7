#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "elements/BodyMarkup.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"

namespace elements {

// The page body colours dialog: one colour mixed on three sliders, taken by each attribute whose box
// is ticked; every ticked attribute is a tag of its own, inserted at the very start of the source.
class FrmBody : public platform::Form {
    Q_OBJECT
  public:
    FrmBody();

    QGroupBox* Frame3;  // "Color"
    QLabel* FColor1;
    QScrollBar *RedG, *GreenG, *BlueG;
    platform::ColorSet* TrioG;
    QLabel* Label1;
    QCheckBox* Check1;  // background: kept outside the visible area
    QCheckBox* Check2;  // text
    QCheckBox* Check4;  // links
    QCheckBox* Check5;  // active links
    QLabel* Picture1;   // the colours taken, as swatches
    QLabel* Picture2;
    QLabel* Picture5;
    QLabel* Picture6;
    QGroupBox* Frame1;  // "View Link Sample"
    QLabel* Lab;
    QPushButton* Command1;  // "Add to Editor"
    QPushButton* Command2;  // "Cancel"
    // The four tags taken and the mixed colour's code.
    QString Text1, Text2, Text4, Text5;
    QString Text8 = QStringLiteral("#000000");
    QToolButton* Command4;  // save the colours as a preset
    QToolButton* Command5;  // load a colour preset

    void Form_Load() override;
    void Command10_Click();  // the swatch's code into Text8
    void Command3_Click();   // the link sample takes the link colour
    void Check1_Click();
    void Check2_Click();
    void Check4_Click();
    void Check5_Click();
    void Lab_MouseDown();
    void Lab_MouseUp();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();  // Color Save
    void Command5_Click();  // Color Load

    // The colour a swatch shows.
    static QColor swatch(const QLabel* picture);
    QColor labColor() const;

  private:
    void refreshCode();
    void showLinkColour();
    void takeColour(QCheckBox* box, QLabel* picture, QString& tag, BodyColour row);
};

}  // namespace elements
