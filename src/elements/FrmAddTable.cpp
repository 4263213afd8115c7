#include "FrmAddTable.h"

namespace elements {

FrmAddTable::FrmAddTable() {
    setCaption("Add Table");
    setWindowIcon(QIcon(":/icons/app.png"));
    setClientTwipsSize(5000, 4000);
    centerOnScreen();
}

}  // namespace elements
