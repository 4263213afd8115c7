#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "designers/ListItems.h"
#include "designers/ListMarkup.h"
#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "platform/ListBox.h"

namespace designers {

// "List Properties": a bulleted, numbered or square list in one list colour, each item in the font
// the font picker held when the item was added.
class FrmList : public platform::Form {
    Q_OBJECT
  public:
    FrmList();

    // List colour and kind.
    QGroupBox* Frame4;
    QLabel* Lcolor1;
    QScrollBar *RedA, *GreenA, *BlueA;
    QRadioButton* Option1;                // bulleted
    QRadioButton* Option2;                // numbered
    QRadioButton* Option6;                // square bullets
    QGroupBox *Frame1, *Frame2, *Frame6;  // the kinds' samples
    QCheckBox* Check3;                    // close after copy or insert
    QPushButton* Command22;               // Copy
    QPushButton* Command6;                // Add to Editor
    QPushButton* Command7;                // Cancel
    QPushButton* Command1;                // Add
    QPushButton* Command2;                // Clear list
    QToolButton* Command21;               // font picker
    QToolButton* Command9;                // save the colours as a preset
    QToolButton* Command10;               // load a colour preset
    QLineEdit* Text1;
    platform::ListBox* List1;
    QGroupBox* Frame7;
    platform::Browser* WebBrowser1;  // the sample

    // The colour codes of the swatch and of the two stored colours.
    QString listColourCode = QStringLiteral("#000000");
    QString highlightColourCode = QStringLiteral("#000000");
    QString fontColourCode = QStringLiteral("#000000");
    // The list HTML of the last View: what Copy delivers.
    QString listHtml;
    // The highlight and font colours as stored: no HTML of this dialog uses them; presets keep them.
    ColorValue highlightColour = 0;
    ColorValue fontColour = 0;
    // Edit mode: "All" lets no item stay selected, "One" keeps the clicked item selected.
    enum class EditMode { All, One };
    EditMode editMode = EditMode::All;
    platform::ColorSet* TrioA;

    void Form_Load() override;
    void Command1_Click();
    void Text1_KeyPress(int& keyAscii);
    void Command8_Click();   // View
    void Command6_Click();   // Add to Editor
    void Command22_Click();  // Copy
    void Command7_Click();   // Cancel
    void Command2_Click();   // Clear list
    void Command21_Click();  // font picker
    void Command9_Click();   // Save Colors
    void Command10_Click();  // Load Colors
    void Command3_Click();   // the colour codes' refreshers
    void Command4_Click();
    void Command5_Click();
    void Command11_Click();  // L-C
    void Check3_Click();
    void Lcolor1_Click();
    void List1_MouseUp();
    void deselectItems();

    ListKind kind() const;
    // The font the next added item takes: the font picker's last choice for this dialog.
    const FontPick& nextItemFont() const { return nextItemFont_; }

  private:
    // The items, each with the font it was added with; List1 shows their texts in the same order.
    ListItems items_;
    FontPick nextItemFont_;
    void showNewItems();
    QString listText() const;

    // What the handlers do, named for it.
    void addItem();                     // Text1's text as the next item
    void refreshSample();               // the list HTML into listHtml and the sample
    void refreshListColourCode();       // the swatch's code into listColourCode
    void refreshHighlightColourCode();  // highlightColour's code into highlightColourCode
    void refreshFontColourCode();       // fontColour's code into fontColourCode
    void refreshColourCodes();          // all three
};

}  // namespace designers
