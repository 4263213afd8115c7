#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Clipboard text.
void ClipboardClear();
void ClipboardSetText(const QString& text);
QString ClipboardGetText();
bool ClipboardHasText();

// The installed screen fonts by their family names, each once, in the order the system lists them.
QStringList screenFonts();
// The family names of Qt's font list: where two foundries ship a family, Qt lists it once per
// foundry as "Family [foundry]"; such a family is named once, plainly, where its first entry stood.
QStringList plainFamilyNames(const QStringList& qtFamilies);
// The family when it is installed, else the fallback.
QString installedFamilyOr(const QString& family, const QString& fallback);

// Makes the window stay above the others without moving or resizing it.
void StayOnTop(QWidget* window);

}  // namespace platform
