#pragma once

#include "elements/TableMarkup.h"

namespace testing_support {

// A cell as the table designer formats it when nothing was changed: white cell, Arial, size
// "Normal", black text, left aligned.
inline elements::CellFormat plainFormat() {
    elements::CellFormat f;
    f.color = "#FFFFFF";
    f.width = "0";
    f.height = "0";
    f.align = elements::Align::Left;
    f.face = "Arial";
    f.sizeText = "Normal";
    f.fontColor = "#000000";
    return f;
}

}  // namespace testing_support
