#pragma once

#include <QString>

class QAbstractButton;

namespace platform {

class Form;

// Where a window hands its fragment.
enum class Deliver { AtCaret, AtStart, ToClipboard };

// Hands a window's fragment over: into the page at the caret or at its very start (the page
// refuses, saying why, while its preview is shown) or onto the clipboard, emptied first.
// True when it went.
bool deliverFragment(const QString& html, Deliver to);

// The same; when it went, the window then unloads if `closeBox` is ticked, or always when there
// is no box.
bool deliverFragment(Form& window, const QString& html, Deliver to, const QAbstractButton* closeBox);

}  // namespace platform
