#include "FrmColorcode.h"

namespace elements {

FrmColorcode::FrmColorcode() {
    setCaption("Color HTML Code");
    setClientTwipsSize(5000, 3000);
    centerOnScreen();
}

}  // namespace elements
