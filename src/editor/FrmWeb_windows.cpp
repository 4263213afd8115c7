// Menu entries that open the other windows.
#include "About.h"
#include "Find.h"
#include "FrmHelp.h"
#include "FrmWeb.h"
#include "FrmWord.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmColorcode.h"
#include "platform/Forms.h"

namespace editor {

void FrmWeb::wireWindows() {
    connect(munfind, &QAction::triggered, this, [this] { munfind_Click(); });
    connect(muQW, &QAction::triggered, this, [this] { muQW_Click(); });
    connect(munhelp, &QAction::triggered, this, [this] { munhelp_Click(); });
    connect(mulicense, &QAction::triggered, this, [this] { mulicense_Click(); });
    connect(muabout, &QAction::triggered, this, [this] { muabout_Click(); });
    connect(munaddtable, &QAction::triggered, this, [this] { munaddtable_Click(); });
    connect(muncolorcode, &QAction::triggered, this, [this] { muncolorcode_Click(); });
}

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

void FrmWeb::mulicense_Click() {
    FrmHelp& help = platform::Forms::get<FrmHelp>();
    help.Show();
    help.showPage(FrmHelp::licensePage());
    help.setCaption("License");
}

void FrmWeb::muabout_Click() { platform::Forms::get<About>().Show(); }
void FrmWeb::munaddtable_Click() { platform::Forms::get<elements::FrmAddTable>().Show(); }
void FrmWeb::muncolorcode_Click() { platform::Forms::get<elements::FrmColorcode>().Show(); }

}  // namespace editor
