#pragma once

#include "platform/Form.h"

namespace elements {

// The horizontal rule dialog.
class FrmHR : public platform::Form {
    Q_OBJECT
  public:
    FrmHR();
};

}  // namespace elements
