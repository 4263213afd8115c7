#pragma once

#include "platform/Browser.h"
#include "platform/Form.h"

namespace editor {

// Shows the program's help page, or its licence.
class FrmHelp : public platform::Form {
    Q_OBJECT
  public:
    FrmHelp();

    platform::Browser* WebBrowser1;

    // The pages beside the program.
    static QString helpPage();     // Help0.htm
    static QString licensePage();  // License.htm
    // Opens a page of the program folder (a missing one shows the browser's own error page).
    void showPage(const QString& path);

    void Form_Load() override;
};

}  // namespace editor
