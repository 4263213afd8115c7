#pragma once

#include <QString>

// Pages whose parse tree outgrows them, shared by the tests and the benchmarks.
namespace testing_support {

// Formatting elements the parser reopens in every paragraph, each reopening cloning those open
// around it, with tables that move them out of their place: 489 copies make a page of 37 KB whose
// tree is written in 2 MB, and whose settling passes parse that text. Bolds after it keep the
// parser's stacks long.
inline QString reopenedFormattingAroundTables(int copies, int boldsAfter = 0) {
    QString page = "<a><nobr title=#><p><p><p>x</p><p><table></ x><pre>";
    for (int n = 0; n < copies; ++n) {
        page += QStringLiteral("<nobr title=%1><i class=%1><nobr title=%1></ x>").arg(n);
        if (n + 1 < copies) page += "<p>x</p><p><table></ x><pre>";
    }
    return page + QString("<b>x</b>").repeated(boldsAfter);
}

}  // namespace testing_support
