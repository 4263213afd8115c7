// The file commands of the main window: New, Open, Save, Save As, Exit, and the generator stamp.
#include <QDir>
#include <QFileInfo>

#include "document/DocumentHtml.h"
#include "editor/FrmWeb.h"
#include "files/TextFile.h"
#include "platform/Ui.h"
#include "shared/GeneratorStamp.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace {
const QString kFileFilter =
    "HTML Files (*.htm)|*.htm|Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*";

void showSaveError() {
    platform::MsgBox("There has been a (25)error, Cannot save file.",
                     platform::mb::OKOnly | platform::mb::Critical, "Error");
}
}  // namespace

void FrmWeb::setPageCaption(const QString& fileName) { setCaption(fileName + " - " + kProgramName); }

FrmWeb::DesignViewRead FrmWeb::readDesignView(QString& html, bool tellSourceStands) {
    using Status = platform::Browser::ReadStatus;
    platform::Browser::DocumentRead read = WebBrowser1->readDocumentHtml();
    html = std::move(read.html);
    if (read.status == Status::Complete) return DesignViewRead::Page;
    // A page the design view refused on the way in left it empty (told when it was shown), and
    // one it did not take whole is not the page: the source is.
    if (WebBrowser1->writeStatus() != Status::Complete) return DesignViewRead::SourceStands;
    const bool edited = WebBrowser1->mayHaveChangedSinceWrite();
    if (read.status == Status::TooLarge || (read.status == Status::EngineGone && !edited)) {
        if (tellSourceStands) tellRefusal(read.status, true);
        return DesignViewRead::SourceStands;
    }
    if (read.status == Status::EngineGone) {
        // The edits ended with the page process: staying cannot bring them back, but only the
        // seller may let them go.
        const QString reason = platform::Browser::refusalReason(read.status, "The page", "the design view");
        const int answer = platform::MsgBox(
            reason +
                " The changes made there since the page was shown ended with it.\r\n"
                "Go on with the source as it was?",
            platform::mb::YesNo | platform::mb::Critical | platform::mb::DefaultButton2, "Error");
        return answer == platform::mb::Yes ? DesignViewRead::SourceStands : DesignViewRead::Kept;
    }
    // The page the design view took, as the seller edited it, refused for the way back (an edit
    // nested it too deeply, or the engine did not answer in time): it stays there, with the edits.
    tellRefusal(read.status, true, true);
    return DesignViewRead::Kept;
}

void FrmWeb::putDesignPageIntoSource(const QString& html) {
    // Stamped before it reaches the source: the design view's own generator text is never a
    // step that undo could bring back, and the return is one step back to the text before it.
    RichTextBox1->replaceText(shared::stampGenerator(html));
    RichTextBox1->setSelStart(0);
}

// Only a design view that holds the whole page may replace the source; otherwise the source
// stays as it is (a Save then writes the page, not what the design view could take of it).
bool FrmWeb::copyDesignViewToSource() {
    QString html;
    switch (readDesignView(html, true)) {
        case DesignViewRead::Page:
            putDesignPageIntoSource(html);
            return true;
        case DesignViewRead::SourceStands:
            return true;
        case DesignViewRead::Kept:
            break;
    }
    return false;
}

bool FrmWeb::differsFromSource(const QString& designHtml) const {
    const document::DocumentHtmlResult source = document::tryDocumentHtml(RichTextBox1->Text(), true);
    return !source.fits() || source.html != designHtml;
}

bool FrmWeb::designViewHoldsEdit() {
    using Status = platform::Browser::ReadStatus;
    if (WebBrowser1->writeStatus() != Status::Complete || !WebBrowser1->mayHaveChangedSinceWrite())
        return false;
    const platform::Browser::DocumentRead read = WebBrowser1->readDocumentHtml();
    switch (read.status) {
        case Status::Complete:
            return differsFromSource(read.html);
        case Status::TooLarge:
            return false;  // it never held the whole page: the source stands
        default:
            return true;
    }
}

bool FrmWeb::designViewHoldsUnsavedEdit() {
    return SSTab1->Tab() == TabPreview && designOn() && designViewHoldsEdit();
}

bool FrmWeb::pageChanged() { return Changed || designViewHoldsUnsavedEdit(); }

bool FrmWeb::takeSourceFromPreview() {
    if (SSTab1->Tab() != TabPreview) return true;
    if (designOn() && !copyDesignViewToSource()) return false;
    StampGenerator();
    return true;
}

QString FrmWeb::dialogFolder() const {
    if (Text2->text() != kUntitled) return QFileInfo(Text2->text()).absolutePath();
    if (!lastFolder.isEmpty()) return lastFolder;
    return QDir::homePath();
}

void FrmWeb::resetToUntitled() {
    RichTextBox1->setText(QString());
    Text2->setText(kUntitled);
    pageFormat = {};
    Changed = false;
    setPageCaption(kUntitled);
    WebBrowser1->writePage(QString());
    WebBrowser3->writePage(QString());
    followDesignViewPage();
    UpdateSectionButtons();
}

void FrmWeb::StampGenerator() {
    RichTextBox1->setFocus();
    const int caret = RichTextBox1->SelStart();
    // One undo step, and none when every tag already reads as the stamp.
    RichTextBox1->replaceText(shared::stampGenerator(RichTextBox1->Text()));
    RichTextBox1->setSelStart(caret);
}

void FrmWeb::MnNew_Click() {
    SaveCancelled = false;
    SaveDeclined = false;
    if (SSTab1->Tab() == TabPreview) {
        if (!takeSourceFromPreview()) return;
        if (RichTextBox1->Text() == BlankPageText()) Changed = false;
    }
    if (Changed) Checksafe();
    if (SaveCancelled) return;
    resetToUntitled();
}

void FrmWeb::MnOpen_Click() {
    SaveCancelled = false;
    SaveDeclined = false;
    if (pageChanged()) Checksafe();
    if (SaveCancelled) return;
    if (SaveDeclined) resetToUntitled();

    const auto path = platform::Ui::get().openFile({"Open As Files", "*.htm", kFileFilter, dialogFolder()});
    if (!path) return;
    lastFolder = QFileInfo(*path).absolutePath();
    Text2->setText(*path);
    const auto file = files::readTextFileAndFormat(*path);
    if (!file) {
        RichTextBox1->setText(QString());
        Text2->setText(kUntitled);
        pageFormat = {};
        Changed = false;
        platform::MsgBox("There has been an error, Cannot open file.",
                         platform::mb::OKOnly | platform::mb::Critical, "Error");
        return;
    }
    const QString& text = file->text;
    pageFormat = file->format;
    RichTextBox1->setText(text);
    if (SSTab1->Tab() == TabPreview) {
        writeShownPage(WebBrowser1, text);
        if (!designOn()) writeShownPage(WebBrowser3, text);
    }
    setPageCaption(QFileInfo(*path).fileName());
    if (Check1->isChecked()) colourSource();
    UpdateSectionButtons();
}

bool FrmWeb::writePage(const QString& path) {
    // The file ends with a line end; a text that already ends with one (as every page read back
    // from a file does) gets no second, so opening and saving never grows the page.
    QString text = RichTextBox1->Text();
    if (!text.endsWith(QStringLiteral("\r\n"))) text += QStringLiteral("\r\n");
    if (files::writeTextFile(path, text, pageFormat)) return true;
    showSaveError();
    return false;
}

bool FrmWeb::mnsave_Click() { return savePage(); }
bool FrmWeb::mnsaveas_Click() { return savePageAs(); }

bool FrmWeb::savePage() {
    if (Text2->text() == kUntitled) return savePageAs();
    if (!takeSourceFromPreview()) return false;
    if (!writePage(Text2->text())) return false;
    Changed = false;
    return true;
}

bool FrmWeb::savePageAs() {
    // A saved page is offered under its full path, so that it lands where it came from.
    const QString current =
        Text2->text() == kUntitled ? QString() : QFileInfo(Text2->text()).absoluteFilePath();
    const auto path = platform::Ui::get().saveFile({"Save As Files", current, kFileFilter, dialogFolder()});
    if (!path || path->isEmpty()) return false;
    lastFolder = QFileInfo(*path).absolutePath();
    const QString name = QFileInfo(*path).fileName();
    if (QFileInfo::exists(*path)) {
        const int answer =
            platform::MsgBox("[ " + name + " ] - already exists.\r\nDo you want to replace it ?",
                             platform::mb::YesNo | platform::mb::Information, "Information");
        if (answer != platform::mb::Yes) return false;
    }
    if (!takeSourceFromPreview()) return false;
    if (!writePage(*path)) return false;
    Text2->setText(*path);
    setPageCaption(name);
    Changed = false;
    return true;
}

void FrmWeb::MnExit_Click() { Unload(); }

}  // namespace editor
