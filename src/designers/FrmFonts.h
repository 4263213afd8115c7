#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <functional>

#include "designers/ListMarkup.h"
#include "platform/Browser.h"
#include "platform/ColorSet.h"
#include "platform/Form.h"

namespace designers {

// The font picker of the list dialogs: face, size, colour and styles with a live sample. OK hands
// the choice to the caller that opened it last and closes.
class FrmFonts : public platform::Form {
    Q_OBJECT
  public:
    FrmFonts();

    // What takes the choice at OK.
    using Target = std::function<void(const FontPick&)>;

    // The captions the callers give it: they tell the user whom the picker serves.
    static inline const QString kListCaption = QStringLiteral("List Properties Font");
    static inline const QString kSpecialCaption = QStringLiteral("List Special Character Font");
    static inline const QString kSpecialTitleCaption = QStringLiteral("List Special Character Title Font");

    QGroupBox* Frame3;
    QLabel* FColor1;
    QScrollBar *RedG, *GreenG, *BlueG;
    QGroupBox* Frame1;
    platform::Browser* WebBrowser1;
    QComboBox* Combo1;  // face
    QComboBox* Combo2;  // size
    QToolButton* chkBold;
    QToolButton* chkItalic;
    QToolButton* chkUnderline;
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Cancel
    platform::ColorSet* TrioG;

    void Form_Load() override;
    void Command4_Click();  // sample refresh
    void FColor1_Click();
    void Command1_Click();
    void Command2_Click();

    // Shows the picker for a caller: its caption, and the target of OK's choice (replacing the one
    // of an earlier caller while it stays open).
    void openFor(const QString& caption, Target target);

    // The choice as OK hands it over.
    FontPick choice() const;

  private:
    Target target_;        // none: OK hands nothing over
    void refreshSample();  // the sample shows the choice
};

}  // namespace designers
