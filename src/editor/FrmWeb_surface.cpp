// The page surface: what the builder, the element dialogs and the designers may do with the page.
#include <QPointer>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace {
// Before and after the colouring of a new page, so that the cover and the Wait window paint.
constexpr double kColouringPause = 0.1;
}  // namespace

bool FrmWeb::insertionAllowed() {
    // The design view or the preview is shown: what went into the source now would be overwritten
    // by the design view's HTML at the next switch back, whatever the Design setting is by then.
    if (SSTab1->Tab() == TabPreview) {
        platform::MsgBox(
            "Cannot add to editor because preview is open, please click tag ''Editor'' to open first.",
            platform::mb::OKOnly | platform::mb::Information, "Error");
        return false;
    }
    return true;
}

bool FrmWeb::insertIntoSource(const QString& html, bool atStart) {
    if (!insertionAllowed()) return false;
    if (atStart) RichTextBox1->setSelStart(0);
    RichTextBox1->setSelText(html);
    return true;
}

bool FrmWeb::insertReplacingAll(const std::function<QString(const QString&)>& rewrite) {
    if (!insertionAllowed()) return false;
    const QString html = rewrite(RichTextBox1->Text());
    RichTextBox1->select(0, RichTextBox1->TextLength());
    RichTextBox1->setSelText(html);
    RichTextBox1->setSelStart(0);  // as when the whole text is set
    return true;
}

int FrmWeb::selLength() const { return RichTextBox1->SelLength(); }
QString FrmWeb::selText() const { return RichTextBox1->SelText(); }

int FrmWeb::find(const QString& what, int from, bool matchCase, bool wholeWord) {
    int options = platform::SourceBox::NoOptions;
    if (matchCase) options |= platform::SourceBox::MatchCase;
    if (wholeWord) options |= platform::SourceBox::WholeWord;
    return RichTextBox1->Find(what, from, -1, options);
}

void FrmWeb::focusSource() { RichTextBox1->setFocus(); }

void FrmWeb::selectSection(const shared::SectionMarkerPair& pair) {
    RichTextBox1->setFocus();
    const shared::TextSelection s = shared::sectionSelection(RichTextBox1->Text(), pair);
    RichTextBox1->select(s.start, s.length);
    // Selecting scrolls only to the caret at its end: on a page scrolled past the section the
    // selected text would stay out of sight.
    RichTextBox1->showSelection();
}

int FrmWeb::currentTab() const { return SSTab1->Tab(); }

void FrmWeb::updateLayoutSectionButtons() {
    // The main window's update, with the two buttons that do not follow the layout kept as they were.
    const bool selectOff = CmdOffLeg->isEnabled();
    const bool picture = CmdPic->isEnabled();
    UpdateSectionButtons();
    CmdOffLeg->setEnabled(selectOff);
    CmdPic->setEnabled(picture);
}

bool FrmWeb::confirmReplacePage() {
    SaveCancelled = false;
    SaveDeclined = false;
    // An empty source or the blank page holds nothing to lose, unless the design view holds an edit.
    const QString current = RichTextBox1->Text();
    const bool sourceHoldsWork = Changed && !current.isEmpty() && current != BlankPageText();
    if (!sourceHoldsWork && !designViewHoldsUnsavedEdit()) return true;
    Checksafe();
    return !SaveCancelled;
}

void FrmWeb::makeUntitled() {
    Text2->setText(kUntitled);
    pageFormat = {};
    setPageCaption(kUntitled);
}

bool FrmWeb::openNewPage(const QString& html, Tab tab) {
    // Unsaved work is never replaced without asking.
    if (!confirmReplacePage()) return false;
    if (SSTab1->Tab() != TabEditor) {
        SSTab1->setTab(TabEditor);
        // The design view kept an edit it could not give back (told): the new page would be
        // written over by it at the next way back.
        if (SSTab1->Tab() != TabEditor) return false;
    }
    RichTextBox1->setText(html);
    // A new page: the next Save must not write it over the file the replaced page came from.
    makeUntitled();
    StampGenerator();

    if (tab == TabPreview) {
        SSTab1->setTab(TabPreview);
        return true;
    }
    if (Check1->isChecked()) {
        const QPointer<FrmWeb> self(this);
        const auto stillOpen = [&self] { return self && platform::Forms::find<FrmWeb>() == self.data(); };
        showColouringCover();
        applyColouredBackground();
        Pause(kColouringPause);
        // The program may have ended meanwhile: then nothing more is touched.
        if (!stillOpen()) return true;
        HighlightSource();
        Pause(kColouringPause);
        if (!stillOpen()) return true;
        hideColouringCover();
    }
    updateLayoutSectionButtons();
    return true;
}

void FrmWeb::rewriteSource(const std::function<std::optional<QString>(const QString&)>& rewrite) {
    RichTextBox1->setFocus();
    const int caret = RichTextBox1->SelStart();
    if (const std::optional<QString> rewritten = rewrite(RichTextBox1->Text())) {
        RichTextBox1->setText(*rewritten);
        // A coloured source stays coloured, the new text included.
        if (Check1->isChecked()) HighlightSource();
    }
    RichTextBox1->select(caret, 0);
    const QString source = RichTextBox1->Text();
    writeShownPage(WebBrowser1, source);
    writeShownPage(WebBrowser3, source);
}

void installPageSurface() {
    shared::setPageSurfaceProvider([]() -> shared::PageSurface& { return platform::Forms::get<FrmWeb>(); });
}

}  // namespace editor
