#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"

namespace editor {

// Every occurrence of `what` replaced by `with`, read left to right once, letter case exact.
QString replaceEveryOccurrence(const QString& text, const QString& what, const QString& with);

// Finds and replaces text in the main window's source box. Stays on top of the other windows.
class Find : public platform::Form {
    Q_OBJECT
  public:
    Find();

    QLabel* Label1;
    QComboBox* text1;  // "Find what:"
    QLabel* Label2;
    QComboBox* Text2;       // "Replace with:"
    QPushButton* Command8;  // Find
    QPushButton* Command3;  // Find Next
    QPushButton* Command7;  // Replace
    QPushButton* Command6;  // Replace All
    QCheckBox* Check1;      // Case sensitive
    QCheckBox* Check2;      // Whole word only
    QPushButton* Command5;  // Cancel

    // The source box's find options: match case 4, whole word 2.
    int CaseOption = 0;
    int WordOption = 0;
    // Where Find, Find Next and Replace search from.
    int SearchStart = 0;

    void Form_Load() override;
    void Check1_Click();
    void Check2_Click();
    void Command8_Click();
    void Command3_Click();
    void Command7_Click();
    void Command6_Click();
    void Command5_Click();

  private:
    void showMainWindow();
    // Searches the source from SearchStart with the options; the match is selected. -1 when absent.
    int search(bool reportMissing);
};

}  // namespace editor
