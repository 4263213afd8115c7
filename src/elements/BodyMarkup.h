#pragma once

#include <QString>
#include <QStringList>

namespace elements {

// The page colours the body window sets, one row each.
enum class BodyColour { Background, Text, Link, ActiveLink };

// The start of a row's tag: "<body bgcolor=", "<body text=", "<body link=", "<body alink=".
QString BodyTagStart(BodyColour row);
// One page colour tag: the row's tag start and the colour code; the attributes are never merged.
QString BodyTag(BodyColour row, const QString& code);
// A stored tag is usable only when empty or exactly the tag its row writes with a six-digit code,
// so a preset file from elsewhere cannot put markup at the top of the page.
bool UsableBodyTag(BodyColour row, const QString& text);
// The ticked tags one after another, ended by CR LF.
QString BodyFragment(const QStringList& tags);

}  // namespace elements
