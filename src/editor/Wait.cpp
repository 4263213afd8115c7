/*
 * Builds the fixed-size "Please wait" notice; Form_Load keeps it on top and centred, and
 * showNotice shows and raises it.
 */
#include "editor/Wait.h"

#include "platform/Desktop.h"

namespace editor {

using platform::tw;

Wait::Wait() {
    setCaption("loading...");
    // This attribute keeps showNotice from taking focus from the working window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Label1 = new QLabel("Please wait. . .", client());
    QFont font(platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, tw(120), tw(4620), tw(465));
    setClientTwipsSize(4620, 705);
    setFixedSingleBorder();
}

void Wait::Form_Load() {
    platform::StayOnTop(this);
    centerOnScreen();
}

void Wait::showNotice() {
    show();
    raise();
}

}  // namespace editor
