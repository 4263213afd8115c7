// The section buttons of a generated listing page.
#include "editor/FrmWeb.h"
#include "platform/Events.h"
#include "shared/Sections.h"

namespace editor {

void FrmWeb::wireSections() {
    platform::events::onClick(CmdTitle, this, [this] { CmdTitle_Click(); });
    platform::events::onClick(CmdLine, this, [this] { CmdLine_Click(); });
    platform::events::onClick(CmdDes, this, [this] { CmdDes_Click(); });
    platform::events::onClick(CmdPic, this, [this] { CmdPic_Click(); });
    platform::events::onClick(CmdCell, this, [this] { CmdCell_Click(); });
    platform::events::onClick(CmdOffLeg, this, [this] { CmdOffLeg_Click(); });
}

void FrmWeb::CmdTitle_Click() { selectSection(shared::sections::Title); }
void FrmWeb::CmdLine_Click() { selectSection(shared::sections::Line); }
void FrmWeb::CmdDes_Click() { selectSection(shared::sections::Description); }
void FrmWeb::CmdPic_Click() { selectSection(shared::sections::Picture); }

void FrmWeb::CmdCell_Click() { popUpCellMenu(); }

void FrmWeb::CmdOffLeg_Click() {
    // The caret goes to the start of the former selection; the focus stays where it is.
    RichTextBox1->setSelStart(RichTextBox1->SelStart());
}

void FrmWeb::UpdateSectionButtons() {
    const int caret = RichTextBox1->SelStart();
    // Searched without a start position: with text selected only the selection is searched.
    const int style =
        shared::layoutStyle(RichTextBox1->SelLength() > 0 ? RichTextBox1->SelText() : RichTextBox1->Text());
    if (style >= 0) {
        const shared::SectionButtonStates on = shared::sectionButtonStates(style);
        offerDescriptionCell(on.cellDescription);
        CmdTitle->setEnabled(on.title);
        CmdLine->setEnabled(on.line);
        CmdDes->setEnabled(on.description);
        CmdCell->setEnabled(on.cell);
        CmdOffLeg->setEnabled(on.selectOff);
    } else {
        for (QToolButton* b : {CmdTitle, CmdLine, CmdDes, CmdCell, CmdOffLeg}) b->setEnabled(false);
    }
    RichTextBox1->setSelStart(caret);
    if (style >= 0) UpdatePictureButton();
}

void FrmWeb::UpdatePictureButton() {
    CmdPic->setEnabled(RichTextBox1->Text().contains(shared::kPictureMarker, Qt::CaseInsensitive));
}

}  // namespace editor
