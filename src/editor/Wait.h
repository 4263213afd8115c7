#pragma once

#include <QLabel>

#include "platform/Form.h"

namespace editor {

// "Please wait. . ." while the source is being coloured. Shown and hidden, never closed.
class Wait : public platform::Form {
    Q_OBJECT
  public:
    Wait();

    QLabel* Label1;

    void Form_Load() override;
    // Shows the notice without taking the focus from the window that is working.
    void showNotice();
};

}  // namespace editor
