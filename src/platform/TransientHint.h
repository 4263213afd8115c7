#pragma once

class QWindow;

namespace platform {

// Tells the window manager at once that window stands above parent. The toolkit writes the hint
// only when a window is shown, so a window already on the screen would keep pointing at a native
// window its parent no longer has. Does nothing off X or before both have native windows.
void tellWindowManagerTransientFor(const QWindow& window, const QWindow& parent);

}  // namespace platform
