/*
 * Stores the page's nine colour slots as named sections of a profile file in the program folder,
 * with keys "1" to "9". Loading passes each value through the colour-code check, and saving writes
 * one section's nine keys in a single writeSection call. The name checks keep a scheme name usable
 * as a section header.
 */
#include "builder/ColorSchemes.h"

#include <QRegularExpression>

#include "files/ProfileFile.h"
#include "files/ProgramFolder.h"
#include "shared/SharedRoutines.h"

namespace builder {

QString colorSchemeFile() { return files::programFile("webstyle.ini"); }
QString colorSchemeListFile() { return files::programFile("webstyle2.ini"); }

bool isStorableSchemeName(const QString& name) {
    if (name.trimmed().isEmpty()) return false;
    for (QChar c : name)
        if (c == '[' || c == ']' || c == '\r' || c == '\n') return false;
    return true;
}

int findSchemeName(const QStringList& names, const QString& name) {
    return static_cast<int>(files::indexOfProfileName(names, name));
}

bool isHtmlColorCode(const QString& text) {
    static const QRegularExpression code("^#[0-9A-Fa-f]{6}$");
    return code.match(text).hasMatch();
}

ColorSlots loadColorScheme(const QString& name) {
    ColorSlots colors;
    // Key k fills slot k-1: key "1" is SlotBorder and key "9" is SlotLists.
    for (int k = 1; k <= 9; ++k) {
        const QString text = ReadINI(name, QString::number(k), colorSchemeFile());
        // A hand-edited file must not put markup into every generated page.
        colors[k - 1] = isHtmlColorCode(text) ? text : QString();
    }
    return colors;
}

bool saveColorScheme(const QString& name, const ColorSlots& colors) {
    QList<QPair<QString, QString>> keys;
    for (int k = 1; k <= 9; ++k) keys.append({QString::number(k), colors[k - 1]});
    return files::ProfileFile(colorSchemeFile()).writeSection(name, keys);
}

}  // namespace builder
