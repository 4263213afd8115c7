// The file commands of the main window: New, Open, Save, Save As, Exit, and the generator stamp.
#include <QFileInfo>

#include "FrmWeb.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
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

// Only a design view that holds the whole page may replace the source; otherwise the source
// stays as it is (a Save then writes the page, not what the design view could take of it).
void FrmWeb::copyDesignViewToSource() {
    using Status = platform::Browser::ReadStatus;
    const platform::Browser::DocumentRead read = WebBrowser1->readDocumentHtml();
    switch (read.status) {
        case Status::Complete:
            RichTextBox1->setText(read.html);
            break;
        case Status::TooLarge:
            platform::MsgBox("The page is too large for the design view. The source is kept as it was.",
                             platform::mb::OKOnly | platform::mb::Critical, "Error");
            break;
        case Status::TooDeep:
            platform::MsgBox(
                "The page nests its elements too deeply for the design view. The source is kept as it was.",
                platform::mb::OKOnly | platform::mb::Critical, "Error");
            break;
    }
}

void FrmWeb::takeSourceFromPreview() {
    if (SSTab1->Tab() != TabPreview) return;
    if (designOn()) copyDesignViewToSource();
    StampGenerator();
}

void FrmWeb::resetToUntitled() {
    RichTextBox1->setText(QString());
    Text2->setText(kUntitled);
    Changed = false;
    setPageCaption(kUntitled);
    WebBrowser1->writePage(QString());
    WebBrowser3->writePage(QString());
    UpdateSectionButtons();
}

void FrmWeb::StampGenerator() {
    static const QString kStart = "<META content=";
    static const QString kEnd = " name=GENERATOR>";
    const QString replacement = GeneratorStampText();
    RichTextBox1->setFocus();
    const int caret = RichTextBox1->SelStart();
    QString text = RichTextBox1->Text();
    int start = 0;
    for (;;) {
        const int p1 = text.indexOf(kStart, start, Qt::CaseInsensitive);
        if (p1 < 0) break;
        const int p2 = text.indexOf(kEnd, p1, Qt::CaseInsensitive);
        if (p2 < 0) break;
        // Only the span of one tag: a META before the generator tag keeps its own content. The
        // whole tag is rewritten, so it reads exactly as the stamp in whatever case it came.
        if (!QStringView(text).mid(p1, p2 - p1).contains(u'>')) {
            const int length = p2 + kEnd.size() - p1;
            RichTextBox1->select(p1, length);
            RichTextBox1->setSelText(replacement);
            text.replace(p1, length, replacement);
        }
        start = p1 + 1;
    }
    RichTextBox1->setSelStart(caret);
}

void FrmWeb::MnNew_Click() {
    SaveCancelled = false;
    SaveDeclined = false;
    if (SSTab1->Tab() == TabPreview) {
        takeSourceFromPreview();
        if (RichTextBox1->Text() == BlankPageText()) Changed = false;
    }
    if (Changed) Checksafe();
    if (SaveCancelled) return;
    resetToUntitled();
}

void FrmWeb::MnOpen_Click() {
    SaveCancelled = false;
    SaveDeclined = false;
    if (Changed) Checksafe();
    if (SaveCancelled) return;
    if (SaveDeclined) resetToUntitled();

    const auto path = platform::Ui::get().openFile({"Open As Files", "*.htm", kFileFilter});
    if (!path) return;
    Text2->setText(*path);
    const auto text = platform::readTextFile(*path);
    if (!text) {
        RichTextBox1->setText(QString());
        Text2->setText(kUntitled);
        Changed = false;
        platform::MsgBox("There has been an error, Cannot open file.",
                         platform::mb::OKOnly | platform::mb::Critical, "Error");
        return;
    }
    RichTextBox1->setText(*text);
    if (SSTab1->Tab() == TabPreview) {
        WebBrowser1->writePage(*text);
        if (!designOn()) WebBrowser3->writePage(*text);
    }
    setPageCaption(QFileInfo(*path).fileName());
    if (Check1->isChecked()) munhighlight_Click();
    UpdateSectionButtons();
}

bool FrmWeb::writePage(const QString& path) {
    if (platform::writeTextFile(path, RichTextBox1->Text() + "\r\n")) return true;
    showSaveError();
    return false;
}

bool FrmWeb::mnsave_Click() {
    if (Text2->text() == kUntitled) return mnsaveas_Click();
    takeSourceFromPreview();
    if (!writePage(Text2->text())) return false;
    Changed = false;
    return true;
}

bool FrmWeb::mnsaveas_Click() {
    const QString current = Text2->text() == kUntitled ? QString() : QFileInfo(Text2->text()).fileName();
    const auto path = platform::Ui::get().saveFile({"Save As Files", current, kFileFilter});
    if (!path || path->isEmpty()) return false;
    const QString name = QFileInfo(*path).fileName();
    if (QFileInfo::exists(*path)) {
        const int answer =
            platform::MsgBox("[ " + name + " ] - already exists.\r\nDo you want to replace it ?",
                             platform::mb::YesNo | platform::mb::Information, "Information");
        if (answer != platform::mb::Yes) return false;
    }
    takeSourceFromPreview();
    if (!writePage(*path)) return false;
    Text2->setText(*path);
    setPageCaption(name);
    Changed = false;
    return true;
}

void FrmWeb::MnExit_Click() { Unload(); }

}  // namespace editor
