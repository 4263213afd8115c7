/*
 * Turns the stored texts of the [Font] keys into settings, leaving each value that cannot be used
 * empty.
 */
#include "editor/FontSettings.h"

#include <cmath>
#include <cstdint>

namespace editor {

namespace {

std::optional<bool> flag(const QString& text) {
    // Only True or False in any letter case is read: "1" or "yes" leaves the flag empty.
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

}  // namespace

FontSettings parseFontSettings(const QString& name, const QString& size, const QString& bold,
                               const QString& italic, const QString& back) {
    FontSettings settings;
    if (!name.isEmpty()) settings.name = name;
    bool ok = false;
    const double points = size.toDouble(&ok);
    // Text that is not a number, NaN, infinity, zero, a negative value or anything above 1638 is
    // rejected.
    if (ok && std::isfinite(points) && points > 0 && points <= kMaxFontPointSize) settings.size = points;
    settings.bold = flag(bold);
    settings.italic = flag(italic);
    const qlonglong value = back.trimmed().toLongLong(&ok);
    // The value must fit a signed 32-bit integer: "4294967295" is rejected, while "-1" is kept.
    if (ok && value >= INT32_MIN && value <= INT32_MAX) settings.back = static_cast<ColorValue>(value);
    return settings;
}

}  // namespace editor
