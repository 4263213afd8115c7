/*
 * Keeps check box ticks in web.ini in the program folder, read through StoredTick and written as
 * "0" or "1".
 */
#include "elements/DialogParts.h"

#include <QToolButton>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/ProgramFolder.h"
#include "shared/SharedRoutines.h"

namespace elements {

std::optional<bool> storedTick(const QString& section, const QString& key) {
    return StoredTick(ReadINI(section, key, platform::programFile("web.ini")));
}

void storeTick(const QString& section, const QString& key, bool ticked) {
    // Only "1" and "0" are written, the two values that read back as a tick.
    WriteINI(section, key, ticked ? "1" : "0", platform::programFile("web.ini"));
}

}  // namespace elements
