#pragma once

class QsciScintilla;

namespace platform {

// The source box answers the keys a text box has, and no other: typing, Enter, Tab, Backspace and
// Delete with their word forms, the arrows (by character, by word with Ctrl), Home and End of the
// line shown, Page Up and Page Down, Ctrl+Home and Ctrl+End, each with Shift to select; cut, copy,
// paste, undo, redo, select all and Insert. The editing component's own keys (cutting, copying,
// swapping or duplicating lines, changing case, zooming, rectangular selection...) are unbound, so
// they change nothing and leave the window's own shortcuts free.
void bindTextBoxKeys(QsciScintilla& editor);

}  // namespace platform
