#pragma once

#include <QString>
#include <QStringList>

#include "shared/TextFormat.h"

// The HTML of the list dialogs and of the font picker's sample: attribute values without quotes
// (but a font name that needs them, see AttributeValue), texts as typed (nothing escaped), each
// line ended by CR LF where a line is meant.
namespace designers {

// A font choice as the font picker hands it over: face, HTML size ("1" to "7" or empty), colour
// code, and the opening and closing style tags.
struct FontPick {
    QString face = QStringLiteral("Arial");
    QString size = QStringLiteral("3");
    QString color = QStringLiteral("#000000");
    QString openTags;
    QString closeTags;
    bool operator==(const FontPick&) const = default;
};

// "<B>", "<I>", "<U>" for the ticked styles, and the closing tags in the same order (not reversed).
using shared::StyleTags;
StyleTags styleTags(bool bold, bool italic, bool underline);

// The font picker's sample: the opening tags, "<FONT face=.. size=.. color=..>AaBbCcDd</FONT>",
// the closing tags.
QString fontSampleHtml(const FontPick& font);

// One item of a list: "<li>", the opening tags, "<Font face=.. size=.. color=..>", the text,
// "</Font>", the closing tags.
QString listItemHtml(const FontPick& font, const QString& text);

enum class ListKind { Bulleted, Numbered, Square };

// The pieces of a whole list, each ending in CR LF: the opening line in the list colour, every
// item, the closing list tag, "</Font>".
QStringList listHtmlPieces(ListKind kind, const QString& colorCode, const QStringList& items);
// The same pieces as one text around the items' lines given whole (each item followed by CR LF),
// so that a list of thousands of items is copied in one piece.
QString listHtml(ListKind kind, const QString& colorCode, const QString& itemLines);

// The bullet of a special-character list.
struct Bullet {
    QString character = QStringLiteral("4");
    QString font = QStringLiteral("Webdings");
    QString size = QStringLiteral("3");  // HTML size, may be empty
    QString color = QStringLiteral("#000000");
    bool bold = false;
};

// The title line of a special-character list (written even for an empty title).
QString specialTitleLine(const FontPick& titleFont, const QString& title);
// One line of a special-character list: the bullet, then the item in the items' font.
QString specialItemLine(const Bullet& bullet, const FontPick& itemFont, const QString& text);
// The lines of all the items, one after the other, built in one buffer.
QString specialItemLines(const Bullet& bullet, const FontPick& itemFont, const QStringList& items);

}  // namespace designers
