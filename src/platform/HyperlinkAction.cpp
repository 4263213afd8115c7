#include "platform/HyperlinkAction.h"

#include <QWidget>

#include "platform/Browser.h"
#include "platform/Ui.h"

namespace platform {

void runHyperlinkAction(Browser& browser) {
    browser.widget()->setFocus();
    const QString url = InputBox("Address of the link:", "Hyperlink", "http://");
    if (url.trimmed().isEmpty()) return;
    browser.createLink(url.trimmed());
}

}  // namespace platform
