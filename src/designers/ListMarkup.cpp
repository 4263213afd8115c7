/*
 * Builds the HTML strings of the list dialogs and the font picker's sample by plain concatenation.
 * fontTag writes the opening font tag that every builder uses. A special-character list line is a
 * fixed prefix (the bullet in its own font, then the item's font opened), the item text, and a
 * fixed suffix, so the prefix and suffix are built once per list. listHtml reuses listHtmlPieces
 * with no items to get the list's frame, then fills in item lines that are already joined.
 */
#include "designers/ListMarkup.h"

#include <QtMath>

#include "shared/AttributeValue.h"

namespace designers {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString fontTag(const QString& tag, const FontPick& f) {
    // The caller picks the tag's case ("FONT" or "Font"). Only the face goes through
    // AttributeValue; size and colour are inserted exactly as given.
    return "<" + tag + " face=" + AttributeValue(f.face) + " size=" + f.size + " color=" + f.color + ">";
}

// A special-character line is the same before and after its item's text on every line.
QString specialItemBefore(const Bullet& bullet, const FontPick& itemFont) {
    // Only bold applies to the bullet. Its closing tag follows the bullet's FONT, so the bold does
    // not reach the item.
    const auto [boldOpen, boldClose] = styleTags(bullet.bold, false, false);
    return "&nbsp;" + boldOpen + "<FONT face=" + AttributeValue(bullet.font) + " size=" + bullet.size +
           " color=" + bullet.color + ">" + bullet.character + "</FONT>" + boldClose + itemFont.openTags +
           fontTag("FONT", itemFont) + "&nbsp;";
}

QString specialItemAfter(const FontPick& itemFont) {
    return "&nbsp;</FONT>" + itemFont.closeTags + "<BR>" + kCrLf;
}
}  // namespace

StyleTags styleTags(bool bold, bool italic, bool underline) {
    return shared::styleTags({bold, italic, underline}, shared::TagCase::Upper);
}

QString fontSampleHtml(const FontPick& font) {
    return font.openTags + fontTag("FONT", font) + "AaBbCcDd</FONT>" + font.closeTags;
}

QString listItemHtml(const FontPick& font, const QString& text) {
    // List items spell the tag "Font", while the sample and the special-character lines use
    // "FONT".
    return "<li>" + font.openTags + fontTag("Font", font) + text + "</Font>" + font.closeTags;
}

QStringList listHtmlPieces(ListKind kind, const QString& colorCode, const QStringList& items) {
    // This colour wraps the whole list, and the last piece closes it.
    const QString open = "<Font color=" + colorCode + ">";
    QStringList pieces;
    switch (kind) {
        case ListKind::Bulleted:
            pieces << open + "<ul>" + kCrLf;
            break;
        case ListKind::Numbered:
            pieces << open + "<ol>" + kCrLf;
            break;
        case ListKind::Square:
            pieces << open + "<ul type=square>" + kCrLf;
            break;
    }
    for (const QString& item : items) pieces << item + kCrLf;
    // Numbered lists close with </ol>; bulleted and square lists both close with </ul>.
    pieces << (kind == ListKind::Numbered ? QStringLiteral("</ol>") : QStringLiteral("</ul>")) + kCrLf;
    pieces << "</Font>" + kCrLf;
    return pieces;
}

QString listHtml(ListKind kind, const QString& colorCode, const QString& itemLines) {
    // For example, Numbered with "#FF0000" gives frame[0] = "<Font color=#FF0000><ol>\r\n",
    // frame[1] = "</ol>\r\n" and frame[2] = "</Font>\r\n".
    const QStringList frame = listHtmlPieces(kind, colorCode, {});  // opening, closing tag, "</Font>"
    QString html;
    // Capacity in powers of two, as appending gives: a View at each added item then takes a buffer
    // of the size the last View freed, instead of fresh memory a little larger each time.
    html.reserve(qsizetype(
        qNextPowerOfTwo(quint64(frame[0].size() + itemLines.size() + frame[1].size() + frame[2].size()))));
    // For example, a 30-character frame with 1,000 characters of items adds up to 1,030, so 2,048
    // are reserved and the four appends do not reallocate.
    html += frame[0];
    html += itemLines;
    html += frame[1];
    html += frame[2];
    return html;
}

QString specialTitleLine(const FontPick& titleFont, const QString& title) {
    return titleFont.openTags + fontTag("FONT", titleFont) + "&nbsp;" + title + "&nbsp;</FONT>" +
           titleFont.closeTags + "<BR>" + kCrLf;
}

QString specialItemLine(const Bullet& bullet, const FontPick& itemFont, const QString& text) {
    return specialItemBefore(bullet, itemFont) + text + specialItemAfter(itemFont);
}

QString specialItemLines(const Bullet& bullet, const FontPick& itemFont, const QStringList& items) {
    // The prefix and suffix do not depend on the item, so each is built only once here.
    const QString before = specialItemBefore(bullet, itemFont);
    const QString after = specialItemAfter(itemFont);
    qsizetype size = 0;
    // The exact final length is summed first, so the buffer is allocated once. An empty item list
    // yields an empty string.
    for (const QString& item : items) size += before.size() + item.size() + after.size();
    QString lines;
    lines.reserve(size);
    for (const QString& item : items) {
        lines += before;
        lines += item;
        lines += after;
    }
    return lines;
}

}  // namespace designers
