#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "builder/TermsText.h"
#include "platform/Browser.h"
#include "platform/Form.h"
#include "shared/SharedRoutines.h"

namespace builder {

// The terms editor: a small design view for one of the three terms texts of a listing page. OK
// stores the text in the file its caption names and hides the window, which stays loaded.
class FrmTerms : public platform::Form {
    Q_OBJECT
  public:
    FrmTerms();

    QGroupBox* Frame1;
    QComboBox* Combo1;  // font box
    QComboBox* Combo2;  // size box
    QToolButton *Command1, *Command2, *Command3, *Command5, *Command11, *Command4, *Command8, *Command9,
        *Command10, *Command6, *Command7, *Command12, *Command13, *Command16;
    platform::Browser* WebBrowser1;
    QPushButton* Command14;  // OK
    QPushButton* Command15;  // Cancel

    // What a Terms button of page 1 does: the caption names the text, the window shows, and the
    // document is the file's text (empty when the file is missing or unreadable).
    void openTerms(terms::Which which);

    static QString GetHexColor(ColorValue value) { return ::GetHexColor(value); }

    void Form_Load() override;
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command16_Click();
    void Command14_Click();
    void Command15_Click();

  private:
    void tellIfRefused();
};

}  // namespace builder
