#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/Form.h"

namespace editor {

// Quick words: snippets typed once, kept in Quick.ini, then put into the source or on the clipboard.
class FrmWord : public platform::Form {
    Q_OBJECT
  public:
    FrmWord();

    QLineEdit* Text1;
    QPushButton* Command1;  // Add
    QListWidget* List1;
    QPushButton* Command2;  // Delete
    QPushButton* Command3;  // Delete All
    QPushButton* Command4;  // Add Editor
    QPushButton* Command5;  // Cancel
    QPushButton* Command6;  // Copy
    QCheckBox* Check1;      // close after copying or adding

    static QString listFile();  // Quick.ini in the program folder

    void Form_Load() override;
    void Command1_Click();
    void Text1_KeyPress(int& keyAscii);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void List1_DblClick();
    void Check1_Click();
    void Command5_Click();

  private:
    void saveList();
    // Copy and a double click: the selected word onto the clipboard.
    void copySelectedWord();
    // Walks the list, letting window events run between items, and hands the selected item to
    // `use`; it is then deselected and, with the close box ticked, the window closes.
    // `use` returns false to leave the item and the window as they are.
    template <class Use>
    void useSelectedItem(Use use);
    bool busy_ = false;  // a walk is running: events let through must not start another
};

}  // namespace editor
