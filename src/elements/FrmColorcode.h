#pragma once

#include "platform/Form.h"

namespace elements {

// The colour code dialog.
class FrmColorcode : public platform::Form {
    Q_OBJECT
  public:
    FrmColorcode();
};

}  // namespace elements
