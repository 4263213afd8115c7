#pragma once

#include <QString>
#include <optional>

// Small pieces the element dialogs share.
namespace elements {

// A check box value stored in web.ini: "0" or "1"; anything else counts as missing.
std::optional<bool> storedTick(const QString& section, const QString& key);
void storeTick(const QString& section, const QString& key, bool ticked);

}  // namespace elements
