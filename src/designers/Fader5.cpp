#include "Fader5.h"

namespace designers {

Fader5::Fader5() {
    setCaption(" Font Properties");
    setClientTwipsSize(9000, 6000);
    centerOnScreen();
}

}  // namespace designers
