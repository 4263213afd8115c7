#include "platform/DeferredEngineBrowser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QUrl>
#include <QVBoxLayout>

// The toolkit's own hooks for the context that every GL context of the program shares (exported
// by the GUI library, which sets it up at start when asked to; the engine uses them too).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace platform {

Browser* createDeferredEngineBrowser(BrowserRole role, QWidget* parent) {
    return new DeferredEngineBrowser(role, parent);
}

namespace {

using EngineEntry = Browser* (*)(int role, QWidget* parent);

QString& moduleFile() {
    static QString file;
    return file;
}

bool& loaded() {
    static bool isLoaded = false;
    return isLoaded;
}

// What the program would have set up at start for the engine, had it asked for shared GL contexts
// then: the engine's views draw in contexts that share with this one. The engine finds the context
// itself; the application attribute that would have made it at start cannot be set once the
// application runs (the toolkit warns). The engine needs the context there even where GL does not
// work (it reads the context's format, and without one takes itself for a late-loaded plugin and
// says so); there it is told to draw without the GPU before it starts, rather than finding out
// itself with a warning. Whether GL works.
bool shareGlContexts() {
    const QOpenGLContext* existing = qt_gl_global_share_context();
    bool works = existing && existing->isValid();
    if (!existing) {
        static QOpenGLContext* shared = nullptr;
        shared = new QOpenGLContext;
        works = shared->create();
        qt_gl_set_global_share_context(shared);
        qAddPostRoutine([] {
            if (qt_gl_global_share_context() == shared) qt_gl_set_global_share_context(nullptr);
            delete shared;
            shared = nullptr;
        });
    }
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!works && !flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --disable-gpu");
    return works;
}

// Whether a window with a browser is drawn through GL: where GL works on a display (the headless
// platforms draw the engine's views without it and take no GL widget). Sets up the shared context on
// first call, which maps the GL driver (tens of megabytes) and takes a good part of a second: only a
// browser's first need calls it, so that a session that never shows a page pays nothing for GL.
bool windowsDrawThroughGl() {
    static const bool throughGl = [] {
        const bool works = shareGlContexts();
        const QString platform = QGuiApplication::platformName();
        return works && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    }();
    return throughGl;
}

// Loads the module once; nullptr when it cannot be loaded.
EngineEntry engineEntry() {
    static const EngineEntry entry = [] {
        windowsDrawThroughGl();
        const QString file = moduleFile().isEmpty() ? QCoreApplication::applicationDirPath() +
                                                          QStringLiteral("/gavelry-engine.so")
                                                    : moduleFile();
        QLibrary module(file);
        const auto found = reinterpret_cast<EngineEntry>(module.resolve("gavelryCreateEngineBrowser"));
        if (!found)
            qWarning("The browser engine could not be loaded (%s); pages are not shown.",
                     qPrintable(module.errorString()));
        loaded() = found != nullptr;
        return found;
    }();
    return entry;
}

bool isBlank(const QString& url) { return QUrl::fromUserInput(url) == QUrl(QStringLiteral("about:blank")); }

}  // namespace

void DeferredEngineBrowser::setModuleFile(const QString& path) { moduleFile() = path; }

bool DeferredEngineBrowser::moduleLoaded() { return loaded(); }

DeferredEngineBrowser::DeferredEngineBrowser(BrowserRole role, QWidget* parent)
    : Browser(parent), role_(role), container_(new QWidget(parent)) {
    auto* layout = new QVBoxLayout(container_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    container_->installEventFilter(this);
    // Once the engine is in the program, a window made with a browser is drawn through GL from its
    // first show, and its native window stays as it is when the engine's view comes.
    if (loaded()) prepareWindowForEngine();
}

// The toolkit draws a window through GL once a GL child such as the engine's view is in it, and
// gives a window made before that a new native window (see Form for what it keeps across). A hidden
// GL widget brings that about at a moment of the browser's choosing: at once, rather than when the
// engine's view comes in some while after its first page, which would show the window twice.
void DeferredEngineBrowser::prepareWindowForEngine() {
    if (glWidget_ || !container_ || !windowsDrawThroughGl()) return;
    glWidget_ = new QOpenGLWidget(container_);
    glWidget_->hide();
}

DeferredEngineBrowser::~DeferredEngineBrowser() {
    if (engine_) disconnect(engine_, nullptr, this, nullptr);
    delete container_;
}

Browser* DeferredEngineBrowser::made() {
    if (engineMade_) return engine_;
    engineMade_ = true;
    if (!container_) return nullptr;
    const EngineEntry entry = engineEntry();
    if (entry) prepareWindowForEngine();
    Browser* browser = entry ? entry(int(role_), container_) : createParsedBrowser(role_, container_);
    engine_ = browser;
    // It lives as long as this browser (and, like it, outlives its widget harmlessly).
    browser->setParent(this);
    container_->layout()->addWidget(browser->widget());
    container_->setFocusProxy(browser->widget());
    if (zoomLevel_ != 2) browser->setZoomLevel(zoomLevel_);
    if (designMode_) browser->setDesignMode(true);
    if (blankPending_) browser->Navigate(QStringLiteral("about:blank"));
    connect(browser, &Browser::StatusTextChange, this, &Browser::StatusTextChange);
    connect(browser, &Browser::ProgressChange, this, &Browser::ProgressChange);
    connect(browser, &Browser::TitleChange, this, &Browser::TitleChange);
    connect(browser, &Browser::NavigateComplete, this, &Browser::NavigateComplete);
    // Shown with this browser's widget, which its window shows and hides.
    browser->widget()->show();
    return engine_;
}

bool DeferredEngineBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == container_ && event->type() == QEvent::Show && !engineMade_) made();
    return Browser::eventFilter(watched, event);
}

void DeferredEngineBrowser::Navigate(const QString& url) {
    if (!engineMade_ && isBlank(url)) {
        blankPending_ = true;
        return;
    }
    if (Browser* b = made()) b->Navigate(url);
}

void DeferredEngineBrowser::GoBack() {
    if (engine_) engine_->GoBack();
}
void DeferredEngineBrowser::GoForward() {
    if (engine_) engine_->GoForward();
}
void DeferredEngineBrowser::Stop() {
    if (engine_) engine_->Stop();
}
void DeferredEngineBrowser::Refresh() {
    if (engine_) engine_->Refresh();
}

bool DeferredEngineBrowser::setZoomLevel(int level) {
    if (engineMade_) return engine_ && engine_->setZoomLevel(level);
    if (level < 0 || level > 4) return false;
    zoomLevel_ = level;
    return true;
}

QString DeferredEngineBrowser::locationUrl() const {
    if (engineMade_) return engine_ ? engine_->locationUrl() : QString();
    return blankPending_ ? QStringLiteral("about:blank") : QString();
}

void DeferredEngineBrowser::setDesignMode(bool on) {
    designMode_ = on;
    if (engine_) engine_->setDesignMode(on);
}

bool DeferredEngineBrowser::designMode() const { return engine_ ? engine_->designMode() : designMode_; }

void DeferredEngineBrowser::clearDocument() {
    if (Browser* b = made()) b->clearDocument();
}
void DeferredEngineBrowser::writeDocument(const QString& html) {
    if (Browser* b = made()) b->writeDocument(html);
}
void DeferredEngineBrowser::closeDocument() {
    if (Browser* b = made()) b->closeDocument();
}

Browser::DocumentRead DeferredEngineBrowser::readDocumentHtml() {
    Browser* b = made();
    return b ? b->readDocumentHtml() : DocumentRead{};
}

Browser::ReadStatus DeferredEngineBrowser::writeStatus() {
    return engine_ ? engine_->writeStatus() : ReadStatus::Complete;
}

// Nothing reaches a document before the engine is made.
bool DeferredEngineBrowser::mayHaveChangedSinceWrite() const {
    return engine_ && engine_->mayHaveChangedSinceWrite();
}

bool DeferredEngineBrowser::ExecCommand(const QString& name) {
    Browser* b = made();
    return b && b->ExecCommand(name);
}
bool DeferredEngineBrowser::ExecCommand(const QString& name, const QString& value) {
    Browser* b = made();
    return b && b->ExecCommand(name, value);
}
QString DeferredEngineBrowser::selectedText() {
    Browser* b = made();
    return b ? b->selectedText() : QString();
}
bool DeferredEngineBrowser::createLink(const QString& url) {
    Browser* b = made();
    return b && b->createLink(url);
}
void DeferredEngineBrowser::showFindBar() {
    if (Browser* b = made()) b->showFindBar();
}

}  // namespace platform
