#pragma once

#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <optional>

#include "platform/Browser.h"

namespace platform {

// A browser without an engine: it keeps the written document as text and serialises it with the
// document-HTML serializer, and records what it is asked to do. The builder's hidden engine uses
// it; so do the unit tests, which read back what was recorded.
class ParsedBrowser : public Browser {
    Q_OBJECT
  public:
    using Command = QPair<QString, QString>;  // name, value (empty without a value)

    explicit ParsedBrowser(QWidget* parent = nullptr);
    ~ParsedBrowser() override;

    QWidget* widget() override;

    void Navigate(const QString& url) override;
    void GoBack() override;
    void GoForward() override;
    void Stop() override;
    void Refresh() override;
    bool setZoomLevel(int level) override;
    QString locationUrl() const override { return location_; }

    void setDesignMode(bool on) override {
        if (on != designMode_) read_.reset();  // the generator META reads otherwise
        designMode_ = on;
    }
    bool designMode() const override { return designMode_; }

    void clearDocument() override;
    void writeDocument(const QString& html) override;
    void closeDocument() override {}

    DocumentRead readDocumentHtml() override;
    ReadStatus writeStatus() override;
    bool mayHaveChangedSinceWrite() const override { return touched_; }

    bool ExecCommand(const QString& name) override;
    bool ExecCommand(const QString& name, const QString& value) override;
    QString selectedText() override { return selectedText_; }
    bool createLink(const QString& url) override;
    void showFindBar() override { ++findBarShown_; }

    // For tests.
    const QVector<Command>& commands() const { return commands_; }
    // "GoBack", "GoForward", "Stop" and "Refresh", in the order asked.
    const QStringList& actions() const { return actions_; }
    int zoomLevel() const { return zoomLevel_; }
    int findBarShown() const { return findBarShown_; }
    // The document's text as written, with the edits made since.
    const QString& writtenHtml() const { return html_; }
    // How many times a text was written into a document.
    int writes() const { return writes_; }
    void setSelectedText(const QString& text) { selectedText_ = text; }
    // The seller's edits in the document: it now holds `html`, as the engine's markup would read.
    void editDocument(const QString& html);
    // While set, reads of a document changed since it was written fail with this status (an
    // engine that does not answer, or whose page process ended), giving the page as written.
    void failReadsAfterEdits(std::optional<ReadStatus> status) {
        readFailure_ = status;
        read_.reset();
    }

  private:
    void forgetReads();
    void touch();

    QPointer<QWidget> parent_;
    QPointer<QWidget> widget_;
    QString location_;
    QString html_;
    QString written_;                   // the page as written, before any edit
    std::optional<DocumentRead> read_;  // the document, as read once asked
    std::optional<ReadStatus> writtenStatus_;
    std::optional<ReadStatus> readFailure_;
    bool touched_ = false;  // an edit or an editing command since the page was written
    bool designMode_ = false;
    int zoomLevel_ = 2;
    int findBarShown_ = 0;
    int writes_ = 0;
    QString selectedText_;
    QVector<Command> commands_;
    QStringList actions_;
};

}  // namespace platform
