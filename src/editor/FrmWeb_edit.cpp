// The Edit menu and the design view's formatting bar.
#include "editor/FrmWeb.h"
#include "platform/Colors.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/HyperlinkAction.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace editor {

// Connects the Edit menu items, the font name and size boxes and the formatting buttons to their
// handlers; Command14 and Command15 belong to the Internet tab and are connected in wireInternet.
void FrmWeb::wireEditing() {
    platform::events::onClick(mnuhtml, this, [this] { mnuhtml_Click(); });
    platform::events::onClick(MnCut, this, [this] { MnCut_Click(); });
    platform::events::onClick(MnCopy, this, [this] { MnCopy_Click(); });
    platform::events::onClick(MnPaste, this, [this] { MnPaste_Click(); });
    platform::events::onClick(MnSelect, this, [this] { MnSelect_Click(); });

    // The boxes complete nothing of their own: what is typed is what is sent.
    Combo1->setCompleter(nullptr);
    Combo2->setCompleter(nullptr);
    // Picking an item from the font name box applies that name to the design document straight
    // away.
    platform::events::onComboClick(Combo1, this, [this] { Combo1_Click(); });
    // Enter reaches the box itself while it holds the focus, its line edit when sent there directly.
    const auto keyPress = [this](int& keyAscii) { Combo1_KeyPress(keyAscii); };
    platform::events::onKeyPress(Combo1, keyPress);
    platform::events::onKeyPress(Combo1->lineEdit(), keyPress);
    platform::events::onComboClick(Combo2, this, [this] { Combo2_Click(); });
    // Pairs each formatting button with its handler, so one loop below connects them all.
    const std::pair<QToolButton*, void (FrmWeb::*)()> buttons[] = {
        {Command1, &FrmWeb::Command1_Click},   {Command2, &FrmWeb::Command2_Click},
        {Command3, &FrmWeb::Command3_Click},   {Command4, &FrmWeb::Command4_Click},
        {Command5, &FrmWeb::Command5_Click},   {Command6, &FrmWeb::Command6_Click},
        {Command7, &FrmWeb::Command7_Click},   {Command8, &FrmWeb::Command8_Click},
        {Command9, &FrmWeb::Command9_Click},   {Command10, &FrmWeb::Command10_Click},
        {Command11, &FrmWeb::Command11_Click}, {Command12, &FrmWeb::Command12_Click},
        {Command13, &FrmWeb::Command13_Click}, {Command16, &FrmWeb::Command16_Click},
    };
    // The handler is captured by init-capture because C++17 lambdas cannot capture structured
    // bindings directly.
    for (const auto& [button, handler] : buttons)
        platform::events::onClick(button, this, [this, handler = handler] { (this->*handler)(); });
}

// --- formatting bar: every command goes to the design document -----------------------------------

void FrmWeb::Combo1_Click() { WebBrowser1->ExecCommand("FontName", Combo1->currentText()); }

// Only Enter (13) acts; setting keyAscii to 0 swallows the key. A name typed but not in the list
// is sent as typed, the same as a click.
void FrmWeb::Combo1_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    WebBrowser1->ExecCommand("FontName", Combo1->currentText());
}

// An empty result from ReplaceSize sends no command, so a size text it cannot take leaves the
// design document unchanged.
void FrmWeb::Combo2_Click() {
    const QString size = ReplaceSize(Combo2->currentText());
    if (!size.isEmpty()) WebBrowser1->ExecCommand("FontSize", size);
}

// Used by both colour buttons: a cancelled colour dialog sends nothing; otherwise the chosen
// colour is turned into a colour value and then into hex text for the command.
void FrmWeb::sendColourCommand(const QString& command) {
    const auto color = platform::Ui::get().chooseColor();
    if (!color) return;
    WebBrowser1->ExecCommand(command, GetHexColor(platform::toColorValue(*color)));
}

void FrmWeb::Command1_Click() { WebBrowser1->ExecCommand("Bold"); }
void FrmWeb::Command2_Click() { WebBrowser1->ExecCommand("Italic"); }
void FrmWeb::Command3_Click() { WebBrowser1->ExecCommand("Underline"); }
void FrmWeb::Command4_Click() { WebBrowser1->ExecCommand("InsertHorizontalRule"); }
void FrmWeb::Command5_Click() { sendColourCommand("ForeColor"); }
void FrmWeb::Command6_Click() { WebBrowser1->ExecCommand("Indent"); }
void FrmWeb::Command7_Click() { WebBrowser1->ExecCommand("Outdent"); }
void FrmWeb::Command8_Click() { WebBrowser1->ExecCommand("JustifyLeft"); }
void FrmWeb::Command9_Click() { WebBrowser1->ExecCommand("JustifyCenter"); }
void FrmWeb::Command10_Click() { WebBrowser1->ExecCommand("JustifyRight"); }
void FrmWeb::Command11_Click() { sendColourCommand("BackColor"); }
void FrmWeb::Command12_Click() { WebBrowser1->ExecCommand("Undo"); }
void FrmWeb::Command13_Click() { WebBrowser1->ExecCommand("Redo"); }
// The hyperlink action works on the design browser itself rather than through a single
// ExecCommand.
void FrmWeb::Command16_Click() { platform::runHyperlinkAction(*WebBrowser1); }

// --- Edit menu ------------------------------------------------------------------------------------

void FrmWeb::MnCopy_Click() {
    // Copy depends on the shown tab: the source editor, the design view, or the plain preview;
    // other tabs do nothing.
    if (SSTab1->Tab() == TabEditor) {
        // Nothing selected: the clipboard keeps what it holds.
        if (RichTextBox1->SelLength() == 0) return;
        platform::ClipboardClear();
        platform::ClipboardSetText(RichTextBox1->SelText());
        RichTextBox1->setFocus();
    } else if (SSTab1->Tab() == TabPreview) {
        // With design on, the design browser copies its own selection into the clipboard.
        if (designOn()) {
            WebBrowser1->ExecCommand("Copy");
        } else {
            // The visible preview's selection, not the hidden design view's.
            const QString selected = WebBrowser3->selectedText();
            if (!selected.isEmpty()) platform::ClipboardSetText(selected);
        }
    }
}

// Cut in the editor copies the selection and then replaces it with nothing; the plain preview is
// read-only, so Cut there does nothing.
void FrmWeb::MnCut_Click() {
    if (SSTab1->Tab() == TabEditor) {
        if (RichTextBox1->SelLength() == 0) return;
        platform::ClipboardClear();
        platform::ClipboardSetText(RichTextBox1->SelText());
        RichTextBox1->setSelText(QString());
    } else if (SSTab1->Tab() == TabPreview && designOn()) {
        WebBrowser1->ExecCommand("Cut");
    }
}

// Paste in the editor replaces the selection, or inserts at the caret when nothing is selected.
void FrmWeb::MnPaste_Click() {
    if (SSTab1->Tab() == TabEditor) {
        // A clipboard without text leaves the selection as it is.
        if (!platform::ClipboardHasText()) return;
        RichTextBox1->setSelText(platform::ClipboardGetText());
    } else if (SSTab1->Tab() == TabPreview && designOn()) {
        WebBrowser1->ExecCommand("Paste");
    }
}

// Select All works only on the source editor and returns the focus to it, so the selection is
// visible.
void FrmWeb::MnSelect_Click() {
    if (SSTab1->Tab() != TabEditor) return;
    RichTextBox1->select(0, RichTextBox1->TextLength());
    RichTextBox1->setFocus();
}

// Copies the whole source: selecting all makes SelText the entire text. The selection stays over
// the whole text afterwards. With an empty source the clipboard is still cleared and then given
// empty text.
void FrmWeb::mnuhtml_Click() {
    if (SSTab1->Tab() != TabEditor) return;
    platform::ClipboardClear();
    RichTextBox1->select(0, RichTextBox1->TextLength());
    platform::ClipboardSetText(RichTextBox1->SelText());
    RichTextBox1->setFocus();
}

}  // namespace editor
