#include "platform/Browser.h"

namespace platform {
namespace {

BrowserFactory installedFactory = &createDeferredEngineBrowser;

}  // namespace

Browser* createBrowser(BrowserRole role, QWidget* parent) { return installedFactory(role, parent); }

void setBrowserFactory(BrowserFactory factory) {
    installedFactory = factory ? factory : &createDeferredEngineBrowser;
}

}  // namespace platform
