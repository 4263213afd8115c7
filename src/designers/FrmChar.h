#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/Form.h"

namespace designers {

// "Special Characters": the 256 characters of a font in a grid; OK hands the previewed character
// and the font to the special-character list dialog as its bullet, then hides.
class FrmChar : public platform::Form {
    Q_OBJECT
  public:
    FrmChar();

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

    // The character of a cell: its byte in Windows-1252.
    static QString cellCharacter(int index);
    bool isMarked(int index) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillCharGrid();
    void SetGridFont(const QString& fontName);
    void markCell(int index);  // -1: none
};

}  // namespace designers
