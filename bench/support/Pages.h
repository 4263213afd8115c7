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
