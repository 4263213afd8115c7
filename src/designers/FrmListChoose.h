#pragma once

#include <QPushButton>

#include "platform/Form.h"

namespace designers {

// Chooses between the two list dialogs.
class FrmListChoose : public platform::Form {
    Q_OBJECT
  public:
    FrmListChoose();

    QPushButton* Command1;  // "List Properties"
    QPushButton* Command2;  // "List Special Character Properties"

    void Command1_Click();
    void Command2_Click();
};

}  // namespace designers
