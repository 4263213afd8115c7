// The entry point of the engine module, which the program loads when a browser first needs the
// engine (see DeferredEngineBrowser).
#include <QQuickWindow>
#include <QtGlobal>

#include "platform/Browser.h"

extern "C" Q_DECL_EXPORT platform::Browser* gavelryCreateEngineBrowser(int role, QWidget* parent) {
    // The engine draws through the GL scene graph, which the program did not choose at start.
    static const bool graphicsChosen = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
        return true;
    }();
    (void)graphicsChosen;
    return platform::createEngineBrowser(static_cast<platform::BrowserRole>(role), parent);
}
