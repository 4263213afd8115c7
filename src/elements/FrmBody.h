#pragma once

#include "platform/Form.h"

namespace elements {

// The page body colours dialog.
class FrmBody : public platform::Form {
    Q_OBJECT
  public:
    FrmBody();
};

}  // namespace elements
