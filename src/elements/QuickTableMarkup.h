#pragma once

#include <QString>

#include "shared/TextFormat.h"

namespace elements {

// What the quick table dialog puts into the page: the table tag from the dialog's boxes, as typed,
// and an empty skeleton of rows and cells.
struct QuickTable {
    shared::Align align = shared::Align::Left;
    QString border;
    QString borderColor;
    QString cellSpacing;
    QString cellPadding;
    QString bgColor;
    QString rows;     // the row box's text
    QString columns;  // the column box's text
};

// The most rows or columns a table takes: a larger typed count would only hang the program.
constexpr int kMaxQuickTableCount = 1000;

// A count box's text as a whole number: a fraction rounds to the nearest (a half to the even one);
// text that is no decimal number ("inf", "1e3", letters) counts as 0; a count above the limit
// counts as the limit.
int QuickTableCount(const QString& text);

// The table skeleton, each line ended by CR LF.
QString QuickTableFragment(const QuickTable& table);

// The colour code in a one-character fade markup ("<Font Color=#RRGGBB> "): the text after the
// first "=" and before the following ">", trimmed.
QString CodeFromFadeMarkup(const QString& markup);

}  // namespace elements
