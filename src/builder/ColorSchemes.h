#pragma once

#include <QString>
#include <QStringList>

#include "builder/BuildModel.h"

namespace builder {

// Saved colour schemes: the nine colors under a name in webstyle.ini, the names in webstyle2.ini.
QString colorSchemeFile();      // webstyle.ini in the program folder
QString colorSchemeListFile();  // webstyle2.ini in the program folder

// A name that reads back as itself as a profile section: not blank, no bracket, no line break.
bool isStorableSchemeName(const QString& name);
// The row of a listed name, compared as the sections are (blanks around it and letter case do not
// count); -1.
int findSchemeName(const QStringList& names, const QString& name);

// The nine colors of a saved scheme. A key that is missing, or whose text is neither empty nor a
// colour code, gives an empty slot.
ColorSlots loadColorScheme(const QString& name);
// Writes the nine colors in one rewrite of the file; false when that failed (the file is unchanged).
bool saveColorScheme(const QString& name, const ColorSlots& colors);

// "#" and six hexadecimal digits.
bool isHtmlColorCode(const QString& text);

}  // namespace builder
