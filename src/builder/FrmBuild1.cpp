#include "FrmBuild1.h"

namespace builder {

FrmBuild1::FrmBuild1() {
    setCaption("Gavelry Create 1 of 2");
    setClientTwipsSize(8805, 4785);
    centerOnScreen();
}

Page1Model FrmBuild1::values() const { return {}; }

void FrmBuild1::openTermsEditor(int which) { (void)which; }

}  // namespace builder
