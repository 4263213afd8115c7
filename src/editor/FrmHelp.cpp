#include "editor/FrmHelp.h"

#include <QUrl>

#include "files/ProgramFolder.h"

namespace editor {

using platform::tw;

QString FrmHelp::helpPage() { return files::programFile("Help0.htm"); }
QString FrmHelp::licensePage() { return files::programFile("License.htm"); }

FrmHelp::FrmHelp() {
    setCaption("Help");
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::Help, client());
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(0, 0, tw(10815), tw(8895));
    setClientTwipsSize(10815, 8940);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmHelp::Form_Load() { showPage(helpPage()); }

void FrmHelp::showPage(const QString& path) {
    // Through a blank page first, so that the page is loaded afresh even when it is shown already.
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->Navigate(QUrl::fromLocalFile(path).toString());
}

}  // namespace editor
