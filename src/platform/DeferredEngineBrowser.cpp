#include "platform/DeferredEngineBrowser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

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

// The engine draws its views in software on every display. Drawn through GL, a view needs its window
// drawn through GL too, which the toolkit brings about by giving a window already on the screen a
// new native window: it vanishes for a moment and the keyboard leaves it (the seller's typing lands
// behind), and the GL driver takes tens of megabytes. The design view types no slower in software
// (bench/design_view_drawing.cpp).
// The engine still looks for the context the program's GL contexts would share (without one it
// takes itself for a late-loaded plugin and says so): it gets one that is never made, which maps no
// driver, and is told to draw without the GPU before it starts.
void drawEngineInSoftware() {
    if (!qt_gl_global_share_context()) {
        static QOpenGLContext* shared = nullptr;
        shared = new QOpenGLContext;
        qt_gl_set_global_share_context(shared);
        qAddPostRoutine([] {
            if (qt_gl_global_share_context() == shared) qt_gl_set_global_share_context(nullptr);
            delete shared;
            shared = nullptr;
        });
    }
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --disable-gpu");
}

// Loads the module once; nullptr when it cannot be loaded.
EngineEntry engineEntry() {
    static const EngineEntry entry = [] {
        drawEngineInSoftware();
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
    Browser* browser = entry ? entry(int(role_), container_) : createParsedBrowser(role_, container_);
    engine_ = browser;
    // It lives as long as this browser (and, like it, outlives its widget harmlessly).
    browser->setParent(this);
    container_->layout()->addWidget(browser->widget());
    container_->setFocusProxy(browser->widget());
    if (zoomLevel_ != 2) browser->setZoomLevel(zoomLevel_);
    if (designMode_) browser->setDesignMode(true);
    if (blankPending_) browser->Navigate(QStringLiteral("about:blank"));
    if (std::exchange(writingBlank_, false)) browser->clearDocument();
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
    if (!engineMade_) {
        writingBlank_ = true;
        return;
    }
    if (engine_) engine_->clearDocument();
}
void DeferredEngineBrowser::writeDocument(const QString& html) {
    if (!engineMade_ && writingBlank_ && html.isEmpty()) return;
    const bool cleared = std::exchange(writingBlank_, false);
    Browser* b = made();
    if (!b) return;
    if (cleared) b->clearDocument();
    b->writeDocument(html);
}
void DeferredEngineBrowser::closeDocument() {
    if (!engineMade_ && std::exchange(writingBlank_, false)) {
        blankPending_ = true;
        return;
    }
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
