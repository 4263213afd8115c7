/*
 * Reads and writes check box values in web.ini, storing each tick as "1" or "0".
 */
#include "shared/Settings.h"

#include "files/ProgramFolder.h"
#include "shared/SharedRoutines.h"

namespace shared {

QString settingsFile() { return files::programFile("web.ini"); }

std::optional<bool> storedTick(const QString& section, const QString& key) {
    // A missing settings file reads as empty text, which StoredTick turns into nullopt.
    return StoredTick(ReadINI(section, key, settingsFile()));
}

void storeTick(const QString& section, const QString& key, bool ticked) {
    WriteINI(section, key, tickText(ticked), settingsFile());
}

QString tickText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace shared
