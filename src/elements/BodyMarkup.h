#pragma once

#include <QString>
#include <QStringList>

namespace elements {

// One page colour tag: "<body text=" and the colour code; the attributes are never merged.
QString BodyTag(const QString& tagStart, const QString& code);
// The ticked tags one after another, ended by CR LF.
QString BodyFragment(const QStringList& tags);

}  // namespace elements
