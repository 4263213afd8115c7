#pragma once

#include <QColor>

#include "shared/SharedRoutines.h"

namespace platform {

// A stored colour (0x00BBGGRR, or a system colour with the top bit set) as a screen colour.
QColor toQColor(ColorValue value);
// A screen colour as a stored colour.
ColorValue toColorValue(const QColor& color);

}  // namespace platform
