#include "platform/ParsedBrowser.h"

#include <QWidget>

#include "document/DocumentHtml.h"

namespace platform {

Browser* createParsedBrowser(BrowserRole, QWidget* parent) { return new ParsedBrowser(parent); }

ParsedBrowser::ParsedBrowser(QWidget* parent) : Browser(parent), parent_(parent) {}

ParsedBrowser::~ParsedBrowser() { delete widget_; }

QWidget* ParsedBrowser::widget() {
    if (!widget_) widget_ = new QWidget(parent_);
    return widget_;
}

void ParsedBrowser::Navigate(const QString& url) {
    // Nothing is fetched: every address gives an empty document.
    location_ = url;
    html_.clear();
    written_.clear();
    forgetReads();
    emit ProgressChange(100, 100);
    emit NavigateComplete(url);
    emit StatusTextChange(QStringLiteral("Done"));
}

void ParsedBrowser::GoBack() { actions_ << QStringLiteral("GoBack"); }
void ParsedBrowser::GoForward() { actions_ << QStringLiteral("GoForward"); }
void ParsedBrowser::Stop() { actions_ << QStringLiteral("Stop"); }
void ParsedBrowser::Refresh() { actions_ << QStringLiteral("Refresh"); }

bool ParsedBrowser::setZoomLevel(int level) {
    if (level < 0 || level > 4) return false;
    zoomLevel_ = level;
    return true;
}

void ParsedBrowser::forgetReads() {
    read_.reset();
    writtenStatus_.reset();
    touched_ = false;
}

void ParsedBrowser::clearDocument() {
    html_.clear();
    written_.clear();
    forgetReads();
    if (location_.isEmpty()) location_ = QStringLiteral("about:blank");
}

void ParsedBrowser::writeDocument(const QString& html) {
    html_ += html;
    written_ = html_;
    ++writes_;
    forgetReads();
}

void ParsedBrowser::editDocument(const QString& html) {
    touch();
    html_ = html;
    read_.reset();
}

void ParsedBrowser::touch() {
    writeStatus();  // decided by the page written, not by what changes it after
    touched_ = true;
}

// Nothing but an edit changes a written page here: it is parsed once, for its status and its
// reading alike.
Browser::DocumentRead ParsedBrowser::readDocumentHtml() {
    if (touched_ && readFailure_) return {written_, *readFailure_};
    if (!read_) {
        document::DocumentHtmlResult result = document::tryDocumentHtml(html_, designMode_);
        if (result.fits())
            read_ = DocumentRead{std::move(result.html), ReadStatus::Complete};
        else
            read_ = DocumentRead{written_, refusal(result.fit)};
    }
    return *read_;
}

// Decided as the engine browser decides what it takes, once for each page written.
Browser::ReadStatus ParsedBrowser::writeStatus() {
    if (!writtenStatus_) writtenStatus_ = readDocumentHtml().status;
    return *writtenStatus_;
}

bool ParsedBrowser::ExecCommand(const QString& name) {
    commands_.append({name, QString()});
    touch();
    return true;
}

bool ParsedBrowser::ExecCommand(const QString& name, const QString& value) {
    commands_.append({name, value});
    touch();
    return true;
}

bool ParsedBrowser::createLink(const QString& url) { return ExecCommand(QStringLiteral("CreateLink"), url); }

}  // namespace platform
