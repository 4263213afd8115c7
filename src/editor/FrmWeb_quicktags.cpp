// The Quick Tags menu: snippets put into the source at the caret.
#include "editor/FrmWeb.h"
#include "editor/QuickTags.h"
#include "platform/Events.h"
#include "platform/Ui.h"

namespace editor {

using quicktags::Asking;

namespace {

// Asks the entry's question and inserts what the answer gives; true when something went in.
bool askAndInsert(FrmWeb& web, Asking entry) {
    // The entry decides the prompt, title and default answer, and the same entry then turns the
    // typed answer into the snippet.
    const quicktags::Question q = quicktags::questionOf(entry);
    const QString snippet =
        quicktags::snippetFor(entry, platform::InputBox(q.prompt, q.title, q.defaultText));
    // An empty snippet is never inserted. insertIntoSource also returns false while the preview
    // tab is shown, so the caller's follow-up step (the marquees' focus) is skipped in both cases.
    return !snippet.isEmpty() && web.insertIntoSource(snippet);
}

}  // namespace

void FrmWeb::wireQuickTags() {
    // The handler is a pointer to a member function. It is captured by value and called on this,
    // so each of the fourteen menu entries below is wired with one line.
    const auto on = [this](QAction* action, auto handler) {
        platform::events::onClick(action, this, [this, handler] { (this->*handler)(); });
    };
    on(munmsg, &FrmWeb::munmsg_Click);
    on(munMarleft, &FrmWeb::munMarleft_Click);
    on(munMarright, &FrmWeb::munMarright_Click);
    on(munMarLR, &FrmWeb::munMarLR_Click);
    on(mubackim, &FrmWeb::mubackim_Click);
    on(munAIL, &FrmWeb::munAIL_Click);
    on(munemailink, &FrmWeb::munemailink_Click);
    on(mup, &FrmWeb::mup_Click);
    on(muhr, &FrmWeb::muhr_Click);
    on(muleft, &FrmWeb::muleft_Click);
    on(mucenter, &FrmWeb::mucenter_Click);
    on(muright, &FrmWeb::muright_Click);
    on(munnonp, &FrmWeb::munnonp_Click);
    on(muncenters, &FrmWeb::muncenters_Click);
    // munbr and munnb each hold five entries. Entry i inserts i+1 copies, so index 0 gives one
    // "<BR>" and index 4 gives five. The index is captured by value so each lambda keeps its own
    // count.
    for (int i = 0; i < 5; ++i) {
        platform::events::onClick(munbr[i], this, [this, i] { munbr_Click(i + 1); });
        platform::events::onClick(munnb[i], this, [this, i] { munnb_Click(i + 1); });
    }
}

// The result is unused: a refused or empty insertion needs no further step here.
void FrmWeb::munmsg_Click() { askAndInsert(*this, Asking::Message); }

// The marquees hand the keyboard to the source box, ready for typing after the tag.
void FrmWeb::munMarleft_Click() {
    if (askAndInsert(*this, Asking::MarqueeLeft)) RichTextBox1->setFocus();
}
void FrmWeb::munMarright_Click() {
    if (askAndInsert(*this, Asking::MarqueeRight)) RichTextBox1->setFocus();
}
void FrmWeb::munMarLR_Click() {
    if (askAndInsert(*this, Asking::MarqueeLeftRight)) RichTextBox1->setFocus();
}

void FrmWeb::mubackim_Click() { askAndInsert(*this, Asking::BackgroundImage); }
void FrmWeb::munAIL_Click() { askAndInsert(*this, Asking::Link); }
void FrmWeb::munemailink_Click() { askAndInsert(*this, Asking::EmailLink); }

// Like the fixed snippets below, this goes through insertIntoSource, so it replaces the current
// selection and is refused with a message while the preview tab is shown.
void FrmWeb::munbr_Click(int count) { insertIntoSource(quicktags::repeated("<BR>", count)); }
void FrmWeb::munnb_Click(int count) { insertIntoSource(quicktags::repeated("&nbsp;", count)); }
void FrmWeb::mup_Click() { insertIntoSource("<P></P>"); }
void FrmWeb::muhr_Click() { insertIntoSource("<HR>"); }
// The alignment entries only open a paragraph; the "</P>" entry closes one.
void FrmWeb::muleft_Click() { insertIntoSource("<P Align=left>"); }
void FrmWeb::mucenter_Click() { insertIntoSource("<P Align=center>"); }
void FrmWeb::muright_Click() { insertIntoSource("<P Align=right>"); }
void FrmWeb::munnonp_Click() { insertIntoSource("</P>"); }
void FrmWeb::muncenters_Click() { insertIntoSource("<Center></Center>"); }

}  // namespace editor
