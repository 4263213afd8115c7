#include "Fader5.h"

namespace designers {

Fader5::Fader5() {
    setCaption(" Font Properties");
    setWindowIcon(QIcon(":/icons/app.png"));
    setClientTwipsSize(9000, 6000);
    centerOnScreen();
}

}  // namespace designers
