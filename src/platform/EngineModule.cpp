// The entry point of the engine module, which the program loads when a browser first needs the
// engine (see DeferredEngineBrowser).
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QtGlobal>

#include "platform/Browser.h"

extern "C" Q_DECL_EXPORT platform::Browser* gavelryCreateEngineBrowser(int role, QWidget* parent) {
    // The engine draws through the GL scene graph, which the program did not choose at start; where
    // GL does not work on the display (the program found no context to share), in software. A GL
    // view there would leave its window with nothing to draw it with, and the window's first
    // drawing would end the program.
    static const bool graphicsChosen = [] {
        const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        QQuickWindow::setGraphicsApi(shared && shared->isValid() ? QSGRendererInterface::OpenGLRhi
                                                                 : QSGRendererInterface::Software);
        return true;
    }();
    (void)graphicsChosen;
    return platform::createEngineBrowser(static_cast<platform::BrowserRole>(role), parent);
}
