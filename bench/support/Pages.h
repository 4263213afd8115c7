#pragma once

#include <QString>

// A large page for the benchmarks: the head, then the row repeated until the page holds at least
// `units` UTF-16 code units, then the tail.
inline QString repeatedPage(const QString& head, const QString& row, const QString& tail, qsizetype units) {
    QString page = head;
    page.reserve(units + row.size() + tail.size());
    while (page.size() < units) page += row;
    return page + tail;
}

// A listing page of item rows in one table, as the tab-switch benchmarks write it into the design view.
inline QString itemTablePage(qsizetype units) {
    return repeatedPage("<HTML><HEAD><TITLE>Item</TITLE></HEAD><BODY><TABLE width=\"100%\">\r\n",
                        "<TR><TD><FONT face=Arial color=#003399 size=2><B>Vintage camera</B></FONT></TD>"
                        "<TD align=right>12.50</TD></TR>\r\n",
                        "</TABLE></BODY></HTML>", units);
}
