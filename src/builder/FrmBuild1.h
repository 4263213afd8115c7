#pragma once

#include "platform/Form.h"

namespace builder {

// The first page of the listing builder.
class FrmBuild1 : public platform::Form {
    Q_OBJECT
public:
    FrmBuild1();
};

}  // namespace builder
