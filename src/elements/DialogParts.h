#pragma once

#include <QString>
#include <optional>

class QWidget;
class QAbstractButton;

// Small pieces the element dialogs share.
namespace elements {

// The stand-in for the design font is wider: a caption that does not fit grows to its text, towards
// the left where the control after it would otherwise cover it (right edge at most rightLimit, in
// pixels of its container).
void fitCaptionBefore(QWidget* caption, int rightLimit);
void fitCaptionBefore(QWidget* caption, const QWidget* next);

// A check box value stored in web.ini: "0" or "1"; anything else counts as missing.
std::optional<bool> storedTick(const QString& section, const QString& key);
void storeTick(const QString& section, const QString& key, bool ticked);

}  // namespace elements
