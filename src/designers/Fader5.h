#pragma once

#include "platform/Form.h"

namespace designers {

// The text designer.
class Fader5 : public platform::Form {
    Q_OBJECT
public:
    Fader5();
};

}  // namespace designers
