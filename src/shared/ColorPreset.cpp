/*
 * Saves and loads a dialog's colour preset as one profile section. The same key list gives the
 * order both ways, and loading checks every key before it returns any value.
 */
#include "shared/ColorPreset.h"

#include "files/ProfileFile.h"

namespace shared {

bool saveColorPreset(const QString& path, const QString& section, const std::vector<PresetKey>& keys,
                     const QStringList& values) {
    // One rewrite: a preset is never left half old, half new.
    QList<QPair<QString, QString>> entries;
    // A value missing from a shorter list is written as empty text.
    for (size_t i = 0; i < keys.size(); ++i) entries.append({keys[i].key, values.value(int(i))});
    return files::ProfileFile(path).writeSection(section, entries);
}

std::optional<QStringList> loadColorPreset(
    const QString& path, const QString& section, const std::vector<PresetKey>& keys,
    const std::function<bool(const QString&, const QString&)>& textIsUsable) {
    const files::ProfileFile file(path);
    QStringList values;
    for (const PresetKey& k : keys) {
        const QString value = file.read(section, k.key);
        if (k.isText) {
            // With no check given, every text is accepted.
            if (textIsUsable && !textIsUsable(k.key, value)) return std::nullopt;
        } else {
            bool ok = false;
            value.toInt(&ok);
            // A missing or empty key fails here too, since empty text is no number.
            if (!ok) return std::nullopt;
        }
        values << value;
    }
    return values;
}

int presetColor(const QString& value) { return value.toInt(); }

}  // namespace shared
