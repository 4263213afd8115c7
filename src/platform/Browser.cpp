/*
 * Holds the factory that makes every browser, which defaults to the deferred engine browser, and
 * words the reasons a page read is refused.
 */
#include "platform/Browser.h"

#include <QWidget>

#include "platform/FocusRing.h"

namespace platform {
namespace {

// setBrowserFactory replaces this, and createBrowser calls whatever is installed.
BrowserFactory installedFactory = &createDeferredEngineBrowser;

}  // namespace

// The page draws no focus of its own: the view shows that the keys are in it, as every control
// that Tab reaches does.
Browser* createBrowser(BrowserRole role, QWidget* parent) {
    Browser* browser = installedFactory(role, parent);
    // A browser without a parent gets no focus ring, and a null from the factory is passed on as
    // it is.
    if (browser && parent) showFocusRing(browser->widget());
    return browser;
}

void setBrowserFactory(BrowserFactory factory) {
    // Passing null restores the default, so installedFactory is never null.
    installedFactory = factory ? factory : &createDeferredEngineBrowser;
}

// For example, TooDeep with subject "The page" and view "the design view" gives "The page nests
// its elements too deeply for the design view."
QString Browser::refusalReason(ReadStatus status, const QString& subject, const QString& view) {
    switch (status) {
        case ReadStatus::TooLarge:
            return subject + " is too large for " + view + ".";
        case ReadStatus::TooDeep:
            return subject + " nests its elements too deeply for " + view + ".";
        case ReadStatus::TooSlow:
            return subject + " would take too long or too much memory to show in " + view +
                   ": it misnests its elements too often.";
        case ReadStatus::Unreadable:
            return subject + " cannot be read back for " + view +
                   ": it puts HTML inside an SVG or MathML element named select or html.";
        case ReadStatus::NoAnswer:
            return subject + " could not be read back from " + view + ": it did not answer in time.";
        case ReadStatus::EngineGone:
            return subject + " could not be read back from " + view + ": its page process has ended.";
        case ReadStatus::Complete:
            break;
    }
    // Complete, and any value outside the enum, yields empty text.
    return {};
}

}  // namespace platform
