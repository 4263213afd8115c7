#pragma once

#include <QObject>
#include <QString>

#include "document/DocumentHtml.h"

class QWidget;

namespace platform {

// The web browser control. Every call is synchronous to its caller.
class Browser : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~Browser() override = default;

    // The widget to place in a window (the parsed browser has an empty one).
    virtual QWidget* widget() = 0;

    virtual void Navigate(const QString& url) = 0;  // also "about:blank"
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Stop() = 0;
    virtual void Refresh() = 0;
    // Text size 0 (smallest) to 4 (largest), 2 is medium. False when the browser refuses it.
    virtual bool setZoomLevel(int level) = 0;
    virtual QString locationUrl() const = 0;

    // The document's "designMode" ("On"/"Off").
    virtual void setDesignMode(bool on) = 0;
    virtual bool designMode() const = 0;

    // Writing a page: clear the document, write HTML into it (any number of times), close it.
    virtual void clearDocument() = 0;
    virtual void writeDocument(const QString& html) = 0;
    virtual void closeDocument() = 0;
    void writePage(const QString& html) {
        clearDocument();
        writeDocument(html);
        closeDocument();
    }

    // The inner HTML of the document's root element, in the document-HTML format, and whether
    // that is the whole document. When it is not, `html` is the page as it was last written.
    enum class ReadStatus {
        Complete,
        TooLarge,    // the engine did not take the whole page (or lost it): what it shows is partial
        TooDeep,     // elements nested beyond what the document-HTML format takes
        TooSlow,     // the parse would take too long or too much memory (misnesting repaired again and again)
        Unreadable,  // the parser would misread the markup of the page (see document::DocumentFit)
        NoAnswer,    // the engine did not answer the read in time: what it holds is not known
        EngineGone,  // the engine's page process ended: what it held is lost
    };
    // The status of a page the document-HTML format refuses.
    static ReadStatus refusal(document::DocumentFit fit) {
        switch (fit) {
            case document::DocumentFit::TooDeep:
                return ReadStatus::TooDeep;
            case document::DocumentFit::Unreadable:
                return ReadStatus::Unreadable;
            default:
                return ReadStatus::TooSlow;
        }
    }
    // Why a page was not taken, as the seller is told: "<subject> nests its elements too deeply for
    // <view>." Empty for a page taken whole.
    static QString refusalReason(ReadStatus status, const QString& subject, const QString& view);
    // Whether the browser took the page last written: Complete, or why it refused it (TooDeep,
    // TooSlow), showing an empty page in its place. A page the document-HTML format refuses is
    // refused whole, so that the engine never holds a tree it had to cut, nor takes minutes over one.
    virtual ReadStatus writeStatus() = 0;
    struct DocumentRead {
        QString html;
        ReadStatus status = ReadStatus::Complete;
    };
    virtual DocumentRead readDocumentHtml() = 0;
    QString DocumentHtml() { return readDocumentHtml().html; }
    // Whether anything (the seller's input, an editing command, a script) may have changed the
    // document since the page was written; false only when it is surely the page written.
    virtual bool mayHaveChangedSinceWrite() const = 0;

    // Editing commands of a design-mode document; false when the document refuses the command.
    virtual bool ExecCommand(const QString& name) = 0;
    virtual bool ExecCommand(const QString& name, const QString& value) = 0;
    // The selected text of the document (empty when nothing is selected).
    virtual QString selectedText() = 0;
    // Turns the selection into a link to the address.
    virtual bool createLink(const QString& url) = 0;
    // Opens the browser's own find bar.
    virtual void showFindBar() = 0;

  signals:
    void StatusTextChange(const QString& text);
    void ProgressChange(int progress, int progressMax);
    void TitleChange(const QString& title);
    void NavigateComplete(const QString& url);
};

}  // namespace platform

namespace platform {

// What a browser is for; the engine browser sets itself up accordingly (page scripts, navigation).
enum class BrowserRole {
    DesignView,  // editable document, page scripts off
    Preview,     // read-only page, page scripts run
    Internet,    // a small web browser
    Help,        // shows the program's help pages
    SampleView,  // a dialog's sample of its fragment: refuses navigation
};

// Creates the browsers of the windows. The program uses the engine browser, with the engine
// loaded on first need (DeferredEngineBrowser); tests install a factory of parsed browsers (or
// engine browsers for the engine-labelled tests).
Browser* createBrowser(BrowserRole role, QWidget* parent);
using BrowserFactory = Browser* (*)(BrowserRole role, QWidget* parent);
void setBrowserFactory(BrowserFactory factory);
Browser* createDeferredEngineBrowser(BrowserRole role, QWidget* parent);
// The engine browser itself: in the engine library (gavelry_engine), which the program loads as a
// module and the tests and benchmarks link.
Browser* createEngineBrowser(BrowserRole role, QWidget* parent);
Browser* createParsedBrowser(BrowserRole role, QWidget* parent);

}  // namespace platform
