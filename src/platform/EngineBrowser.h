#pragma once

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Browser.h"

class QLabel;
class QLineEdit;
class QWebEnginePage;
class QWebEngineView;

namespace platform {

class EnginePage;

// The browser on the real engine. Every call returns when the engine has done it: the call waits
// in a local event loop that lets no user input through and gives up after a deadline (then it
// returns what it has). Loads of network addresses are the exception: they only start, so that
// the Internet tab stays usable while a site loads; the events report their progress. A sample
// view's page is the other: its write returns at once, and every later call first waits until the
// engine took it (a page written meanwhile replaces one still waiting to go), so that what the
// caller sees is the same.
//
// Our own scripts run in the application world, so they work while page scripts are off (design
// view and sample views). Documents are written with document.open/write/close into about:blank,
// so nothing written can read local files.
class EngineBrowser : public Browser {
    Q_OBJECT
  public:
    EngineBrowser(BrowserRole role, QWidget* parent);
    ~EngineBrowser() override;

    QWidget* widget() override { return container_; }

    void Navigate(const QString& url) override;
    void GoBack() override;
    void GoForward() override;
    void Stop() override;
    void Refresh() override;
    bool setZoomLevel(int level) override;
    QString locationUrl() const override;

    void setDesignMode(bool on) override;
    bool designMode() const override { return designMode_; }

    void clearDocument() override;
    void writeDocument(const QString& html) override;
    void closeDocument() override;

    DocumentRead readDocumentHtml() override;
    ReadStatus writeStatus() override;
    bool mayHaveChangedSinceWrite() const override { return !unchangedSinceWrite_; }

    bool ExecCommand(const QString& name) override;
    bool ExecCommand(const QString& name, const QString& value) override;
    QString selectedText() override;
    bool createLink(const QString& url) override;
    void showFindBar() override;

    // Runs a script of ours in the application world and returns its value (invalid when the
    // engine did not answer before the deadline). The script may change the document. Without a
    // deadline it waits as the browser's own reads do: the longer, the larger the page written.
    QVariant runScript(const QString& script, int deadlineMs = kPageDeadline);

    BrowserRole role() const { return role_; }
    QWebEngineView* view();  // made on first need
    QWidget* findBar() const { return findBar_; }

    static constexpr int kDeadlineMs = 10000;
    // A deadline in proportion to the page last written (the engine takes about a second per
    // megabyte to read or lay out a page, more on a busy machine).
    static constexpr int kPageDeadline = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Makes the view on first need; false once it is gone (with its window).
    bool ensureView();
    void createView();
    void showBlankWhenShown();
    // runScript for the browser's own scripts, which read or write what they are meant to.
    QVariant evaluate(const QString& script, int deadlineMs = kPageDeadline);
    bool writeInChunks(const QString& html);
    // The script that writes the page from `from` on (after the pieces before it) and closes it.
    QString closeScript(const QString& html, qsizetype from) const;
    bool viewHasTheKeys() const;
    const QString& revealScript();
    bool readsBackOnWrite() const;
    bool writesWithoutWaiting(qsizetype size) const;
    void sendQueuedWrite();
    void writeTaken(const QVariant& answer, qsizetype length, int generation, int send);
    // Waits until the engine took every page written without waiting.
    void settleWrites();
    void dropWritesInFlight();
    // Shows a document written hidden: soon (without waiting), or before going on.
    void revealWhenIdle();
    void revealSoon();
    void reveal();
    DocumentRead serialise(const QString& html) const;
    bool navigateAndWait(const QUrl& url);
    void ensureDocument();
    void ensureBlankDocument();
    bool execCommand(const QString& name, const QString* value);
    void applyZoom();
    void buildFindBar();
    void find(bool backward);
    void closeFindBar();

    BrowserRole role_;
    QPointer<QWidget> container_;
    // The view and its page die with the widget, which its window may delete before the browser.
    QPointer<QWebEngineView> view_;
    QPointer<EnginePage> page_;
    QWidget* findBar_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* findResult_ = nullptr;

    bool viewMade_ = false;
    bool blankPending_ = false;  // told to show the blank document before the view was made
    bool designMode_ = false;
    int zoomLevel_ = 2;
    bool rendererGone_ = false;
    QString pendingWrite_;
    QString lastWritten_;
    QString writtenDocument_;  // the engine's markup of it, taken right after writing
    // The page written in the document-HTML format, from the parse that checked it; the engine's
    // markup is then not taken.
    std::optional<QString> writtenDocumentHtml_;
    bool writeComplete_ = true;  // the engine took the last page written whole
    ReadStatus writtenStatus_ =
        ReadStatus::Complete;           // the last page written refused: not given to the engine
    bool unchangedSinceWrite_ = false;  // nothing may have changed the document since
    bool hidden_ = false;               // written hidden and not yet shown
    bool caretOnReveal_ = false;        // shown, it takes the editing caret
    int writeGeneration_ = 0;
    // Sample pages written without waiting: the one the engine is taking, the one next in line.
    int writesSent_ = 0;
    int writeInFlight_ = 0;  // the number of the send not yet answered; 0 when none
    std::optional<QString> queuedWrite_;
    std::vector<std::function<void()>> settleWaits_;
};

}  // namespace platform
