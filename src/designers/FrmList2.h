#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "designers/ListMarkup.h"
#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "platform/ListBox.h"

namespace designers {

struct CharPick;

// "List Special Character Properties": lines whose bullet is one chosen character in a chosen font,
// with an optional title line; the titles inserted are remembered in list2.ini.
class FrmList2 : public platform::Form {
    Q_OBJECT
  public:
    FrmList2();

    QGroupBox* Frame4;  // "List Styles"
    QLabel* Lcolor1;
    QScrollBar *RedA, *GreenA, *BlueA;
    QGroupBox* Frame1;      // "View"
    QLabel* LabV;           // the bullet: its text is the character, its font the bullet font
    QPushButton* Command1;  // Pick Char
    QToolButton* chkBold;
    QComboBox* Combo2;       // bullet size
    QCheckBox* Check1;       // title on or off
    QToolButton* Command17;  // title font
    QComboBox* TxtTitle;
    QPushButton* Command3;   // Add it
    QPushButton* Command2;   // Clear list
    QToolButton* Command15;  // items' font
    QLineEdit* Text1;
    platform::ListBox* List1;
    QCheckBox* Check3;       // close after copy or insert
    QPushButton* Command18;  // Copy
    QPushButton* Command12;  // Add to Editor
    QPushButton* Command13;  // Cancel
    QGroupBox* Frame7;
    platform::Browser* WebBrowser1;
    platform::ColorSet* TrioA;

    // The list HTML of the last View: what Add to Editor and Copy deliver.
    QString listHtml;

    void Form_Load() override;
    void Command3_Click();
    void Text1_KeyPress(int& keyAscii);
    void Command14_Click();  // View
    void Command12_Click();  // Add to Editor
    void Command18_Click();  // Copy
    void Command13_Click();  // Cancel
    void Command2_Click();   // Clear list
    void Command1_Click();   // character picker
    void Command15_Click();  // font picker for the items
    void Command17_Click();  // font picker for the title
    void Check1_Click();
    void Check3_Click();
    void Combo2_Click();
    void Lcolor1_Click();

    static QString titleListFile();  // list2.ini in the program folder

  private:
    // The items' font and the title's font, as the font picker handed them over.
    FontPick itemFont_;
    FontPick titleFont_;
    void takeBullet(const CharPick& bullet);
    void setBulletSizeFromBox();
    void colourChanged();

    // What the handlers do, named for it.
    void addItem();        // Text1's text as the next item
    void refreshSample();  // the list HTML into listHtml and the sample
};

}  // namespace designers
