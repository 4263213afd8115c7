// The entry point of the engine module, which the program loads when a browser first needs the
// engine (see DeferredEngineBrowser).
#include <QQuickWindow>
#include <QtGlobal>

#include "platform/Browser.h"

extern "C" Q_DECL_EXPORT platform::Browser* gavelryCreateEngineBrowser(int role, QWidget* parent) {
    // The engine's views draw in software (see DeferredEngineBrowser): a view drawn through GL would
    // have its window drawn through GL too, which gives a window on the screen a new native window.
    static const bool graphicsChosen = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    (void)graphicsChosen;
    return platform::createEngineBrowser(static_cast<platform::BrowserRole>(role), parent);
}
