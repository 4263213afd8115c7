#pragma once

#include "shared/ColorPreset.h"

// The dialogs' "Save Colors" and "Load Colors": the file dialog, then the preset file.
namespace platform {

// Asks where to save (offering the default name, no extension added) and writes the section;
// a failed write says so. False when cancelled or failed.
bool savePresetFile(const QString& defaultName, const QString& section,
                    const std::vector<shared::PresetKey>& keys, const QStringList& values);

// Asks which file to load and reads the section; nullopt when cancelled or when the file holds no
// usable section (nothing is said then, as a cancel).
std::optional<QStringList> loadPresetFile(
    const QString& section, const std::vector<shared::PresetKey>& keys,
    const std::function<bool(const QString&, const QString&)>& textIsUsable = {});

}  // namespace platform
