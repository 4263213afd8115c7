// Source colouring and the editor's font and background.
#include "FrmWeb.h"

namespace editor {

void FrmWeb::wireColouring() {
    connect(munsetfont, &QAction::triggered, this, [this] { munsetfont_Click(); });
    connect(munEBC, &QAction::triggered, this, [this] { munEBC_Click(); });
    connect(munhighlight, &QAction::triggered, this, [this] { munhighlight_Click(); });
    connect(munUNHighlight, &QAction::triggered, this, [this] { munUNHighlight_Click(); });
    connect(munhighlightcolor, &QAction::triggered, this, [this] { munhighlightcolor_Click(); });
}

void FrmWeb::munsetfont_Click() {}
void FrmWeb::munEBC_Click() {}
void FrmWeb::munhighlight_Click() {}
void FrmWeb::munUNHighlight_Click() {}
void FrmWeb::munhighlightcolor_Click() {}

}  // namespace editor
