#include "FrmTable.h"

namespace elements {

FrmTable::FrmTable() {
    setCaption("Two Table Properties");
    setWindowIcon(QIcon(":/icons/app.png"));
    setClientTwipsSize(9000, 6000);
    centerOnScreen();
}

}  // namespace elements
