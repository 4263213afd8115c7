#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Browser.h"

namespace platform {

// The engine browser as the program makes it. The engine lives in a module beside the program
// (mapping its libraries takes a good part of a second), which is loaded only when a browser is
// first shown or asked for what only the engine can do; the program starts without it. Until then
// this browser keeps what it was told (a blank document, design mode, text size) and hands it to the
// engine browser it makes. Without the module it falls back to the parsed browser.
// A blank page written into a browser not yet shown (as a new page does) is kept like a blank
// document: only a page with something in it needs the engine.
class DeferredEngineBrowser : public Browser {
    Q_OBJECT
  public:
    DeferredEngineBrowser(BrowserRole role, QWidget* parent);
    ~DeferredEngineBrowser() override;

    QWidget* widget() override { return container_; }
    // The browser doing the work, once made (nullptr before).
    Browser* engine() const { return engine_; }

    void Navigate(const QString& url) override;
    void GoBack() override;
    void GoForward() override;
    void Stop() override;
    void Refresh() override;
    bool setZoomLevel(int level) override;
    QString locationUrl() const override;

    void setDesignMode(bool on) override;
    bool designMode() const override;

    void clearDocument() override;
    void writeDocument(const QString& html) override;
    void closeDocument() override;
    DocumentRead readDocumentHtml() override;
    ReadStatus writeStatus() override;
    bool mayHaveChangedSinceWrite() const override;

    bool ExecCommand(const QString& name) override;
    bool ExecCommand(const QString& name, const QString& value) override;
    QString selectedText() override;
    bool createLink(const QString& url) override;
    void showFindBar() override;

    // Where the module is; by default beside the program.
    static void setModuleFile(const QString& path);
    // Whether the module has been loaded into the program.
    static bool moduleLoaded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Makes the browser doing the work on first need; nullptr once it is gone (with its window).
    Browser* made();

    BrowserRole role_;
    QPointer<QWidget> container_;
    QPointer<Browser> engine_;
    bool engineMade_ = false;
    // What the browser was told before it was made.
    bool blankPending_ = false;
    bool writingBlank_ = false;  // a page being written has had nothing in it so far
    bool designMode_ = false;
    int zoomLevel_ = 2;
};

}  // namespace platform
