#include "elements/DialogParts.h"

#include <QToolButton>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/ProgramFolder.h"
#include "shared/SharedRoutines.h"

namespace elements {

void fitCaptionBefore(QWidget* caption, int rightLimit) {
    const int needed = caption->sizeHint().width();
    // A caption that fits its box may still end right against the next control.
    if (needed <= caption->width() && caption->x() + needed <= rightLimit) return;
    // Never further left than the window's edge.
    const int right = std::max(std::min(caption->x() + needed, rightLimit), needed);
    caption->setGeometry(right - needed, caption->y(), needed, caption->height());
}

void fitCaptionBefore(QWidget* caption, const QWidget* next) { fitCaptionBefore(caption, next->x() - 3); }

std::optional<bool> storedTick(const QString& section, const QString& key) {
    bool numeric = false;
    const int stored = ReadINI(section, key, platform::programFile("web.ini")).trimmed().toInt(&numeric);
    if (!numeric || (stored != 0 && stored != 1)) return std::nullopt;
    return stored == 1;
}

void storeTick(const QString& section, const QString& key, bool ticked) {
    WriteINI(section, key, ticked ? "1" : "0", platform::programFile("web.ini"));
}

}  // namespace elements
