#pragma once

class QAbstractButton;

// Option buttons form one group per container: the option buttons placed directly in the same
// frame, tab page or window. Of a group exactly one is set once one was picked, by the mouse or by
// the arrow keys; a click on the set one keeps it set.
namespace platform {

// Puts an option button (plain or graphical) into the group of its container. The kit's option
// buttons are put there when they are made.
void joinContainerGroup(QAbstractButton* option);

// Sets none of the buttons of `option`'s group, for code that drops a choice (the user cannot).
// Like every change from code, it runs no Click of an option button, which runs only on being set.
void clearGroup(QAbstractButton* option);

}  // namespace platform
