#include "editor/PreviewMarkup.h"

#include "platform/PictureBox.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace {

const QString kLineCode = QStringLiteral("+chr13+");
constexpr int kLeftMargin = 2;
constexpr int kLineHeight = 16;
constexpr int kEdgeSlack = 16;

bool isTrue(const QString& text) { return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

// "font color" tags: the six characters after the first "#" (with no "#", the tag's first six)
// read as red, green and blue pairs of hexadecimal digits.
QColor tagColour(const QString& tag) {
    const qsizetype hash = tag.indexOf(u'#');
    const QString digits = tag.mid(hash < 0 ? 0 : hash + 1, 6);
    const auto pair = [&](int from) { return static_cast<int>(HexToNumber(digits.mid(from, 2))); };
    return QColor(pair(0), pair(2), pair(4));
}

// "font face" tags: the text between the first double quote and the next (or the tag's end);
// an unquoted name after "=" is taken as well. Empty when the tag names none.
QString tagFace(const QString& tag) {
    const qsizetype open = tag.indexOf(u'"');
    if (open >= 0) {
        const qsizetype close = tag.indexOf(u'"', open + 1);
        return tag.mid(open + 1, close < 0 ? -1 : close - open - 1);
    }
    const qsizetype equals = tag.indexOf(u'=');
    return equals < 0 ? QString() : tag.mid(equals + 1).trimmed();
}

}  // namespace

void PreviewMarkup(platform::PictureBox* box, const QString& markup, const QString& fontName,
                   const QString& bold, const QString& italic, const QString& underline) {
    const QString text = ReplaceAll(markup, QStringLiteral("\r"), kLineCode);

    QFont font(fontName);
    font.setPointSizeF(8);
    font.setBold(isTrue(bold));
    font.setItalic(isTrue(italic));
    font.setUnderline(isTrue(underline));
    font.setStrikeOut(false);
    box->setDrawFont(font);
    box->setForeColor(Qt::black);
    box->Cls();

    int x = 0;
    int y = 0;
    int shift = 0;
    const auto setStyle = [&](auto apply) {
        QFont f = box->drawFont();
        apply(f);
        box->setDrawFont(f);
    };
    // The next ">" is looked up again only once the walk has passed it: a run of "<" with no ">"
    // after them costs one search, not one each.
    qsizetype nextClose = 0;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'<') {
            if (nextClose >= 0 && nextClose <= i) nextClose = text.indexOf(u'>', i + 1);
            const qsizetype close = nextClose;
            // A "<" with no ">" after it is drawn as text, like the rest.
            if (close >= 0) {
                const QString tag = text.mid(i + 1, close - i - 1).toLower();
                i = close + 1;
                if (tag == u"b" || tag == u"/b") {
                    setStyle([&](QFont& f) { f.setBold(tag == u"b"); });
                } else if (tag == u"i" || tag == u"/i") {
                    setStyle([&](QFont& f) { f.setItalic(tag == u"i"); });
                } else if (tag == u"u" || tag == u"/u") {
                    setStyle([&](QFont& f) { f.setUnderline(tag == u"u"); });
                } else if (tag == u"s" || tag == u"/s") {
                    setStyle([&](QFont& f) { f.setStrikeOut(tag == u"s"); });
                } else if (tag == u"sup") {
                    shift = -1;
                } else if (tag == u"sub") {
                    shift = 1;
                } else if (tag == u"/sup" || tag == u"/sub") {
                    shift = 0;
                } else if (tag.startsWith(u"font color")) {
                    box->setForeColor(tagColour(tag));
                } else if (tag.startsWith(u"font face")) {
                    const QString face = tagFace(tag);
                    if (!face.isEmpty()) setStyle([&](QFont& f) { f.setFamily(face); });
                }
                continue;
            }
        }
        if (c == u'+' && QStringView(text).mid(i, kLineCode.size()) == kLineCode) {
            y += kLineHeight;
            x = 0;
            i += kLineCode.size();
            continue;
        }
        // A surrogate pair is drawn as the one character it is.
        const qsizetype width =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        // Past the right or bottom edge nothing shows (a glyph may lean back a little over the
        // edge, hence the slack): the rest of such a line is passed over without drawing.
        if (x + kLeftMargin > box->width() + kEdgeSlack || y + shift > box->height()) {
            i += width;
            continue;
        }
        const QString character = text.mid(i, width);
        box->CurrentX = x + kLeftMargin;
        box->CurrentY = y + shift;
        box->Print(character);
        x += box->TextWidth(character);
        i += width;
    }
}

}  // namespace editor
