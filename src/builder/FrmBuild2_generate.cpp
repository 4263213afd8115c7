// Building the listing page of page 2.
#include "builder/FrmBuild2.h"
#include "builder/PageGenerator.h"
#include "builder/TermsText.h"

namespace builder {

void FrmBuild2::rebuildPage() { buildLayout(layout_); }

QString FrmBuild2::GetTermsList(const QString& fileName) { return terms::readTermsList(fileName); }

void FrmBuild2::buildLayout(int layout) {
    if (!WebBrowser1) {
        // A parser, not a renderer: whatever the seller typed, nothing runs and nothing is fetched.
        WebBrowser1 = platform::createParsedBrowser(platform::BrowserRole::DesignView, this);
        WebBrowser1->Navigate("about:blank");
        WebBrowser1->setDesignMode(true);
        WebBrowser1->writePage(QString());
    }
    // The page reads as the design view would give it back: the one serializer of the program.
    WebBrowser1->writePage(listingPieces(model(), layout, &FrmBuild2::GetTermsList));
    builtPage = WebBrowser1->DocumentHtml();
}

}  // namespace builder
