#pragma once

class QWidget;

namespace platform {

// While the focus is on `area` or inside it, a frame in the selection colour shows along its inner
// edge: for a control whose own drawing shows no focus (a browser's view, whose page draws none
// of its own). The frame is a sibling laid over the area's edge that the mouse passes through; the
// area needs a parent. It goes with the area.
void showFocusRing(QWidget* area);

}  // namespace platform
