#pragma once

#include "platform/Form.h"

namespace designers {

// Chooses between the two list dialogs.
class FrmListChoose : public platform::Form {
    Q_OBJECT
  public:
    FrmListChoose();
};

}  // namespace designers
