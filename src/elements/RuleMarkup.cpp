/*
 * Joins the rule dialog's four texts, unquoted and as given, into one HR tag.
 */
#include "elements/RuleMarkup.h"

namespace elements {

QString RuleTag(const QString& width, const QString& size, const QString& color, const QString& align) {
    return "<HR width=" + width + " size=" + size + " color=" + color + " align=" + align + ">";
}

}  // namespace elements
