#pragma once

#include "platform/Form.h"

namespace elements {

// The picture dialog.
class Pics : public platform::Form {
    Q_OBJECT
  public:
    Pics();
};

}  // namespace elements
