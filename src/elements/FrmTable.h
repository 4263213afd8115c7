#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "elements/TableStyle.h"
#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/SourceBox.h"

namespace elements {

// The table designer: rows of one or two cells, the table and cell format, a sample view, saved
// styles and two alternating row colours.
class FrmTable : public platform::Form {
    Q_OBJECT
  public:
    FrmTable();

    // Table-wide settings.
    QGroupBox* Frame4;
    QCheckBox* ChkNoB;  // border colour on
    QGroupBox* Frame1;  // set A: border colour
    QLabel* BColor1;
    QScrollBar *RedA, *GreenA, *BlueA;
    QGroupBox* Frame5;  // set H: table background
    QLabel* TbColor1;
    QScrollBar *RedH, *GreenH, *BlueH;
    QGroupBox *Frame10, *Frame11, *Frame12, *Frame9, *Frame7;
    QLineEdit *Combo2, *Combo4, *Combo3, *Combo8, *Combo9;  // border, spacing, padding, height, width
    QScrollBar *HScroll1, *HScroll2, *HScroll3, *HScroll4, *HScroll5;
    QToolButton *Option4, *Option5, *Option6;  // table alignment

    // Cell format.
    QGroupBox* Frame6;  // set I: cell colour
    QLabel* TbColor2;
    QScrollBar *RedI, *GreenI, *BlueI;
    QGroupBox* Frame3;  // set G: font colour
    QLabel* FColor1;
    QScrollBar *RedG, *GreenG, *BlueG;
    QCheckBox* Check1;  // two alternating cell colours
    QGroupBox *Frame13, *Frame14;
    QLineEdit *TxHei, *TxWid;
    QScrollBar *HScroll7, *HScroll6;
    QPushButton* Command7;  // Save
    QComboBox* Combo1;      // style titles
    QComboBox* Combo7;      // face
    QComboBox* Combo6;      // size
    QToolButton *chkBold, *chkItalic, *chkUnderline;
    QToolButton *Option1, *Option2, *Option3;  // cell alignment

    // Rows and output.
    QPushButton* Command4;  // Add it
    QPushButton* Command5;  // Clear list
    QLineEdit* Text1;
    QLineEdit* Text2;
    platform::ListBox* List1;
    platform::ListBox* List2;
    QCheckBox* Check3;      // close after copy or add
    QPushButton* Command8;  // Copy
    QPushButton* Command2;  // Add to Editor
    QPushButton* Command3;  // Cancel
    QGroupBox* Frame2;
    platform::Browser* WebBrowser1;

    // Working controls below the visible area.
    QLineEdit *Text4, *Text13, *Text8, *Text17;                 // colour codes of sets A, H, G, I
    QPushButton *Command6, *Command11, *Command10, *Command12;  // their refreshers
    QLineEdit *TxtAuto, *TxtAuto2;
    QCheckBox* Chkauto;
    QPushButton* Command9;   // re-format
    QPushButton* Command13;  // rebuild the table
    QPushButton* Command14;  // Return Value
    QPushButton* Command15;  // alternating colours
    QGroupBox* Frame8;
    QRadioButton *Opt1, *Opt2;  // re-format all rows or the selected cell
    platform::ListBox *LS1, *LS2;
    platform::SourceBox* RichTextBox2;

    platform::ColorSet *setA, *setH, *setG, *setI;

    void Form_Load() override;

    void Command6_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void HScroll_Change(int index);  // HScroll1 .. HScroll7
    void ChkNoB_Click();
    void Check1_Click();
    void Check3_Click();
    void Command2_Click();
    void Command8_Click();
    void Command3_Click();

    // Rows.
    void Command4_Click();
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void Command5_Click();
    void Command13_Click();
    void List1_MouseDown();
    void List2_MouseDown();
    void List1_Click();
    void List2_Click();
    void List1_MouseUp();
    void List2_MouseUp();
    void Opt1_Click();
    void Opt2_Click();
    void Text1_Click();
    void Text2_Click();

    // Re-format, alternating colours, Return Value.
    void Command9_Click();
    void Command15_Click();
    void Command14_Click();

    // Styles.
    void Command7_Click();
    void Combo1_Click();

    static QString styleFile();      // Table.ini
    static QString titleListFile();  // Table2.ini

  private:
    void buildTableFrame();
    void buildCellControls();
    void buildRowControls();
    void buildWorkingControls();
    void wireEvents();

    CellFormat cellFormat(const QString& color) const;
    TableSettings tableSettings() const;
    TableStyle currentStyle() const;
    bool saveStyle(const QString& title, bool listed);
};

}  // namespace elements
