#include "designers/ListMarkup.h"

#include "shared/AttributeValue.h"

namespace designers {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString fontTag(const QString& tag, const FontPick& f) {
    return "<" + tag + " face=" + AttributeValue(f.face) + " size=" + f.size + " color=" + f.color + ">";
}
}  // namespace

StyleTags styleTags(bool bold, bool italic, bool underline) {
    return shared::styleTags({bold, italic, underline}, shared::TagCase::Upper);
}

QString fontSampleHtml(const FontPick& font) {
    return font.openTags + fontTag("FONT", font) + "AaBbCcDd</FONT>" + font.closeTags;
}

QString listItemHtml(const FontPick& font, const QString& text) {
    return "<li>" + font.openTags + fontTag("Font", font) + text + "</Font>" + font.closeTags;
}

QStringList listHtmlPieces(ListKind kind, const QString& colorCode, const QStringList& items) {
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
    pieces << (kind == ListKind::Numbered ? QStringLiteral("</ol>") : QStringLiteral("</ul>")) + kCrLf;
    pieces << "</Font>" + kCrLf;
    return pieces;
}

QString specialTitleLine(const FontPick& titleFont, const QString& title) {
    return titleFont.openTags + fontTag("FONT", titleFont) + "&nbsp;" + title + "&nbsp;</FONT>" +
           titleFont.closeTags + "<BR>" + kCrLf;
}

QString specialItemLine(const Bullet& bullet, const FontPick& itemFont, const QString& text) {
    const auto [boldOpen, boldClose] = styleTags(bullet.bold, false, false);
    return "&nbsp;" + boldOpen + "<FONT face=" + AttributeValue(bullet.font) + " size=" + bullet.size +
           " color=" + bullet.color + ">" + bullet.character + "</FONT>" + boldClose + itemFont.openTags +
           fontTag("FONT", itemFont) + "&nbsp;" + text + "&nbsp;</FONT>" + itemFont.closeTags + "<BR>" +
           kCrLf;
}

}  // namespace designers
