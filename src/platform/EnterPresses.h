#pragma once

class QAbstractButton;

namespace platform::controls {

// Enter (Return or the keypad's Enter) on the focused command button presses it, as Space does;
// Enter elsewhere presses no button. The kit's command and picture buttons have it; a command button
// placed without the kit takes it here. A button that is or becomes checkable (a graphical check)
// keeps to its own keys. A KeyPress handler on the button sees Enter first and may swallow it.
void pressedByEnter(QAbstractButton* button);

}  // namespace platform::controls
