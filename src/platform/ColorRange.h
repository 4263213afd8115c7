#pragma once

#include <QColor>

namespace platform {

// A run of text to colour: start and length in UTF-16 code units.
struct ColorRange {
    int start;
    int length;
    QColor color;
};

}  // namespace platform
