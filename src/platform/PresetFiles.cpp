/*
 * Wraps the colour preset's save and load in a file dialog filtered to .fpc files; a cancelled
 * dialog ends either call without touching a file.
 */
#include "platform/PresetFiles.h"

#include "platform/Ui.h"

namespace platform {

namespace {
const QString kPresetFilter = QStringLiteral("FPC Files (*.fpc)|*.fpc|");
}  // namespace

bool savePresetFile(const QString& defaultName, const QString& section,
                    const std::vector<shared::PresetKey>& keys, const QStringList& values) {
    const auto path = Ui::get().saveFile({QString(), defaultName, kPresetFilter});
    if (!path) return false;
    if (!shared::saveColorPreset(*path, section, keys, values)) {
        // Only a failed write shows a message; a cancel stays silent.
        MsgBox("There has been an error, Cannot save file.", mb::OKOnly | mb::Critical, "Error");
        return false;
    }
    return true;
}

std::optional<QStringList> loadPresetFile(
    const QString& section, const std::vector<shared::PresetKey>& keys,
    const std::function<bool(const QString&, const QString&)>& textIsUsable) {
    const auto path = Ui::get().openFile({QString(), QString(), kPresetFilter});
    if (!path) return std::nullopt;
    // Whatever the preset loader returns, nullopt included, passes straight to the caller.
    return shared::loadColorPreset(*path, section, keys, textIsUsable);
}

}  // namespace platform
