#include "FrmTable.h"

namespace elements {

FrmTable::FrmTable() {
    setCaption("Two Table Properties");
    setClientTwipsSize(9000, 6000);
    centerOnScreen();
}

}  // namespace elements
