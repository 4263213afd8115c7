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

// Makes the window stay above the others without moving or resizing it. When it closes (or hides)
// and no other such window is shown, the windows that stood in front of it only for its sake (see
// keepInFrontOfStayOnTop) no longer stay on top.
void StayOnTop(QWidget* window);
// Whether a window of the program that stays on top in its own right is shown, other than `except`.
bool stayOnTopWindowShown(const QWidget* except = nullptr);
// Shows a dialog or window that is about to show in front of the program's windows that stay on
// top, while one is shown: it stays on top too (else the window manager keeps it below them, its
// text and buttons covered). Shown again without one, it stands among the other windows. Call it
// before the window is mapped: before its first show, or from its show event.
void keepInFrontOfStayOnTop(QWidget* window);

}  // namespace platform
