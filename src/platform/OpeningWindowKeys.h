#pragma once

class QWidget;

namespace platform {

// Keys typed right after the seller opens a window belong to that window. Under a window manager
// a new window takes the keyboard some while after it is shown (longer on a busy machine), and
// until then the display hands the keys to the window that had them: often the main window, whose
// source box would take them into the page. Keys that come from the display for another window of
// the program are handed to the opening window instead, until it takes the keyboard itself, is
// hidden, or the seller clicks somewhere (a click says where the seller means to act). Shortcuts of
// the window behind do not run on those keys.
void handKeysToOpeningWindow(QWidget* window);

}  // namespace platform
