#include "FrmAddTable.h"

namespace elements {

FrmAddTable::FrmAddTable() {
    setCaption("Add Table");
    setClientTwipsSize(5000, 4000);
    centerOnScreen();
}

}  // namespace elements
