#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/Form.h"

namespace designers {

// A character as the character picker hands it over: the character and the font it was shown in.
struct CharPick {
    QString character;
    QString font;
    bool operator==(const CharPick&) const = default;
};

// "Special Characters": the 256 characters of a font in a grid; OK hands the previewed character
// and the font to the caller that opened it last (the special-character list dialog takes them as
// its bullet), then hides.
class FrmChar : public platform::Form {
    Q_OBJECT
  public:
    FrmChar();

    // What takes the character at OK.
    using Target = std::function<void(const CharPick&)>;

    // The caption its caller gives it: it tells the user whom the picker serves.
    static inline const QString kListCaption = QStringLiteral("List Properties Character");

    QGroupBox* Frame1;
    QLabel* LabV;  // the preview
    QComboBox* Combo1;
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Cancel
    std::array<QLabel*, 256> CharC{};

    void Form_Load() override;
    void Combo1_Click();
    void CharC_Click(int index);
    void CharC_DblClick(int index);
    void CharC_MouseMove(int index);
    void Command1_Click();
    void Command2_Click();

    // Shows the picker for a caller: its caption, and the target of OK's character (replacing the
    // one of an earlier opening: a hidden picker keeps its target until it is opened again).
    void openFor(const QString& caption, Target target);

    // The character of a cell: its byte in Windows-1252.
    static QString cellCharacter(int index);
    bool isMarked(int index) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillCharGrid();
    void SetGridFont(const QString& fontName);
    void showInFont(const QString& fontName);  // the grid and the preview
    void markCell(int index);                  // -1: none
    Target target_;                            // none: OK hands nothing over
};

}  // namespace designers
