#pragma once

#include <QStyleOption>

namespace platform {

// A check box or option button with the focus shows it, however the focus came there (the window
// opened on it, a click, Tab): the toolkit's style frames the focus only after a key moved it.
inline void showFocusFrame(QStyleOption& option) {
    if (option.state & QStyle::State_HasFocus) option.state |= QStyle::State_KeyboardFocusChange;
}

}  // namespace platform
