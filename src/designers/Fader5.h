#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include "designers/TextMarkup.h"
#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"

namespace designers {

// The text designer: a short text in a font, size and styles, in one colour, two colours
// alternating by character or a five-colour fade, with a highlight, a link and an optional
// one-cell frame table; shown in its sample view, copied or put into the page.
class Fader5 : public platform::Form {
    Q_OBJECT
  public:
    Fader5();

    // Colour modes and their sets (G one colour; X, Z two colours; A to E the fade).
    QGroupBox* Frame1;
    QRadioButton *Opt1, *Opt2, *Opt3;
    QLabel *FColor1, *ColorX, *ColorZ, *Color1, *color2, *color3, *color4, *Color5;
    QScrollBar *RedG, *GreenG, *BlueG;
    QScrollBar *RedX, *GreenX, *BlueX;
    QScrollBar *RedZ, *GreenZ, *BlueZ;
    QScrollBar *RedA, *GreenA, *BlueA;
    QScrollBar *RedB, *GreenB, *BlueB;
    QScrollBar *RedC, *GreenC, *BlueC;
    QScrollBar *RedD, *GreenD, *BlueD;
    QScrollBar *RedE, *GreenE, *BlueE;

    // Highlight (set F).
    QCheckBox* Check1;
    QGroupBox* Frame2;
    QLabel* Hcolor1;
    QScrollBar *RedF, *GreenF, *BlueF;

    // The frame table: border (set J), table (set H) and cell (set I) colours, sizes, alignment.
    QGroupBox* Frame4;
    QCheckBox* Check7;
    QGroupBox *Frame7, *Frame5, *Frame6;
    QCheckBox* ChkNoB;
    QLabel *BColor1, *TbColor1, *TbColor2;
    QScrollBar *RedJ, *GreenJ, *BlueJ;
    QScrollBar *RedH, *GreenH, *BlueH;
    QScrollBar *RedI, *GreenI, *BlueI;
    QLabel *Label7, *Label6, *Label5, *Label3, *Label2;
    QLineEdit *Combo6, *Combo5, *Combo3, *Combo9, *Combo8;
    QScrollBar *HScroll1, *HScroll3, *HScroll2, *HScroll4, *HScroll5;
    QRadioButton *Option6, *Option5, *Option4;  // table left, centre, right

    // Font, styles, cell alignment, links, paragraph.
    QComboBox* Combo1;
    QComboBox* Combo2;
    QToolButton *chkBold, *chkItalic, *chkUnderline, *chkStrikeout;
    QRadioButton *Option1, *Option2, *Option3;  // cell left, centre, right
    QToolButton* Command6;                      // URL link
    QToolButton* Command4;                      // save the colours as a preset
    QToolButton* Command5;                      // load a colour preset
    QToolButton* Command9;                      // e-mail link
    QCheckBox* Check2;                          // "paragraph."

    QTextEdit* Text1;
    QGroupBox* Frame8;
    platform::Browser* WebBrowser1;  // the sample view

    QPushButton* Command16;  // Copy
    QPushButton* Command2;   // Add to Editor
    QCheckBox* Check3;       // close after Copy or Add to Editor
    QPushButton* Command7;   // Cancel

    // Working controls outside the visible area: reached only by their access keys.
    QPushButton* Command1;  // "&Fade"
    QCheckBox* Check4;      // "&Wavy"
    // Never shown.
    QPushButton* Command15;  // Description
    // The colour codes of the sets the HTML is made from.
    QString oneColourCode = QStringLiteral("#000000");        // set G
    QString twoColourCode1 = QStringLiteral("#000000");       // set X
    QString twoColourCode2 = QStringLiteral("#000000");       // set Z
    QString highlightColourCode = QStringLiteral("#000000");  // set F
    QString tableColourCode = QStringLiteral("#000000");      // set H
    QString cellColourCode = QStringLiteral("#000000");       // set I
    QString borderColourCode = QStringLiteral("#000000");     // set J
    QString fadeMarkup;                                       // the five-colour markup of the text
    QString linkOpen, linkClose;                              // the link's tags

    platform::ColorSet *TrioA, *TrioB, *TrioC, *TrioD, *TrioE, *TrioF, *TrioG, *TrioH, *TrioI, *TrioJ, *TrioX,
        *TrioZ;

    void Form_Load() override;

    void Opt1_Click();
    void Opt2_Click();
    void Opt3_Click();
    void Check1_Click();
    void Check7_Click();
    void ChkNoB_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Style_Click();  // chkBold, chkItalic, chkUnderline, chkStrikeout
    void Combo1_Click();
    void Combo2_Click();
    void TableBox_Change();  // Combo6, Combo5, Combo3, Combo9, Combo8
    void Alignment_Click();  // Option1 to Option6
    void Text1_Change();

    // Outputs.
    void Command1_Click();   // the fade
    void Command8_Click();   // the view
    void Command16_Click();  // Copy
    void Command2_Click();   // Add to Editor
    void Command6_Click();   // URL link
    void Command9_Click();   // e-mail link
    void Command7_Click();   // Cancel
    void Command15_Click();  // Description
    void Command4_Click();   // Color Save
    void Command5_Click();   // Color Load

    // The colour-code refreshers.
    void Command3_Click();   // Hcolor1 into highlightColourCode
    void Command10_Click();  // FColor1 into oneColourCode
    void Command11_Click();  // TbColor1 into tableColourCode
    void Command12_Click();  // TbColor2 into cellColourCode
    void Command13_Click();  // BColor1 into borderColourCode

    // What the controls hold, as the composition reads them.
    TextDesign design() const;
    QString ComposeTextHtml(bool honourBorderBox) const;
    // The user's text with CR LF line ends.
    QString text1() const;

  private:
    void buildColourModes();
    void buildHighlight();
    void buildTable();
    void buildFontRow();
    void buildOutputs();
    void buildWorkingControls();
    void wireColourSets();
    platform::ColorSet* addSet(QWidget* container, int left, int top, int width, QLabel*& swatch,
                               QScrollBar*& red, QScrollBar*& green, QScrollBar*& blue);

    void importSelection();
    void setText1(const QString& text);
    bool stillOpen() const;

    // What the handlers do, named for it.
    void fade();                     // the five-colour markup, when that mode shows it
    void refreshSample();            // the sample view shows the fragment
    void refreshFadeAndCodes();      // the fade and every colour code follow their colour sets
    void refreshHighlightCode();     // Hcolor1 into highlightColourCode
    void refreshOneColourCode();     // FColor1 into oneColourCode
    void refreshTableColourCode();   // TbColor1 into tableColourCode
    void refreshCellColourCode();    // TbColor2 into cellColourCode
    void refreshBorderColourCode();  // BColor1 into borderColourCode

    void enableOneColour(bool on);
    void enableTwoColours(bool on);
    void enableFiveColours(bool on);
    void enableHighlight(bool on);
    void enableTable(bool on);

    bool viewing_ = false;
    bool viewAgain_ = false;
};

}  // namespace designers
