#include "platform/EngineBrowser.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

#include "platform/EngineBrowserInternals.h"

namespace platform {

using namespace engine;

Browser* createEngineBrowser(BrowserRole role, QWidget* parent) { return new EngineBrowser(role, parent); }

namespace {

// Text size 0..4 as zoom factors; 2 is the page's own size.
constexpr double kZoomFactors[] = {0.75, 0.9, 1.0, 1.2, 1.4};

// The engine's view takes keys through an item of its own, drawn in the widget that holds the
// focus. A click gives that item the keys; the focus coming by the window's activation or by Tab
// does not, where the engine made the item while another window had the keys (the terms editor,
// opened by a click in the builder, makes its view before the window manager hands it the keys):
// the widget then takes the keys and drops every typed character. Given here before the widget
// passes the focus on inside, the item has it, as after a click.
void giveInputItemTheKeys(QObject* focused, Qt::FocusReason reason) {
    auto* drawn = qobject_cast<QQuickWidget*>(focused);
    const QQuickItem* root = drawn ? drawn->rootObject() : nullptr;
    if (!root) return;
    // The engine marks its input item as the one to have the focus under the widget's root item.
    for (QQuickItem* item : root->childItems())
        if (item->hasFocus() && !item->hasActiveFocus()) item->forceActiveFocus(reason);
}

bool isNetworkAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

}  // namespace

namespace engine {

// One off-the-record profile for the whole program: nothing is cached or stored in the user's
// folders, and no download is ever saved or run.
QWebEngineProfile* programProfile() {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    static bool downloadsRefused = false;
    if (!downloadsRefused) {
        downloadsRefused = true;
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
    }
    return profile;
}

}  // namespace engine

EngineBrowser::EngineBrowser(BrowserRole role, QWidget* parent) : Browser(parent), role_(role) {
    container_ = new QWidget(parent);
    auto* layout = new QVBoxLayout(container_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildFindBar();
    layout->addWidget(findBar_);
    // The engine starts with the first view (most of a second): the view is made when it is first
    // shown or asked for, so that a window whose browsers sit on hidden tabs opens at once.
    container_->installEventFilter(this);
    if (showsOnlyWrittenPages(role)) qApp->installEventFilter(this);
}

bool EngineBrowser::ensureView() {
    if (!viewMade_) createView();
    return page_ != nullptr;
}

void EngineBrowser::createView() {
    viewMade_ = true;
    if (!container_) return;
    view_ = new QWebEngineView(container_);
    page_ = new EnginePage(role_, view_);
    view_->setPage(page_);
    static_cast<QVBoxLayout*>(container_->layout())->insertWidget(0, view_, 1);
    // The keys given to the browser go to its page.
    container_->setFocusProxy(view_);

    QWebEngineSettings* settings = page_->settings();
    const bool pageScripts =
        role_ == BrowserRole::Preview || role_ == BrowserRole::Internet || role_ == BrowserRole::Help;
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, pageScripts);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, role_ == BrowserRole::Help);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Dropping a file on a view would replace the document with that file.
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, role_ == BrowserRole::Internet);
    if (role_ == BrowserRole::DesignView) {
        // Cut, Copy and Paste of the design view go through execCommand; only our own scripts run there.
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
    }

    connect(page_, &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { emit StatusTextChange(url); });
    connect(page_, &QWebEnginePage::loadProgress, this,
            [this](int progress) { emit ProgressChange(progress, 100); });
    connect(page_, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { emit TitleChange(title); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool) {
        // A new document starts without design mode and may have lost the zoom.
        applyZoom();
        if (designMode_)
            page_->runJavaScript(QStringLiteral("document.designMode = 'on';"),
                                 QWebEngineScript::ApplicationWorld);
        emit NavigateComplete(page_->url().toString());
        emit ProgressChange(0, 0);  // the load is over: an empty bar
        emit StatusTextChange(QStringLiteral("Done"));
    });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        rendererGone_ = true;
        writeComplete_ = false;  // the written page is gone with its renderer
        dropWritesInFlight();
    });
    connect(page_, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult& result) {
        if (findEdit_->text().isEmpty())
            findResult_->clear();
        else if (result.numberOfMatches() == 0)
            findResult_->setText(QStringLiteral("Not found"));
        else
            findResult_->setText(
                QStringLiteral("%1 of %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
    });
    applyZoom();
}

// A view shown before anything asked for a document gets the blank one it was told to show, as it
// would have had all along, once the caller that showed it is done.
void EngineBrowser::showBlankWhenShown() {
    if (!blankPending_) return;
    QTimer::singleShot(0, this, [this] {
        if (!blankPending_ || !ensureView() || !page_->url().isEmpty() || page_->ownNavigation) return;
        blankPending_ = false;
        QPointer<EngineBrowser> self(this);
        if (!navigateAndWait(kBlank) || !self) return;
        if (designMode_) setDesignMode(true);
    });
}

bool EngineBrowser::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (watched == container_ && !viewMade_) {
                createView();
                showBlankWhenShown();
            }
            if (watched == view_ && hidden_) revealWhenIdle();
            break;
        case QEvent::FocusIn:
            // The keys come to the design view other than by a click (which places the caret
            // itself): typing goes into the document at once.
            if (designMode_ && page_ && watched->isWidgetType() && view_ &&
                view_->isAncestorOf(static_cast<QWidget*>(watched)) &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
                giveInputItemTheKeys(watched, static_cast<QFocusEvent*>(event)->reason());
                if (hidden_)
                    caretOnReveal_ = true;
                else
                    page_->runJavaScript(kCaret, QWebEngineScript::ApplicationWorld);
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Drop:
        case QEvent::InputMethod:
            // Input to the view may have changed the document.
            if (view_ && watched->isWidgetType() && view_->isAncestorOf(static_cast<QWidget*>(watched))) {
                unchangedSinceWrite_ = false;
                // However the focus came, a key for the view goes to the page.
                if (event->type() == QEvent::KeyPress) giveInputItemTheKeys(watched, Qt::OtherFocusReason);
            }
            break;
        default:
            break;
    }
    return Browser::eventFilter(watched, event);
}

EngineBrowser::~EngineBrowser() {
    if (page_) disconnect(page_, nullptr, this, nullptr);
    delete container_;
}

QVariant EngineBrowser::runScript(const QString& script, int deadlineMs) {
    settleWrites();
    if (blankPending_) ensureDocument();
    if (!ensureView()) return {};
    unchangedSinceWrite_ = false;  // the caller's script may change the document
    reveal();                      // and may expect it laid out
    return evaluate(script, deadlineMs);
}

QVariant EngineBrowser::evaluate(const QString& script, int deadlineMs) {
    settleWrites();
    if (!ensureView()) return {};
    auto wait = std::make_shared<Wait>();
    auto result = std::make_shared<QVariant>();
    wait->endWith(page_);
    page_->runJavaScript(script, QWebEngineScript::ApplicationWorld, [wait, result](const QVariant& value) {
        *result = value;
        wait->finish();
    });
    wait->wait(deadlineMs == kPageDeadline ? writeDeadline(lastWritten_.size()) : deadlineMs);
    return *result;
}

bool EngineBrowser::navigateAndWait(const QUrl& url) {
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self || !page_) return false;
    auto wait = std::make_shared<Wait>();
    bool succeeded = false;
    bool started = false;
    wait->endWith(page_);
    const auto loading = connect(page_, &QWebEnginePage::loadingChanged, wait->loop(),
                                 [&, wait](const QWebEngineLoadingInfo& info) {
                                     if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                                         if (info.url() == url) started = true;
                                         return;
                                     }
                                     // A redirect ends under another address.
                                     if (info.url() != url && !started) return;
                                     succeeded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
                                     wait->finish();
                                 });
    page_->onRefused = [wait, url](const QUrl& refused) {
        if (refused == url) wait->finish();
    };
    page_->ownNavigation = url;
    page_->load(url);
    wait->wait(kDeadlineMs);
    if (!self) return false;
    disconnect(loading);
    if (!page_) return false;
    page_->onRefused = nullptr;
    page_->ownNavigation.reset();
    if (succeeded) {
        rendererGone_ = false;
        hidden_ = false;  // a new document has none of our style sheets
    }
    return succeeded;
}

void EngineBrowser::ensureDocument() {
    if (!ensureView()) return;
    blankPending_ = false;
    if (page_->url().isEmpty() || rendererGone_) navigateAndWait(kBlank);
}

void EngineBrowser::ensureBlankDocument() {
    if (!ensureView()) return;
    blankPending_ = false;
    // Written documents live in about:blank: no base address, no access to local files.
    if (page_->url() != kBlank || rendererGone_) navigateAndWait(kBlank);
}

void EngineBrowser::Navigate(const QString& url) {
    const QUrl target = QUrl::fromUserInput(url);
    // A view not made yet shows the blank document when it is.
    if (!viewMade_ && target == kBlank) {
        blankPending_ = true;
        return;
    }
    if (!ensureView()) return;
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self) return;
    blankPending_ = false;
    // Whatever comes now is not what was written.
    lastWritten_.clear();
    writtenStatus_ = ReadStatus::Complete;
    writeComplete_ = true;
    unchangedSinceWrite_ = false;
    hidden_ = false;  // a new document has none of our style sheets
    if (isNetworkAddress(target)) {
        page_->ownNavigation = target;
        page_->load(target);
        return;
    }
    if (!navigateAndWait(target) || !self) return;
    if (designMode_) setDesignMode(true);
}

void EngineBrowser::GoBack() {
    if (page_) page_->triggerAction(QWebEnginePage::Back);
}
void EngineBrowser::GoForward() {
    if (page_) page_->triggerAction(QWebEnginePage::Forward);
}
void EngineBrowser::Stop() {
    if (page_) page_->triggerAction(QWebEnginePage::Stop);
}
void EngineBrowser::Refresh() {
    if (page_) page_->triggerAction(QWebEnginePage::Reload);
}

bool EngineBrowser::setZoomLevel(int level) {
    if (level < 0 || level > 4) return false;
    zoomLevel_ = level;
    applyZoom();
    return true;
}

void EngineBrowser::applyZoom() {
    if (!view_) return;
    const double factor = kZoomFactors[zoomLevel_];
    if (!qFuzzyCompare(view_->zoomFactor(), factor)) view_->setZoomFactor(factor);
}

QWebEngineView* EngineBrowser::view() {
    ensureView();
    return view_.data();
}

QString EngineBrowser::locationUrl() const {
    if (!viewMade_) return blankPending_ ? kBlank.toString() : QString();
    return page_ ? page_->url().toString() : QString();
}

void EngineBrowser::setDesignMode(bool on) {
    if (on != designMode_ && writtenDocumentHtml_) {
        // The page was put in the format of the other mode: the engine's markup is read instead.
        writtenDocumentHtml_.reset();
        unchangedSinceWrite_ = false;
    }
    designMode_ = on;
    // A view not made yet takes the mode with its first document.
    if (!viewMade_) return;
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self) return;
    ensureDocument();
    if (!self) return;
    evaluate(on ? QStringLiteral("document.designMode = 'on';")
                : QStringLiteral("document.designMode = 'off';"));
}

}  // namespace platform
