#include "elements/BodyMarkup.h"

namespace elements {

QString BodyTag(const QString& tagStart, const QString& code) { return tagStart + code + ">"; }

QString BodyFragment(const QStringList& tags) { return tags.join(QString()) + "\r\n"; }

}  // namespace elements
