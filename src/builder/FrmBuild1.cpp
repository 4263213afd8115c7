#include "FrmBuild1.h"

namespace builder {

FrmBuild1::FrmBuild1() {
    setCaption("Gavelry Create 1 of 2");
    setClientTwipsSize(8805, 4785);
    centerOnScreen();
}

}  // namespace builder
