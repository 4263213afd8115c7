#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Colour preset files: one INI section a dialog, keys in a fixed order, colours as signed decimal
// ColorValues, a few dialogs also keep texts.
namespace shared {

struct PresetKey {
    QString key;
    bool isText = false;
};

// Writes the section's keys in order; an existing file keeps its other keys and sections. False
// when a write failed.
bool saveColorPreset(const QString& path, const QString& section, const std::vector<PresetKey>& keys,
                     const QStringList& values);

// Reads every key of the section and checks it before anything is used: a colour must be a whole
// number, a text must pass `textIsUsable` (empty texts included). nullopt when any key fails, so a
// dialog never takes half of a preset.
std::optional<QStringList> loadColorPreset(
    const QString& path, const QString& section, const std::vector<PresetKey>& keys,
    const std::function<bool(const QString& key, const QString& text)>& textIsUsable = {});

// The colour keys' values as numbers (after a successful load).
int presetColor(const QString& value);

}  // namespace shared
