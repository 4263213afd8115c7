#include "shared/Sections.h"

#include <algorithm>

namespace shared {

namespace {
// A section is first looked for within this many characters from the start.
constexpr int kFirstSelectionLength = 90000;
}  // namespace

QString layoutMarker(int style) { return "<!-- body-buildvorlet" + QString::number(style) + " -->"; }

TextSelection sectionSelection(const QString& text, const SectionMarkerPair& pair) {
    const int size = static_cast<int>(text.size());
    const qsizetype start = text.lastIndexOf(pair.start, -1, Qt::CaseInsensitive);
    if (start < 0 || pair.start.isEmpty()) return {0, std::min(size, kFirstSelectionLength)};
    const qsizetype from = start + pair.start.size();
    const qsizetype end = text.indexOf(pair.end, start, Qt::CaseInsensitive);
    // No end marker after the last start marker (or one overlapping it): a caret after the start.
    if (end < from) return {static_cast<int>(from), 0};
    return {static_cast<int>(from), static_cast<int>(end - from)};
}

int layoutStyle(const QString& text) {
    for (int style = 0; style <= 3; ++style)
        if (text.contains(layoutMarker(style), Qt::CaseInsensitive)) return style;
    return -1;
}

SectionButtonStates sectionButtonStates(int style) {
    if (style < 0 || style > 3) return {};
    // The Line button goes with the rule section of layouts 0 and 1; the "Description:" cell with
    // layout 3 only.
    return SectionButtonStates{true, style <= 1, true, true, true, style == 3};
}

}  // namespace shared
