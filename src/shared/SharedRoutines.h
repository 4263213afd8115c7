#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Settings and list files, file tests, colour codes, text replacement and pauses: the plain
// routines every window calls.

using ColorValue = std::int32_t;  // 0x00BBGGRR; the top bit marks a system colour

QString ReadINI(const QString& section, const QString& key, const QString& file);
void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file);

// Writes every non-empty item, one a line (CR LF). An item that would not load back as itself when
// written bare is written in double quotation marks; a line break in an item is written as a blank.
// The file is replaced atomically; false when that fails.
bool SaveListToFile(const QString& path, const QStringList& items);
// Appends the file's items to the list; a missing or unreadable file leaves it as it was.
void LoadListFromFile(const QString& path, QStringList& items);

bool FileExists(const QString& path);
bool FileExistsByLen(const QString& path);

QString GetHexColor(ColorValue value);
// The HTML colour code of a swatch's colour as the dialogs' refresh buttons write it: "#" and Hex6
// of the value with red and blue exchanged. A system colour gives the code of its low 24 bits.
QString SwatchHexCode(ColorValue value);
QString Hex6(double value);
ColorValue HtmlToColor(const QString& code);
float HexToNumber(const QString& text);
int HexDigit(const QString& character);

// A stored check box value: "1" ticked, "0" unticked (blanks around ignored); anything else counts
// as missing, so the box keeps its value.
std::optional<bool> StoredTick(const QString& value);

QString ReplaceAll(const QString& text, const QString& search, const QString& replacement);

// Waits while letting window events run; zero or less returns at once.
void Pause(double seconds);
// Lets pending window events run once.
void DoEvents();

// Seconds elapsed from `start` to `now` on the seconds-since-midnight clock, across midnight too.
double SecondsSince(double start, double now);

// The HTML font size ("1" to "7") for a size box's text; empty text when the box's text is not one
// of "Normal", "8", "10", "12", "14", "18", "24", "36" (compared exactly).
QString ReplaceSize(const QString& sizeText);
