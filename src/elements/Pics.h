#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "elements/PictureMarkup.h"
#include "platform/Browser.h"
#include "platform/Form.h"

namespace elements {

// The picture dialog: one picture tag from an address, an optional size, a border and an optional
// aligned paragraph; shown in the sample, copied or inserted at the caret. [Picpro] keeps the close
// and paragraph boxes.
class Pics : public platform::Form {
    Q_OBJECT
  public:
    Pics();

    QLabel* Label1;  // "Enter the URL Address:"
    QLabel* Label5;  // "Press Enter to view sample"
    QLineEdit* Text1;
    QCheckBox* Check1;  // "Specify size:"
    QLabel* Label2;     // "Width:"
    QLineEdit* combo1;
    QScrollBar* HScroll2;
    QLabel* Label3;  // "Height:"
    QLineEdit* combo2;
    QScrollBar* HScroll3;
    QLabel* Label4;  // "Border:"
    QLineEdit* combo3;
    QScrollBar* HScroll1;
    QCheckBox* ChkP;           // "paragraph."
    QAbstractButton* Option1;  // left
    QAbstractButton* Option2;  // center
    QAbstractButton* Option3;  // right
    QGroupBox* Frame8;         // "View Sample"
    platform::Browser* WebBrowser1;
    QCheckBox* Check3;      // close after insert
    QPushButton* Command1;  // "Copy"
    QPushButton* Command4;  // "Add to Editor"
    QPushButton* Command5;  // "Cancel"
    QString Hlink;          // the link start tag Command6 made

    void Form_Load() override;
    void Text1_KeyPress(int& KeyAscii);
    void Check1_Click();
    void ChkP_Click();
    void Check3_Click();
    void Command2_Click();  // the sample
    void Command1_Click();  // Copy
    void Command4_Click();  // Add to Editor
    void Command5_Click();  // Cancel
    void Command6_Click();  // asks for a link address into Hlink

    // The dialog's choices as they stand.
    PictureTag pictureTag() const;

  private:
    void refreshSample();
    // The fragment to deliver; empty (after the message) without a usable address.
    QString deliverable();
    void enableSize(bool on);
    void enableAlignment(bool on);
};

}  // namespace elements
