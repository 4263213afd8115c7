#include "FrmBuild2.h"

#include "builder/FrmBuild1.h"
#include "platform/Forms.h"

namespace builder {

FrmBuild2::FrmBuild2() {
    setCaption("Gavelry Create 2 of 2 ");
    setClientTwipsSize(7440, 4200);
    centerOnScreen();
}

Page2Model FrmBuild2::values() const { return {}; }

BuildModel FrmBuild2::model() const { return {platform::Forms::get<FrmBuild1>().values(), values()}; }

void FrmBuild2::rebuildPage() {}

}  // namespace builder
