#pragma once

class QWidget;

namespace platform {

// A box the user types text into: a text box, a multi-line box, an editable combo box, the source
// box, the page in the design view; also one the toolkit builds itself (a dialog's). A read-only or
// disabled box is none.
bool takesTypedText(const QWidget* widget);

// A key pressed with Alt, Ctrl or Meta types nothing into any box: the box's own bindings (copy,
// paste, undo, the word moves) and the shortcuts still run; a key without a binding does nothing,
// as the menus have no access keys. What AltGr types still types: on X it is a keyboard level of
// its own, reported without Alt. Installed once for the whole program (and the tests), so that it
// covers every box wherever it was built.
void installTypedKeysRule();

}  // namespace platform
