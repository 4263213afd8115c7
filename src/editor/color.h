#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ColorSet.h"
#include "platform/Form.h"

namespace editor {

// The source colours: four font colours (tags, attribute values, comments, plain text) and the
// background of the coloured source, each from three sliders. OK stores them in [Color] of web.ini;
// they take effect at the next Highlight.
class color : public platform::Form {
    Q_OBJECT
  public:
    color();

    QGroupBox* Frame2;  // "FontColor": sets A to D
    QLabel* Color1;
    QLabel* color2;
    QLabel* color3;
    QLabel* color4;
    QScrollBar *RedA, *GreenA, *BlueA;
    QScrollBar *RedB, *GreenB, *BlueB;
    QScrollBar *RedC, *GreenC, *BlueC;
    QScrollBar *RedD, *GreenD, *BlueD;
    QGroupBox* Frame1;  // "BackColor": set E
    QLabel* Color5;
    QScrollBar *RedE, *GreenE, *BlueE;
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Cancel

    // The five slider sets A to E.
    platform::ColorSet *TrioA, *TrioB, *TrioC, *TrioD, *TrioE;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

  private:
    platform::ColorSet* addSet(QWidget* frame, int left, QLabel*& swatch, QScrollBar*& red,
                               QScrollBar*& green, QScrollBar*& blue);
};

}  // namespace editor
