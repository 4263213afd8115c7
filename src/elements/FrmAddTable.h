#pragma once

#include "platform/Form.h"

namespace elements {

// The quick table dialog.
class FrmAddTable : public platform::Form {
    Q_OBJECT
  public:
    FrmAddTable();
};

}  // namespace elements
