#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"

namespace editor {

// The program's name and version.
class About : public platform::Form {
    Q_OBJECT
  public:
    About();

    QLabel* Picture;        // the background picture
    QLabel* Image1;         // the program icon
    QLabel* Label1;         // "Gavelry 1.0"
    QPushButton* Command1;  // OK

    void Command1_Click();
};

}  // namespace editor
