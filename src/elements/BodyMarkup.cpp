/*
 * Writes one body colour tag per row, checks stored tags against that exact form, and joins the
 * ticked tags into one fragment.
 */
#include "elements/BodyMarkup.h"

#include <QRegularExpression>

namespace elements {

QString BodyTagStart(BodyColour row) {
    switch (row) {
        case BodyColour::Background:
            return "<body bgcolor=";
        case BodyColour::Text:
            return "<body text=";
        case BodyColour::Link:
            return "<body link=";
        case BodyColour::ActiveLink:
            return "<body alink=";
    }
    // Reached only for a value outside the named rows; an empty start never matches in
    // UsableBodyTag.
    return {};
}

QString BodyTag(BodyColour row, const QString& code) { return BodyTagStart(row) + code + ">"; }

bool UsableBodyTag(BodyColour row, const QString& text) {
    if (text.isEmpty()) return true;
    const QString start = BodyTagStart(row);
    static const QRegularExpression code("^#[0-9A-Fa-f]{6}>$");
    // For Text, "<body text=#FF8000>" passes; a trailing blank or another row's start fails,
    // because the pattern anchors the whole rest.
    return text.startsWith(start) && code.match(text.mid(start.size())).hasMatch();
}

QString BodyFragment(const QStringList& tags) { return tags.join(QString()) + "\r\n"; }

}  // namespace elements
