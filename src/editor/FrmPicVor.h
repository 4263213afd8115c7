#pragma once

#include <QLabel>
#include <QTimer>

#include "platform/Form.h"

namespace editor {

// The borderless start-up window: after a second it shows the main window and goes.
class FrmPicVor : public platform::Form {
    Q_OBJECT
  public:
    FrmPicVor();

    QLabel* Image1;
    QTimer* Timer2;

    void Form_Load() override;
    void Timer2_Timer();

  private:
    bool handingOver_ = false;
};

}  // namespace editor
