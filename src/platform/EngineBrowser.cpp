#include "platform/EngineBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "document/DocumentHtml.h"
#include "platform/EnterPresses.h"

using namespace Qt::StringLiterals;

namespace platform {

Browser* createEngineBrowser(BrowserRole role, QWidget* parent) { return new EngineBrowser(role, parent); }

namespace {

const QUrl kBlank(QStringLiteral("about:blank"));

// Text size 0..4 as zoom factors; 2 is the page's own size.
constexpr double kZoomFactors[] = {0.75, 0.9, 1.0, 1.2, 1.4};

// A value as a script literal: JSON-encoded, never spliced in as it stands.
QString scriptLiteral(const QString& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Writing a large document takes the engine a while (about a second per megabyte).
int writeDeadline(qsizetype size) {
    return EngineBrowser::kDeadlineMs + int(qMin<qsizetype>(size / 100, 600000));
}

// The document's markup as the engine has it, with the comments beside the root element.
const QString kReadDocument = QStringLiteral(
    "(function () {"
    "  var parts = [];"
    "  for (var node = document.firstChild; node; node = node.nextSibling) {"
    "    if (node.nodeType === Node.COMMENT_NODE) parts.push('<!--' + node.data + '-->');"
    "    else if (node === document.documentElement) parts.push(node.outerHTML);"
    "  }"
    "  return parts.join('');"
    "})()");

// A page goes to the engine in pieces of this many characters: one script holding a whole large
// page takes the engine minutes to compile, pieces take it seconds.
constexpr qsizetype kWriteChunk = 1 << 20;

// Where to end a piece starting at `from`: never between the halves of a surrogate pair or of
// a CR LF.
qsizetype chunkEnd(const QString& html, qsizetype from) {
    qsizetype end = qMin(html.size(), from + kWriteChunk);
    if (end < html.size() && (html.at(end - 1).isHighSurrogate() || html.at(end - 1) == u'\r')) ++end;
    return end;
}

bool showsOnlyWrittenPages(BrowserRole role) {
    return role == BrowserRole::DesignView || role == BrowserRole::SampleView;
}

bool isNetworkAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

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

// Waits in a local event loop that lets no user input through, until finish() or a deadline.
// Shared, because a late answer from the engine may arrive after the wait gave up.
class Wait {
  public:
    void finish() {
        done_ = true;
        loop_.quit();
    }
    bool done() const { return done_; }
    // Ends the wait early when the page is destroyed (with its window) or its renderer dies: no
    // answer comes then.
    void endWith(QWebEnginePage* page) {
        if (!page) return;
        QObject::connect(page, &QObject::destroyed, &loop_, &QEventLoop::quit);
        QObject::connect(page, &QWebEnginePage::renderProcessTerminated, &loop_, &QEventLoop::quit);
    }
    QEventLoop* loop() { return &loop_; }
    bool wait(int deadlineMs) {
        if (done_) return true;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop_, &QEventLoop::quit);
        deadline.start(deadlineMs);
        loop_.exec(QEventLoop::ExcludeUserInputEvents);
        return done_;
    }

  private:
    QEventLoop loop_;
    bool done_ = false;
};

}  // namespace

namespace {
const QString kReveal = QStringLiteral("document.adoptedStyleSheets = []; true");
// The editing caret, where the seller left it or else at the start of the document. The engine's
// own selection of a document written or shown since the view took the keys takes no keys; one
// set again from here does. Set once the document shows: one set while it was hidden takes none.
const QString kCaret = QStringLiteral(
    "(function () {"
    "  if (!document.body) return;"
    "  var selection = window.getSelection();"
    "  var range = selection.rangeCount ? selection.getRangeAt(0) : null;"
    "  if (!range || !document.body.contains(range.commonAncestorContainer)) {"
    "    range = document.createRange();"
    "    range.setStart(document.body, 0);"
    "  }"
    "  selection.removeAllRanges();"
    "  selection.addRange(range);"
    "})();");
const QString kRevealWithCaret = QStringLiteral("document.adoptedStyleSheets = [];") + kCaret + u"true"_s;
}  // namespace

// The page: refuses navigation where the role asks for it and tells the browser so, so that a
// refused Navigate does not wait for a load that never comes.
class EnginePage : public QWebEnginePage {
  public:
    EnginePage(BrowserRole role, QObject* parent) : QWebEnginePage(programProfile(), parent), role_(role) {}

    std::function<void(const QUrl&)> onRefused;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // The design view and the sample views show only what the program writes into them (into
        // about:blank): a refresh, a link or a form of the page must not replace it, for a Save
        // would write what it brings.
        if (isMainFrame && showsOnlyWrittenPages(role_) && !(url == kBlank && ownNavigation == url)) {
            if (onRefused) onRefused(url);
            return false;
        }
        return true;
    }

  public:
    // The address of the navigation the program itself has started, while it runs.
    std::optional<QUrl> ownNavigation;

  private:
    BrowserRole role_;
};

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
            if (view_ && watched->isWidgetType() && view_->isAncestorOf(static_cast<QWidget*>(watched)))
                unchangedSinceWrite_ = false;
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

void EngineBrowser::clearDocument() { pendingWrite_.clear(); }

void EngineBrowser::writeDocument(const QString& html) { pendingWrite_ += html; }

void EngineBrowser::closeDocument() {
    QPointer<EngineBrowser> self(this);
    QString html = std::exchange(pendingWrite_, QString());
    const bool waiting = !writesWithoutWaiting(html.size());
    // A page written with waiting goes to the engine after those that went without.
    if (waiting) settleWrites();
    if (!self) return;
    lastWritten_ = html;
    // The engine would hold a tree it cut down (after minutes over a deeply nested page): a page
    // the document-HTML format refuses gives it an empty page, and readers get the page as written,
    // told why.
    // The design view's page comes back in the format from the parse that checks it, while
    // nothing changes it: the way back costs no parse of the engine's markup.
    document::WrittenPage checked;
    if (readsBackOnWrite())
        checked = document::pageFitWithDocumentHtml(html, designMode_);
    else
        checked.fit = document::pageFit(html);
    writtenStatus_ = checked.fit == document::DocumentFit::Fits ? ReadStatus::Complete : refusal(checked.fit);
    if (checked.fit != document::DocumentFit::Fits) html.clear();
    writtenDocument_.clear();
    writtenDocumentHtml_ = std::move(checked.html);
    caretOnReveal_ = designMode_ && viewHasTheKeys();
    // The document shown now is about to be replaced: laying it out would be wasted.
    ++writeGeneration_;
    hidden_ = false;
    unchangedSinceWrite_ = false;
    writeComplete_ = false;
    ensureBlankDocument();
    if (!self) return;
    if (!waiting) {
        // Typing in a dialog writes its sample at every keystroke: the keystroke does not wait for
        // the engine, and of the pages written while it takes one only the last goes after it.
        queuedWrite_ = html;
        if (!writeInFlight_) sendQueuedWrite();
        return;
    }
    const bool complete = writeInChunks(html);
    if (!self) return;
    writeComplete_ = complete;
    unchangedSinceWrite_ = complete;
}

// Only the design view's document is read soon after a write (the tab switch); what a sample view
// shows is read only from the engine, when asked.
bool EngineBrowser::readsBackOnWrite() const { return role_ == BrowserRole::DesignView; }

bool EngineBrowser::writesWithoutWaiting(qsizetype size) const {
    return role_ == BrowserRole::SampleView && size <= kWriteChunk;
}

void EngineBrowser::sendQueuedWrite() {
    if (!queuedWrite_) return;
    const QString html = *std::exchange(queuedWrite_, std::nullopt);
    if (!page_) return;  // no engine: the page stays not taken
    const int send = ++writesSent_;
    writeInFlight_ = send;
    QPointer<EngineBrowser> self(this);
    page_->runJavaScript(
        closeScript(html, 0), QWebEngineScript::ApplicationWorld,
        [self, length = html.size(), generation = writeGeneration_, send](const QVariant& answer) {
            if (self) self->writeTaken(answer, length, generation, send);
        });
}

void EngineBrowser::writeTaken(const QVariant& answer, qsizetype length, int generation, int send) {
    if (send != writeInFlight_) return;  // given up on
    writeInFlight_ = 0;
    if (queuedWrite_) {
        // The page just taken is replaced already.
        sendQueuedWrite();
    } else if (generation == writeGeneration_) {
        const QVariantList taken = answer.toList();
        const bool complete = taken.size() == 2 && taken.at(0).toLongLong() == length;
        writeComplete_ = complete;
        unchangedSinceWrite_ = complete;
        if (complete) {
            hidden_ = true;
            revealWhenIdle();
        }
    }
    for (const auto& finish : std::exchange(settleWaits_, {})) finish();
}

void EngineBrowser::settleWrites() {
    QPointer<EngineBrowser> self(this);
    while (writeInFlight_) {
        auto wait = std::make_shared<Wait>();
        wait->endWith(page_);
        settleWaits_.push_back([wait] { wait->finish(); });
        const bool answered = page_ && wait->wait(writeDeadline(lastWritten_.size()));
        if (!self) return;
        if (!answered) {
            // The engine did not take the page: readers get the page as last written.
            dropWritesInFlight();
            writeComplete_ = false;
            unchangedSinceWrite_ = false;
        }
    }
}

void EngineBrowser::dropWritesInFlight() {
    writeInFlight_ = 0;
    queuedWrite_.reset();
    for (const auto& finish : std::exchange(settleWaits_, {})) finish();
}

// Hands the page to the engine piece by piece and writes it with one document.open/write/close
// (written piece by piece, the engine would lay out the growing page after every piece). Checks
// that the engine took every piece whole: the sum of what its scripts received must be the page's
// length.
bool EngineBrowser::writeInChunks(const QString& html) {
    QPointer<EngineBrowser> self(this);
    // Every piece but the last is kept in the page's window (of our world) until the close.
    qsizetype at = 0;
    for (qsizetype end = chunkEnd(html, at); end < html.size(); at = end, end = chunkEnd(html, at)) {
        const QString script = QStringLiteral(
                                   "(function (part, first) {"
                                   "  if (first) { window.gavelryParts = []; window.gavelryLength = 0; }"
                                   "  window.gavelryParts.push(part);"
                                   "  window.gavelryLength += part.length;"
                                   "  return window.gavelryLength;"
                                   "})(") +
                               scriptLiteral(html.mid(at, end - at)) +
                               (at == 0 ? u", true)"_s : u", false)"_s);
        const QVariant received = evaluate(script, writeDeadline(end - at));
        if (!self || !received.isValid() || received.toLongLong() != end) return false;
    }
    const QVariantList answer = evaluate(closeScript(html, at), writeDeadline(html.size())).toList();
    if (!self || answer.size() != 2 || answer.at(0).toLongLong() != html.size()) return false;
    // The document as the engine has it right after the write, taken before the engine lays it
    // out (which a later question would have to wait for).
    writtenDocument_ = answer.at(1).toString();
    if (showsOnlyWrittenPages(role_)) {
        hidden_ = true;
        revealWhenIdle();
    }
    return true;
}

QString EngineBrowser::closeScript(const QString& html, qsizetype from) const {
    // document.open may drop design mode, so set it again. Closing the document makes the engine
    // lay the page out at once, which takes seconds for a large page: the design view and the
    // sample views write it hidden (by a style sheet of ours, which is not part of the markup),
    // the design view reads it, and both show it when they are on screen, so that the engine lays
    // it out while the window goes on. A page that refreshes itself would be
    // replaced by an empty one, and that refresh does not ask the page's navigation filter: stop
    // it, and start the pictures again that stopping cancels.
    return QStringLiteral(
               "(function (mode, onlyWritten, first, last) {"
               "  var html = first ? last : window.gavelryParts.join('') + last;"
               "  window.gavelryParts = [];"
               "  document.open();"
               "  if (onlyWritten) {"
               "    var hide = new CSSStyleSheet();"
               "    hide.replaceSync('html { display: none !important }');"
               "    document.adoptedStyleSheets = [hide];"
               "  }"
               "  document.write(html);"
               "  document.close();"
               "  if (onlyWritten) {"
               "    var refresh = false;"
               "    document.querySelectorAll('meta[http-equiv]').forEach(function (meta) {"
               "      if (meta.getAttribute('http-equiv').trim().toLowerCase() === 'refresh') refresh = true;"
               "    });"
               "    if (refresh) {"
               "      window.stop();"
               "      for (var i = 0; i < document.images.length; ++i) {"
               "        var image = document.images[i];"
               "        if (image.hasAttribute('src')) image.setAttribute('src', image.getAttribute('src'));"
               "      }"
               "    }"
               "  }"
               "  document.designMode = mode;"
               "  return [html.length, onlyWritten ? %3 : ''];"
               "})(%1, %2, %4, ")
               .arg(designMode_ ? QStringLiteral("'on'") : QStringLiteral("'off'"),
                    showsOnlyWrittenPages(role_) ? QStringLiteral("true") : QStringLiteral("false"),
                    readsBackOnWrite() && !writtenDocumentHtml_ ? kReadDocument : QStringLiteral("''"),
                    from == 0 ? QStringLiteral("true") : QStringLiteral("false")) +
           scriptLiteral(html.mid(from)) + u')';
}

// Whether the keys of the view's window go to the view.
bool EngineBrowser::viewHasTheKeys() const {
    if (!view_) return false;
    const QWidget* keys = view_->window()->focusWidget();
    return keys && view_->isAncestorOf(keys);
}

// A design document written while its view has the keys takes them at once: it shows with the
// editing caret.
const QString& EngineBrowser::revealScript() {
    return std::exchange(caretOnReveal_, false) ? kRevealWithCaret : kReveal;
}

// Shows the document once the caller is done, unless a new write has begun by then (the tab
// switch shows the view just before it writes the page: laying out the old one would be wasted).
void EngineBrowser::revealWhenIdle() {
    QTimer::singleShot(0, this, [this, generation = writeGeneration_] {
        if (generation == writeGeneration_ && view_ && view_->isVisible()) revealSoon();
    });
}

void EngineBrowser::revealSoon() {
    if (!hidden_ || !page_) return;
    hidden_ = false;
    page_->runJavaScript(revealScript(), QWebEngineScript::ApplicationWorld);
}

void EngineBrowser::reveal() {
    if (!hidden_ || !page_) return;
    hidden_ = false;
    evaluate(revealScript());
}

Browser::DocumentRead EngineBrowser::readDocumentHtml() {
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self) return {};
    // A page the engine did not take whole (or lost with its renderer) must not come back as the
    // page: the caller keeps its own text.
    if (writtenStatus_ != ReadStatus::Complete) return {lastWritten_, writtenStatus_};
    if (!ensureView()) {
        // No engine left: the page as last written.
        document::DocumentHtmlResult result = document::tryDocumentHtml(lastWritten_, designMode_);
        if (result.fits()) return {std::move(result.html), ReadStatus::Complete};
        return {lastWritten_, refusal(result.fit)};
    }
    if (!writeComplete_ || rendererGone_) return {lastWritten_, ReadStatus::TooLarge};
    // Page scripts are off here and nothing has touched the document since it was written, so it
    // is still the page written: in the format from the check's parse, or as the engine gave it
    // right after the write.
    if (unchangedSinceWrite_ && readsBackOnWrite()) {
        if (writtenDocumentHtml_) return {*writtenDocumentHtml_, ReadStatus::Complete};
        return serialise(writtenDocument_);
    }
    ensureDocument();
    if (!self) return {};
    // Comments beside the root element belong to the document too.
    const QVariant html = evaluate(kReadDocument);
    if (!self) return {};
    // An engine that does not answer leaves us the page as it was last written.
    if (!html.isValid()) return {lastWritten_, ReadStatus::TooLarge};
    return serialise(html.toString());
}

Browser::ReadStatus EngineBrowser::writeStatus() { return writtenStatus_; }

// The engine's own markup of the page it took: refused only for its nesting (an edit may have
// nested it too deeply), never for the parser's work.
Browser::DocumentRead EngineBrowser::serialise(const QString& html) const {
    document::DocumentHtmlResult result = document::engineDocumentHtml(html, designMode_);
    if (result.fits()) return {std::move(result.html), ReadStatus::Complete};
    return {lastWritten_, refusal(result.fit)};
}

bool EngineBrowser::execCommand(const QString& name, const QString* value) {
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self) return false;
    ensureDocument();
    if (!self) return false;
    // Commands make tags (<B>, <FONT color=...>) rather than style attributes where they can.
    const QString script = QStringLiteral(
                               "(function (name, value, hasValue) {"
                               "  try { document.execCommand('styleWithCSS', false, false); } catch (e) {}"
                               "  var selected = window.getSelection().toString().length > 0;"
                               "  var done;"
                               "  try { done = hasValue ? document.execCommand(name, false, value)"
                               "                        : document.execCommand(name); }"
                               "  catch (e) { done = false; }"
                               "  return done ? (selected ? 2 : 1) : 0;"
                               "})(%1, %2, %3)")
                               .arg(scriptLiteral(name), scriptLiteral(value ? *value : QString()),
                                    value ? QStringLiteral("true") : QStringLiteral("false"));
    // The engine hands copied text to the clipboard after the command has answered.
    const bool toClipboard = name.compare(QLatin1String("Copy"), Qt::CaseInsensitive) == 0 ||
                             name.compare(QLatin1String("Cut"), Qt::CaseInsensitive) == 0;
    auto clipboardChanged = std::make_shared<Wait>();
    QMetaObject::Connection watch;
    if (toClipboard)
        watch = connect(QApplication::clipboard(), &QClipboard::dataChanged, clipboardChanged->loop(),
                        [clipboardChanged] { clipboardChanged->finish(); });
    unchangedSinceWrite_ = false;
    reveal();  // commands work on what is laid out
    const int answer = evaluate(script).toInt();
    if (toClipboard && answer == 2) clipboardChanged->wait(2000);
    disconnect(watch);
    return answer > 0;
}

bool EngineBrowser::ExecCommand(const QString& name) { return execCommand(name, nullptr); }

bool EngineBrowser::ExecCommand(const QString& name, const QString& value) {
    return execCommand(name, &value);
}

QString EngineBrowser::selectedText() {
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self) return {};
    ensureDocument();
    if (!self) return {};
    reveal();
    return evaluate(QStringLiteral("window.getSelection().toString()")).toString();
}

bool EngineBrowser::createLink(const QString& url) { return ExecCommand(QStringLiteral("CreateLink"), url); }

void EngineBrowser::buildFindBar() {
    findBar_ = new QWidget(container_);
    auto* layout = new QHBoxLayout(findBar_);
    layout->setContentsMargins(4, 2, 4, 2);
    findEdit_ = new QLineEdit(findBar_);
    findEdit_->setPlaceholderText(QStringLiteral("Find"));
    auto* next = new QPushButton(QStringLiteral("Next"), findBar_);
    auto* previous = new QPushButton(QStringLiteral("Previous"), findBar_);
    findResult_ = new QLabel(findBar_);
    auto* close = new QToolButton(findBar_);
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(QStringLiteral("Close"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{next, previous, close})
        controls::pressedByEnter(button);
    layout->addWidget(findEdit_, 1);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(findResult_);
    layout->addWidget(close);
    findBar_->hide();

    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(next, &QPushButton::clicked, this, [this] { find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(close, &QToolButton::clicked, this, [this] { closeFindBar(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), findBar_);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { closeFindBar(); });
}

void EngineBrowser::showFindBar() {
    QPointer<EngineBrowser> self(this);
    settleWrites();
    if (!self || !ensureView()) return;
    reveal();
    findBar_->show();
    findEdit_->setFocus();
    findEdit_->selectAll();
}

void EngineBrowser::find(bool backward) {
    page_->findText(findEdit_->text(), backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void EngineBrowser::closeFindBar() {
    page_->findText(QString());  // removes the highlight
    findResult_->clear();
    findBar_->hide();
    view_->setFocus();
}

}  // namespace platform
