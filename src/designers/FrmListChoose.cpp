#include "FrmListChoose.h"

namespace designers {

FrmListChoose::FrmListChoose() {
    setCaption("Which you wish to choose ?");
    setClientTwipsSize(3525, 1380);
    centerOnScreen();
}

}  // namespace designers
