#include "platform/ParsedBrowser.h"

#include <QWidget>

#include "platform/DocumentHtml.h"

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
    written_.reset();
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

void ParsedBrowser::clearDocument() {
    html_.clear();
    written_.reset();
    if (location_.isEmpty()) location_ = QStringLiteral("about:blank");
}

void ParsedBrowser::writeDocument(const QString& html) {
    html_ += html;
    ++writes_;
    written_.reset();
}

Browser::DocumentRead ParsedBrowser::readDocumentHtml() {
    if (written_ && *written_ != ReadStatus::Complete) return {html_, *written_};
    DocumentHtmlResult result = tryDocumentHtml(html_, designMode_);
    written_ = result.fits() ? ReadStatus::Complete : refusal(result.fit);
    if (result.fits()) return {std::move(result.html), ReadStatus::Complete};
    return {html_, *written_};
}

// Decided as the engine browser decides what it takes, once for each page written.
Browser::ReadStatus ParsedBrowser::writeStatus() {
    if (!written_) {
        const DocumentFit fit = documentFit(html_);
        written_ = fit == DocumentFit::Fits ? ReadStatus::Complete : refusal(fit);
    }
    return *written_;
}

bool ParsedBrowser::ExecCommand(const QString& name) {
    commands_.append({name, QString()});
    return true;
}

bool ParsedBrowser::ExecCommand(const QString& name, const QString& value) {
    commands_.append({name, value});
    return true;
}

bool ParsedBrowser::createLink(const QString& url) { return ExecCommand(QStringLiteral("CreateLink"), url); }

}  // namespace platform
