#include "platform/Browser.h"

namespace platform {
namespace {

BrowserFactory installedFactory = &createEngineBrowser;

}  // namespace

Browser* createBrowser(BrowserRole role, QWidget* parent) { return installedFactory(role, parent); }

void setBrowserFactory(BrowserFactory factory) {
    installedFactory = factory ? factory : &createEngineBrowser;
}

}  // namespace platform
