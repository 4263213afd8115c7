#include "FrmBody.h"

namespace elements {

FrmBody::FrmBody() {
    setCaption("Body Attributes");
    setWindowIcon(QIcon(":/icons/app.png"));
    setClientTwipsSize(6000, 4000);
    centerOnScreen();
}

}  // namespace elements
