#include "FrmHR.h"

namespace elements {

FrmHR::FrmHR() {
    setCaption("Horizontal Rule Properties");
    setClientTwipsSize(6000, 4000);
    centerOnScreen();
}

}  // namespace elements
