#include "Pics.h"

namespace elements {

Pics::Pics() {
    setCaption("Picture Properties");
    setClientTwipsSize(6000, 4000);
    centerOnScreen();
}

}  // namespace elements
