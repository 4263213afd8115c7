#pragma once

// The program's windows on an X display with a window manager, as a seller drives them: the tests
// labelled x11 that open the main window (see on-x11-display). Such a test program is built with
// the engine module beside it (GAVELRY_ENGINE_MODULE).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/Browser.h"
#include "platform/DeferredEngineBrowser.h"
#include "support/Fixture.h"
#include "support/XDisplay.h"

namespace testing_support {

// Opens a menu of the window's menu bar and picks an entry, with the mouse.
inline void chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* entry) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, x11::kWindowManagerMs));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// The fixture on the display, with the program's own browsers: the engine loaded from its module
// when a browser first needs it.
class ProgramOnXTest : public GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        ASSERT_TRUE(x11::onX()) << "runs on an X display (see tests/support/on-x11-display)";
        platform::DeferredEngineBrowser::setModuleFile(GAVELRY_ENGINE_MODULE);
        platform::setBrowserFactory(&platform::createDeferredEngineBrowser);
    }
};

}  // namespace testing_support
