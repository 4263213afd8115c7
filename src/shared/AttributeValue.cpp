/*
 * Quotes an attribute value only when a bare value would break, and undoes that quoting on
 * reading.
 */
#include "shared/AttributeValue.h"

namespace {

// The characters an HTML parser does not take into an unquoted value as they stand.
bool breaksBareValue(QChar c) {
    switch (c.unicode()) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\f':
        case '"':
        case '\'':
        case '=':
        case '<':
        case '>':
        case '`':
            return true;
        default:
            return false;
    }
}

const QString kQuote = QStringLiteral("\"");
const QString kQuoteReference = QStringLiteral("&quot;");

}  // namespace

QString AttributeValue(const QString& value) {
    for (QChar c : value) {
        // The first breaking character is enough for the whole value to be quoted: say "hi"
        // becomes "say &quot;hi&quot;".
        if (breaksBareValue(c)) {
            QString escaped = value;
            escaped.replace(kQuote, kQuoteReference);
            return kQuote + escaped + kQuote;
        }
    }
    return value;
}

QString ReadAttributeValue(const QString& written) {
    // Anything not wrapped in a pair of double quotes, a lone quote included, counts as bare and
    // is returned as it stands.
    if (written.size() < 2 || !written.startsWith(kQuote) || !written.endsWith(kQuote)) return written;
    QString value = written.mid(1, written.size() - 2);
    value.replace(kQuoteReference, kQuote);
    return value;
}
