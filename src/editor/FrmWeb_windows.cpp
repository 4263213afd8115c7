// The one place where the main window opens the other windows: menu entries, toolbar buttons and
// the section menus.
#include <QCursor>

#include "builder/FrmBuild1.h"
#include "builder/FrmPop.h"
#include "designers/Fader5.h"
#include "designers/FrmListChoose.h"
#include "editor/About.h"
#include "editor/Find.h"
#include "editor/FrmHelp.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "editor/color.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmBody.h"
#include "elements/FrmColorcode.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "elements/Pics.h"
#include "platform/Events.h"
#include "platform/Forms.h"

namespace editor {

void FrmWeb::wireWindows() {
    platform::events::onClick(munfind, this, [this] { munfind_Click(); });
    platform::events::onClick(muQW, this, [this] { muQW_Click(); });
    platform::events::onClick(munhelp, this, [this] { munhelp_Click(); });
    platform::events::onClick(mulicense, this, [this] { mulicense_Click(); });
    platform::events::onClick(muabout, this, [this] { muabout_Click(); });
    platform::events::onClick(munaddtable, this, [this] { munaddtable_Click(); });
    platform::events::onClick(muncolorcode, this, [this] { muncolorcode_Click(); });
}

// On the Editor tab the Find window opens. On the Preview tab the find bar of the visible browser
// opens. On any other tab nothing happens.
void FrmWeb::munfind_Click() {
    switch (SSTab1->Tab()) {
        case TabEditor:
            platform::Forms::get<Find>().Show();
            break;
        case TabPreview: {
            // The find of whichever browser the tab shows.
            platform::Browser* shown = designOn() ? WebBrowser1 : WebBrowser3;
            shown->widget()->setFocus();
            shown->showFindBar();
            break;
        }
        default:
            break;
    }
}

void FrmWeb::muQW_Click() { platform::Forms::get<FrmWord>().Show(); }

// A help window that is open keeps its page and caption.
void FrmWeb::munhelp_Click() { platform::Forms::get<FrmHelp>().Show(); }

// Show comes first, and then the page and caption are set, so an already open help window switches
// to the license as well.
void FrmWeb::mulicense_Click() {
    FrmHelp& help = platform::Forms::get<FrmHelp>();
    help.Show();
    help.showPage(FrmHelp::licensePage());
    help.setCaption("License");
}

void FrmWeb::muabout_Click() { platform::Forms::get<About>().Show(); }
void FrmWeb::munaddtable_Click() { platform::Forms::get<elements::FrmAddTable>().Show(); }
void FrmWeb::muncolorcode_Click() { platform::Forms::get<elements::FrmColorcode>().Show(); }
void FrmWeb::munhighlightcolor_Click() { platform::Forms::get<color>().Show(); }

// The menu belongs to the builder's pop-up form, fetched through Forms::get, and is shown at the
// pointer.
void FrmWeb::popUpCellMenu() {
    // At the mouse pointer, as any pop-up menu of the program.
    platform::Forms::get<builder::FrmPop>().mucell->popup(QCursor::pos());
}

// UpdateSectionButtons calls this to follow the layout found in the source.
void FrmWeb::offerDescriptionCell(bool offered) {
    platform::Forms::get<builder::FrmPop>().muDesc->setEnabled(offered);
}

// Returns true when a window was shown and false for any other index, separators included.
bool FrmWeb::openToolbarWindow(int index) {
    using platform::Forms;
    switch (index) {
        case ButtonCreate:
            Forms::get<builder::FrmBuild1>().Show();
            return true;
        case ButtonBody:
            Forms::get<elements::FrmBody>().Show();
            return true;
        case ButtonText:
            Forms::get<designers::Fader5>().Show();
            return true;
        case ButtonPicture:
            Forms::get<elements::Pics>().Show();
            return true;
        case ButtonTable:
            Forms::get<elements::FrmTable>().Show();
            return true;
        case ButtonList:
            Forms::get<designers::FrmListChoose>().Show();
            return true;
        case ButtonRule:
            Forms::get<elements::FrmHR>().Show();
            return true;
        default:
            return false;
    }
}

}  // namespace editor
