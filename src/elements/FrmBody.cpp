#include "FrmBody.h"

namespace elements {

FrmBody::FrmBody() {
    setCaption("Body Attributes");
    setClientTwipsSize(6000, 4000);
    centerOnScreen();
}

}  // namespace elements
