#pragma once

#include "platform/Form.h"

namespace elements {

// The table designer.
class FrmTable : public platform::Form {
    Q_OBJECT
public:
    FrmTable();
};

}  // namespace elements
