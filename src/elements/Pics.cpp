#include "Pics.h"

namespace elements {

Pics::Pics() {
    setCaption("Picture Properties");
    setWindowIcon(QIcon(":/icons/app.png"));
    setClientTwipsSize(6000, 4000);
    centerOnScreen();
}

}  // namespace elements
