#pragma once

#include <QColor>

#include "shared/SharedRoutines.h"

namespace platform {

// The system's button-face colour, as windows store it for a swatch that shows the window's own ground.
constexpr ColorValue kButtonFace = -2147483633;

// A stored colour (0x00BBGGRR, or a system colour with the top bit set) as a screen colour.
QColor toQColor(ColorValue value);
// A screen colour as a stored colour.
ColorValue toColorValue(const QColor& color);

}  // namespace platform
