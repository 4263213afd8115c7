// Handing the built page to the main window.
#include <QPointer>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "platform/Forms.h"
#include "shared/PageSurface.h"

namespace builder {

void FrmBuild2::Command23_Click() { handOver(false); }
void FrmBuild2::Command24_Click() { handOver(true); }

// While the hand-over waits, events run: the pages take no input and cannot be closed by the user.
void FrmBuild2::Form_QueryUnload(bool& cancel) {
    if (handingOver_) cancel = true;
}

void FrmBuild2::setBuilderInputEnabled(bool enabled) {
    setEnabled(enabled);
    if (FrmBuild1* page1 = platform::Forms::find<FrmBuild1>()) page1->setEnabled(enabled);
}

void FrmBuild2::handOver(bool toPreview) {
    if (handingOver_) return;
    handingOver_ = true;
    setBuilderInputEnabled(false);
    const QPointer<FrmBuild2> self(this);

    rebuildPage();
    const bool opened = shared::page().openNewPage(
        builtPage, toPreview ? shared::PageSurface::TabPreview : shared::PageSurface::TabEditor);
    // The program may have ended while the main window worked: then nothing more is touched.
    if (!self || platform::Forms::find<FrmBuild2>() != self.data()) return;
    handingOver_ = false;
    if (!opened) {
        setBuilderInputEnabled(true);
        return;
    }
    // Page 1 first, so that its choices are stored.
    if (FrmBuild1* page1 = platform::Forms::find<FrmBuild1>()) page1->Unload();
    Unload();
}

}  // namespace builder
