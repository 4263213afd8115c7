#pragma once

#include <QString>
#include <optional>

// The program's settings file and the check boxes stored in it.
namespace shared {

// web.ini in the program folder.
QString settingsFile();

// A check box value stored in web.ini: "0" or "1"; anything else counts as missing.
std::optional<bool> storedTick(const QString& section, const QString& key);
void storeTick(const QString& section, const QString& key, bool ticked);
// The stored form of a check box: "1" or "0" (for writes of several keys at once).
QString tickText(bool ticked);

}  // namespace shared
