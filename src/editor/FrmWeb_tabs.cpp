// The tab switch, the design switch and the toolbar's dispatch: how the source, the design view
// and the preview stay in step.
#include "editor/FrmWeb.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Ui.h"

namespace editor {

using platform::Forms;

// The tab control's Click passes the tab that was shown before, which SSTab1_Click needs in order
// to know whether the design view is being left.
void FrmWeb::wireTabs() {
    connect(SSTab1, &platform::TabControl::Click, this, [this](int previous) { SSTab1_Click(previous); });
    connect(Toolbar1, &platform::ToolBar::ButtonClick, this,
            [this](int index) { Toolbar1_ButtonClick(index); });
    platform::events::onOptionClick(Option1, this, [this] { Option1_Click(); });
    platform::events::onOptionClick(Option2, this, [this] { Option2_Click(); });
}

// Buttons 1 and 2 are only switched on, and only on the Editor tab; no tab turns them off here.
// Buttons 6-9 and 15 work on the Editor and Preview tabs. Buttons 11-13 and 17-22 and the edit
// menus work on the Editor tab only. The view menu works on the Internet tab only.
void FrmWeb::setTabAvailability(int tab) {
    const bool editor = tab == TabEditor;
    const bool preview = tab == TabPreview;
    if (editor) {
        Toolbar1->setButtonEnabled(1, true);
        Toolbar1->setButtonEnabled(2, true);
    }
    for (int i : {6, 7, 8, 9}) Toolbar1->setButtonEnabled(i, editor || preview);
    for (int i : {11, 12, 13}) Toolbar1->setButtonEnabled(i, editor);
    Toolbar1->setButtonEnabled(15, editor || preview);
    for (int i = 17; i <= 22; ++i) Toolbar1->setButtonEnabled(i, editor);
    MnEdit->setEnabled(editor);
    muncolorcode->setEnabled(editor);
    munoptions->setEnabled(editor);
    munview->setEnabled(tab == TabInternet);
}

void FrmWeb::SSTab1_Click(int previousTab) {
    // When keepDesignView switches the tab back, this handler runs again. Only the toolbar state
    // is refreshed then, so the design view's HTML is not copied or written a second time.
    if (keepingDesignView_) {
        setTabAvailability(SSTab1->Tab());
        return;
    }
    switch (SSTab1->Tab()) {
        case TabEditor:
            // The cover panel hides the source while it is rewritten.
            Picture1->show();
            // The cover is raised before the design view's HTML is copied, so the rewrite of the
            // source does not show.
            Picture1->raise();
            // The design view's page is copied back only when Design is on and the Preview tab was
            // just left. If the copy fails, the tab goes back to Preview under the guard, so the
            // edit stays in the design view.
            if (designOn() && previousTab == TabPreview && !copyDesignViewToSource()) {
                Picture1->hide();
                keepDesignView([this] { SSTab1->setTab(TabPreview); });
                return;
            }
            StampGenerator();
            Picture1->hide();
            setTabAvailability(TabEditor);
            if (Check1->isChecked()) colourSource();
            // The blank page counts as unchanged, so leaving it untouched never asks to save it.
            if (RichTextBox1->Text() == BlankPageText()) Changed = false;
            UpdateSectionButtons();
            break;
        case TabPreview:
            setTabAvailability(TabPreview);
            // An empty source likewise counts as unchanged.
            if (RichTextBox1->TextLength() == 0) Changed = false;
            // An emptied source is written too: the page the view showed before would otherwise come
            // back into the source with the way back.
            writeShownPage(designOn() ? WebBrowser1 : WebBrowser3, RichTextBox1->Text());
            break;
        case TabInternet:
            // An edit left in the design view would be written over at the next Preview: the
            // source takes it now, as on the way to the Editor tab.
            if (designOn() && previousTab == TabPreview && designViewHoldsEdit() &&
                !copyDesignViewToSource()) {
                keepDesignView([this] { SSTab1->setTab(TabPreview); });
                return;
            }
            setTabAvailability(TabInternet);
            break;
        default:
            break;
    }
}

void FrmWeb::setFormattingBarEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Command1, Command2, Command3, Command4,
                                                      Command5, Command6, Command7, Command8, Command9,
                                                      Command10, Command11, Command12, Command13, Command16})
        w->setEnabled(enabled);
}

// Any tab or option click that putBack fires sees the flag and does only its minimal part. The
// flag is cleared once putBack returns.
void FrmWeb::keepDesignView(const std::function<void()>& putBack) {
    keepingDesignView_ = true;
    putBack();
    keepingDesignView_ = false;
}

void FrmWeb::Option1_Click() {
    // Design on: the design view is shown and takes the HTML the plain preview holds.
    if (keepingDesignView_) return;  // the design view never left
    WebBrowser1->widget()->show();
    WebBrowser3->widget()->hide();
    setFormattingBarEnabled(true);
    writeShownPage(WebBrowser1, WebBrowser3->DocumentHtml());
}

void FrmWeb::Option2_Click() {
    QString html;
    // Kept means the design view holds an edit it could not give back. Design On is then ticked
    // again under the guard, so Option1_Click returns at once and nothing is rewritten.
    const DesignViewRead read = readDesignView(html, false);
    if (read == DesignViewRead::Kept) {
        keepDesignView([this] { Option1->setChecked(true); });
        return;
    }
    // With Design Off nothing comes back from the design view: an edit made there reaches the
    // source now, as the preview shows it.
    if (read == DesignViewRead::Page && SSTab1->Tab() == TabPreview &&
        WebBrowser1->mayHaveChangedSinceWrite() && differsFromSource(html))
        putDesignPageIntoSource(html);
    WebBrowser1->widget()->hide();
    WebBrowser3->widget()->show();
    setFormattingBarEnabled(false);
    // The plain preview shows the page just read from the design view, not the source text.
    writeShownPage(WebBrowser3, html);
}

void FrmWeb::followDesignViewPage() {
    // The design view is usable only when its last write completed. The formatting bar needs that
    // and Design on as well.
    const bool holdsPage = WebBrowser1->writeStatus() == platform::Browser::ReadStatus::Complete;
    WebBrowser1->widget()->setEnabled(holdsPage);
    setFormattingBarEnabled(holdsPage && designOn());
}

void FrmWeb::writeShownPage(platform::Browser* browser, const QString& html) {
    browser->writePage(html);
    if (browser == WebBrowser1) followDesignViewPage();
    // A refusal is reported only for the browser the Preview tab currently shows. Writes to the
    // hidden browser, or made on other tabs, stay silent.
    if (SSTab1->Tab() != TabPreview || browser != (designOn() ? WebBrowser1 : WebBrowser3)) return;
    const platform::Browser::ReadStatus status = browser->writeStatus();
    if (status != platform::Browser::ReadStatus::Complete) tellRefusal(status, browser == WebBrowser1);
}

void FrmWeb::tellRefusal(platform::Browser::ReadStatus status, bool designView, bool editsKept) {
    const QString reason =
        platform::Browser::refusalReason(status, "The page", designView ? "the design view" : "the preview");
    // An empty reason means there is nothing to report.
    if (reason.isEmpty()) return;
    // The added sentence depends on the case. The preview adds none. The design view says the
    // source is kept unless edits were kept. With edits kept, NoAnswer suggests retrying, and any
    // other status suggests undoing the last change.
    const QString kept = !designView  ? ""
                         : !editsKept ? " The source is kept as it was."
                         : status == platform::Browser::ReadStatus::NoAnswer
                             ? " Your changes stay in the design view: try again in a moment."
                             : " Your changes stay in the design view: undo the last of them to go on.";
    platform::MsgBox(reason + kept, platform::mb::OKOnly | platform::mb::Critical, "Error");
}

void FrmWeb::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case ButtonNew:
            MnNew_Click();
            break;
        case ButtonOpen:
            MnOpen_Click();
            break;
        case ButtonSave:
            mnsave_Click();
            break;
        case ButtonSaveAs:
            mnsaveas_Click();
            break;
        case ButtonCut:
            MnCut_Click();
            break;
        case ButtonCopy:
            MnCopy_Click();
            break;
        case ButtonPaste:
            MnPaste_Click();
            break;
        case ButtonFind:
            munfind_Click();
            break;
        case ButtonHighlight:
            munhighlight_Click();
            break;
        case ButtonUnhighlight:
            munUNHighlight_Click();
            break;
        case ButtonHighlightColor:
            munhighlightcolor_Click();
            break;
        // A new page is started first, which may ask to save the current one. If that save is
        // cancelled, the builder window stays closed.
        case ButtonCreate:
            MnNew_Click();
            if (!SaveCancelled) openToolbarWindow(index);
            break;
        default:
            // openToolbarWindow's result is not used: an index with no window simply opens
            // nothing.
            openToolbarWindow(index);  // the dialogs; separators open nothing
            break;
    }
}

}  // namespace editor
