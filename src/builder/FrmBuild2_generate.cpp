// Building the listing page of page 2.
#include "builder/FrmBuild2.h"
#include "builder/PageGenerator.h"
#include "builder/TermsText.h"

namespace builder {

// The four layout routines one after another: only the one of the shown layout builds.
void FrmBuild2::rebuildPage() {
    Command7_Click();
    Command10_Click();
    Command11_Click();
    Command15_Click();
}

void FrmBuild2::Command7_Click() { buildLayout(0); }
void FrmBuild2::Command10_Click() { buildLayout(1); }
void FrmBuild2::Command11_Click() { buildLayout(2); }
void FrmBuild2::Command15_Click() { buildLayout(3); }

QString FrmBuild2::GetTermsList(const QString& fileName) { return terms::readTermsList(fileName); }

void FrmBuild2::buildLayout(int style) {
    if (Label11->text() != QString::number(style)) return;
    if (!WebBrowser1) {
        // A parser, not a renderer: whatever the seller typed, nothing runs and nothing is fetched.
        WebBrowser1 = platform::createParsedBrowser(platform::BrowserRole::DesignView, this);
        WebBrowser1->Navigate("about:blank");
        WebBrowser1->setDesignMode(true);
        WebBrowser1->writePage(QString());
    }
    // The page reads as the design view would give it back: the one serializer of the program.
    WebBrowser1->writePage(listingPieces(model(), style, &FrmBuild2::GetTermsList));
    RTB1 = WebBrowser1->DocumentHtml();
}

}  // namespace builder
