// Handing the built page to the main window.
#include <QPointer>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "platform/Forms.h"
#include "shared/PageSurface.h"
#include "shared/SharedRoutines.h"

namespace builder {

namespace {
// Before and after the colouring pass, so that the cover and the Wait window paint.
constexpr double kColouringPause = 0.1;
}  // namespace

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
    const auto stillOpen = [self = QPointer<FrmBuild2>(this)] {
        return self && platform::Forms::find<FrmBuild2>() == self.data();
    };

    rebuildPage();
    shared::PageSurface& web = shared::page();
    // Unsaved work in the main window is never replaced without asking.
    if (!web.confirmReplacePage()) {
        handingOver_ = false;
        setBuilderInputEnabled(true);
        return;
    }
    if (web.currentTab() != shared::PageSurface::TabEditor) web.setTab(shared::PageSurface::TabEditor);
    web.setText(RTB1);
    // A new page: the next Save must not write it over the file the replaced page came from.
    web.makeUntitled();
    web.stampGenerator();

    if (!toPreview) {
        if (web.isColoured()) {
            web.setCoverVisible(true);
            web.setWaitVisible(true);
            web.applyColouredBackground();
            Pause(kColouringPause);
            // The program may have ended meanwhile: then nothing more is touched.
            if (!stillOpen()) return;
            shared::page().recolour();
            Pause(kColouringPause);
            if (!stillOpen()) return;
            shared::page().setWaitVisible(false);
            shared::page().setCoverVisible(false);
        }
        shared::page().updateLayoutSectionButtons();
    } else {
        web.setTab(shared::PageSurface::TabPreview);
    }

    handingOver_ = false;
    // Page 1 first, so that its choices are stored.
    if (FrmBuild1* page1 = platform::Forms::find<FrmBuild1>()) page1->Unload();
    Unload();
}

}  // namespace builder
