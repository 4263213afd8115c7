/*
 * Hands a window's HTML fragment to the page, at the caret or at its start, or to the clipboard.
 * The form overload unloads the window only after a fragment went, and only when its close box is
 * ticked or absent.
 */
#include "platform/Delivery.h"

#include <QAbstractButton>

#include "platform/Desktop.h"
#include "platform/Form.h"
#include "shared/PageSurface.h"

namespace platform {

bool deliverFragment(const QString& html, Deliver to) {
    switch (to) {
        case Deliver::AtCaret:
            return shared::page().insertAtCaret(html);
        case Deliver::AtStart:
            return shared::page().insertAtStart(html);
        case Deliver::ToClipboard:
            ClipboardClear();
            ClipboardSetText(html);
            return true;
    }
    return false;
}

// A refused fragment returns false and leaves the window open.
bool deliverFragment(Form& window, const QString& html, Deliver to, const QAbstractButton* closeBox) {
    if (!deliverFragment(html, to)) return false;
    if (!closeBox || closeBox->isChecked()) window.Unload();
    return true;
}

}  // namespace platform
