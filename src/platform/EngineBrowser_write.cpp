// Writing a page into the engine: whole and waited for, or (a sample view's) without waiting;
// hidden until shown, so that the engine lays it out while the window goes on.
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>
#include <utility>

#include "document/DocumentHtml.h"
#include "platform/EngineBrowserInternals.h"

namespace platform {

using namespace engine;

namespace {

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

}  // namespace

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

}  // namespace platform
