#pragma once

// What the engine browser's files share: the scripts it runs in the page, the wait for the
// engine's answer, and the page that refuses navigation where the role asks for it.
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <functional>
#include <optional>

#include "platform/EngineBrowser.h"

namespace platform::engine {

using namespace Qt::StringLiterals;

inline const QUrl kBlank(QStringLiteral("about:blank"));

// A value as a script literal: JSON-encoded, never spliced in as it stands.
inline QString scriptLiteral(const QString& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Writing a large document takes the engine a while (about a second per megabyte).
inline int writeDeadline(qsizetype size) {
    return EngineBrowser::kDeadlineMs + int(qMin<qsizetype>(size / 100, 600000));
}

// The document's markup as the engine has it, with the comments beside the root element, written
// so that it parses back into the engine's own tree. The engine writes a PRE, TEXTAREA or LISTING
// whose text starts with a line break as it stands, and the parser eats one line break after such
// a start tag: a copy of the tree gets a second one there. A PLAINTEXT takes everything after its
// start tag as its text, so the markup ends with its text (no end tags, nothing after it): its end
// is marked by a NUL, which no parsed text holds.
inline const QString kReadDocument = QStringLiteral(
    "(function () {"
    "  var xhtml = 'http://www.w3.org/1999/xhtml';"
    "  var end = '\\u0000gavelry-end\\u0000';"
    "  function adjust(root, change) {"
    "    var found = false;"
    "    var list = root.querySelectorAll('pre, textarea, listing, plaintext, template');"
    "    for (var i = 0; i < list.length; ++i) {"
    "      var element = list[i], first = element.firstChild;"
    "      if (element.namespaceURI !== xhtml) continue;"
    "      if (element.localName === 'template') {"
    "        found = adjust(element.content, change) || found;"
    "      } else if (element.localName === 'plaintext') {"
    "        found = true;"
    "        if (change) element.appendChild(document.createTextNode(end));"
    "      } else if (first && first.nodeType === Node.TEXT_NODE && first.data.charAt(0) === '\\n') {"
    "        found = true;"
    "        if (change) first.data = '\\n' + first.data;"
    "      }"
    "    }"
    "    return found;"
    "  }"
    "  var root = document.documentElement;"
    "  if (root && adjust(root, false)) {"
    "    root = root.cloneNode(true);"
    "    adjust(root, true);"
    "  }"
    "  var parts = [];"
    "  for (var node = document.firstChild; node; node = node.nextSibling) {"
    "    if (node.nodeType === Node.COMMENT_NODE) parts.push('<!--' + node.data + '-->');"
    "    else if (node === document.documentElement) parts.push(root.outerHTML);"
    "  }"
    "  var html = parts.join('');"
    "  var cut = html.indexOf(end);"
    "  return cut < 0 ? html : html.substring(0, cut);"
    "})()");

inline bool showsOnlyWrittenPages(BrowserRole role) {
    return role == BrowserRole::DesignView || role == BrowserRole::SampleView;
}

inline const QString kReveal = QStringLiteral("document.adoptedStyleSheets = []; true");
// The editing caret, where the seller left it or else at the start of the document. The engine's
// own selection of a document written or shown since the view took the keys takes no keys; one
// set again from here does. Set once the document shows: one set while it was hidden takes none.
inline const QString kCaret = QStringLiteral(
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
inline const QString kRevealWithCaret =
    QStringLiteral("document.adoptedStyleSheets = [];") + kCaret + u"true"_s;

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

// One off-the-record profile for the whole program (EngineBrowser.cpp).
QWebEngineProfile* programProfile();

}  // namespace platform::engine

namespace platform {

// The page: refuses navigation where the role asks for it and tells the browser so, so that a
// refused Navigate does not wait for a load that never comes.
class EnginePage : public QWebEnginePage {
  public:
    EnginePage(BrowserRole role, QObject* parent)
        : QWebEnginePage(engine::programProfile(), parent), role_(role) {}

    std::function<void(const QUrl&)> onRefused;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // The design view and the sample views show only what the program writes into them (into
        // about:blank): a refresh, a link or a form of the page must not replace it, for a Save
        // would write what it brings.
        if (isMainFrame && engine::showsOnlyWrittenPages(role_) &&
            !(url == engine::kBlank && ownNavigation == url)) {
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

}  // namespace platform
