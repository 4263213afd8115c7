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

// The installed screen fonts, in the order the system lists them.
QStringList screenFonts();
// The family when it is installed, else the fallback.
QString installedFamilyOr(const QString& family, const QString& fallback);

// Makes the window stay above the others without moving or resizing it.
void StayOnTop(QWidget* window);

}  // namespace platform
