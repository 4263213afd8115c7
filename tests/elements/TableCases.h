#pragma once

#include <QString>

#include "elements/TableMarkup.h"

namespace testing_support {

// A cell as the table designer formats it when nothing was changed: white cell, Arial, size
// "Normal", black text, left aligned.
inline elements::CellFormat plainFormat() {
    elements::CellFormat f;
    f.color = "#FFFFFF";
    f.width = "0";
    f.height = "0";
    f.align = shared::Align::Left;
    f.face = "Arial";
    f.sizeText = "Normal";
    f.fontColor = "#000000";
    return f;
}

// The rows of the worked example in the plain format: "Item" | "New", then "Payment" alone.
inline const QString kItemNewPaymentRows =
    "<TR>\r\n"
    "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 "
    "color=#000000>Item</FONT>\r\n"
    "</TD>\r\n"
    "<TD bgcolor=#FFFFFF width=0 height=0 align=Left><Font face=Arial size=3 color=#000000>New</FONT>\r\n"
    "</TD></TR>\r\n"
    "<TR>\r\n"
    "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 "
    "color=#000000>Payment</FONT>\r\n"
    "</TD></TR>\r\n";

}  // namespace testing_support
