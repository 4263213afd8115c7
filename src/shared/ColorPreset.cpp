#include "shared/ColorPreset.h"

#include "platform/ProfileFile.h"

namespace shared {

bool saveColorPreset(const QString& path, const QString& section, const std::vector<PresetKey>& keys,
                     const QStringList& values) {
    const platform::ProfileFile file(path);
    for (size_t i = 0; i < keys.size(); ++i)
        if (!file.write(section, keys[i].key, values.value(int(i)))) return false;
    return true;
}

std::optional<QStringList> loadColorPreset(
    const QString& path, const QString& section, const std::vector<PresetKey>& keys,
    const std::function<bool(const QString&, const QString&)>& textIsUsable) {
    const platform::ProfileFile file(path);
    QStringList values;
    for (const PresetKey& k : keys) {
        const QString value = file.read(section, k.key);
        if (k.isText) {
            if (textIsUsable && !textIsUsable(k.key, value)) return std::nullopt;
        } else {
            bool ok = false;
            value.toInt(&ok);
            if (!ok) return std::nullopt;
        }
        values << value;
    }
    return values;
}

int presetColor(const QString& value) { return value.toInt(); }

}  // namespace shared
