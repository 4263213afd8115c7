// Reading the document back in the document-HTML format, and the editing commands of the
// design view.
#include <QApplication>
#include <QClipboard>
#include <QWebEngineScript>
#include <memory>

#include "document/DocumentHtml.h"
#include "platform/EngineBrowserInternals.h"

namespace platform {

using namespace engine;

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
    // With its page process the engine lost the page and any edit made to it.
    if (rendererGone_) return {lastWritten_, ReadStatus::EngineGone};
    if (!writeComplete_) return {lastWritten_, ReadStatus::TooLarge};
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
    if (!html.isValid()) return {lastWritten_, rendererGone_ ? ReadStatus::EngineGone : ReadStatus::NoAnswer};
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

}  // namespace platform
