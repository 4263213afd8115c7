/*
 * Runs formatting commands that need a value first: a colour from the dialog, a size box's text
 * through ReplaceSize, or a link address. Each sends nothing when that value is missing.
 */
#include "platform/FormattingActions.h"

#include <QWidget>

#include "platform/Browser.h"
#include "platform/Colors.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace platform {

void runColourCommand(Browser& browser, const QString& command) {
    const auto color = Ui::get().chooseColor();
    // An empty result from chooseColor returns here, so no command is sent.
    if (!color) return;
    browser.ExecCommand(command, GetHexColor(toColorValue(*color)));
}

void runFontSizeCommand(Browser& browser, const QString& sizeText) {
    const QString size = ReplaceSize(sizeText);
    if (!size.isEmpty()) browser.ExecCommand("FontSize", size);
}

void runHyperlinkAction(Browser& browser) {
    browser.widget()->setFocus();
    const QString url = InputBox("Address of the link:", "Hyperlink", "http://");
    if (url.trimmed().isEmpty()) return;
    browser.createLink(url.trimmed());
}

}  // namespace platform
