#pragma once

#include <QString>

// Large pages as sellers write them, shared by the tests and the benchmarks.
namespace testing_support {

// The head, then the row repeated until the page holds at least `units` UTF-16 code units, then
// the tail.
inline QString repeatedPage(const QString& head, const QString& row, const QString& tail, qsizetype units) {
    QString page = head;
    page.reserve(units + row.size() + tail.size());
    while (page.size() < units) page += row;
    return page + tail;
}

// A hand-written page: paragraphs each opening a FONT in one of 16 colours and never closing it
// (the parser reopens up to three of each in every paragraph after), B and I misnested, a stray
// </td>.
inline QString sloppyPage(qsizetype units) {
    static const char* colours[] = {"red",   "blue",   "green", "navy",   "maroon", "purple",
                                    "olive", "teal",   "gray",  "silver", "lime",   "fuchsia",
                                    "aqua",  "yellow", "black", "white"};
    QString row;
    for (const char* colour : colours)
        row += QStringLiteral("<p><font color=%1>Some text <b>bold <i>both</b> italic</i> more</td>\r\n")
                   .arg(colour);
    return repeatedPage("<html><body>\r\n", row, "</body></html>", units);
}

}  // namespace testing_support
