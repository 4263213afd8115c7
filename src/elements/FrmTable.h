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

#include "elements/TableRows.h"
#include "elements/TableStyle.h"
#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/SliderBox.h"

namespace elements {

struct TwoColors;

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

    // Working controls below the visible area, set and read by code only.
    QLineEdit *Text4, *Text13, *Text8, *Text17;  // colour codes of sets A, H, G, I, as the table reads them
    // The re-format mode, in view.
    QGroupBox* Frame8;
    QRadioButton *Opt1, *Opt2;  // re-format all rows or the selected cell

    platform::ColorSet *TrioA, *TrioH, *TrioG, *TrioI;

    // The rows, and the table as last built: what Add to Editor and Copy deliver.
    const TableRows& rows() const { return rows_; }
    // Takes these rows in place of its own: both lists show them and the table is rebuilt.
    void loadRows(TableRows rows);

    void Form_Load() override;

    // Each handler of a working step (the code refreshers, ReFresh, re-format, the alternating
    // colours, Return Value) runs its named step.
    void Command6_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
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
    // The steps the handlers and the format controls run.
    void refreshBorderCode();
    void refreshBackgroundCode();
    void refreshFontCode();
    void refreshCellCode();
    void refreshCodes();
    void addRow();
    void showRows();
    void deselectRows();
    void reformatRows();
    void rebuildTable();
    void alternateRowColors();
    void readBackSelectedCell();
    void useRowColors(const TwoColors& colors);
    void enableCellColor(bool on);

    void buildTableFrame();
    void buildCellControls();
    void buildRowControls();
    void buildWorkingControls();
    void wireEvents();

    CellFormat cellFormat(const QString& color) const;
    TableSettings tableSettings() const;
    TableStyle currentStyle() const;
    bool saveStyle(const QString& title, bool listed);

    // The seven size settings, each a box fed by its slider.
    QList<platform::SliderBox*> sizeSets_;
    TableRows rows_;
};

}  // namespace elements
