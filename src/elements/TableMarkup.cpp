#include "elements/TableMarkup.h"

#include "shared/AttributeValue.h"
#include "shared/SharedRoutines.h"

namespace elements {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Reads a markup from left to right; each value runs from the current place up to the next
// delimiter, which is searched for from the current place only.
class Reader {
  public:
    explicit Reader(const QString& text) : text_(text) {}

    // Steps over `word` when the text goes on with it here.
    bool skip(const QString& word) {
        if (!QStringView(text_).mid(pos_).startsWith(word, Qt::CaseInsensitive)) return false;
        pos_ += word.size();
        return true;
    }
    qsizetype find(const QString& word) const { return text_.indexOf(word, pos_, Qt::CaseInsensitive); }
    // The text up to the delimiter, blanks around it removed; the place moves to the delimiter.
    std::optional<QString> valueUntil(qsizetype end) {
        if (end < 0) return std::nullopt;
        const QString value = text_.mid(pos_, end - pos_).trimmed();
        pos_ = end;
        return value;
    }
    std::optional<QString> valueUntil(const QString& delimiter) { return valueUntil(find(delimiter)); }
    // A value in double quotes starting here, read back to what was quoted; the place moves past
    // its closing quote. Unset when none starts here or it is not closed.
    std::optional<QString> quotedValue() {
        if (!QStringView(text_).mid(pos_).startsWith(u'"')) return std::nullopt;
        const qsizetype close = text_.indexOf(u'"', pos_ + 1);
        if (close < 0) return std::nullopt;
        const QString value = ReadAttributeValue(text_.mid(pos_, close + 1 - pos_));
        pos_ = close + 1;
        return value;
    }

  private:
    const QString& text_;
    qsizetype pos_ = 0;
};

std::optional<shared::Align> alignFromWord(const QString& word) {
    for (const shared::Align a : {shared::Align::Left, shared::Align::Center, shared::Align::Right})
        if (word == shared::alignWord(a) || word == shared::lowerAlignWord(a)) return a;
    return std::nullopt;
}

std::optional<CellFormatRead::Styles> stylesFromText(const QString& text) {
    for (int bits = 0; bits < 8; ++bits) {
        const bool b = bits & 1, i = bits & 2, u = bits & 4;
        if (text == shared::styleTags({b, i, u}, shared::TagCase::Lower).open)
            return CellFormatRead::Styles{b, i, u};
    }
    return std::nullopt;
}

std::optional<QString> sizeBoxText(const QString& size) {
    static const char* const boxes[] = {"8", "10", "Normal", "14", "18", "24", "36"};
    bool ok = false;
    const int n = size.toInt(&ok);
    if (!ok || size.size() != 1 || n < 1 || n > 7) return std::nullopt;
    return QString::fromLatin1(boxes[n - 1]);
}

}  // namespace

QString CellMarkup(const CellFormat& f, const QString& text, bool colSpan, bool closeStyles) {
    QString m = "<TD bgcolor=" + f.color;
    if (colSpan) m += " colSpan=2";
    m += " width=" + f.width + " height=" + f.height;
    if (f.align != shared::Align::None) m += " align=" + shared::alignWord(f.align) + ">";
    const shared::StyleTags styles =
        shared::styleTags({f.bold, f.italic, f.underline}, shared::TagCase::Lower);
    m += styles.open;
    m += "<Font face=" + AttributeValue(f.face) + " size=" + ReplaceSize(f.sizeText) +
         " color=" + f.fontColor + ">";
    m += text;
    if (closeStyles) m += styles.close;
    return m;
}

QString CellClosing(const CellFormat& f) {
    return shared::styleTags({f.bold, f.italic, f.underline}, shared::TagCase::Lower).close;
}

QString TableHead(const TableSettings& t) {
    QString h = "<BODY>" + kCrLf;
    h += "<TABLE width=" + t.width + " height=" + t.height;
    if (t.align != shared::Align::None) h += " align=" + shared::alignWord(t.align);
    if (t.borderColorOn) h += " borderColor=" + t.borderColor;
    h += " cellspacing=" + t.spacing + " cellpadding=" + t.padding + " border=" + t.border +
         " bgcolor=" + t.background + ">" + kCrLf;
    h += "<TBODY>" + kCrLf;
    return h;
}

const QString& TableTail() {
    static const QString tail = "</TBODY>" + kCrLf + "</TABLE>" + kCrLf;
    return tail;
}

CellFormatRead ReadCellMarkup(const QString& markup) {
    CellFormatRead read;
    Reader r(markup);
    if (!r.skip("<TD bgcolor=")) return read;

    // The colour ends where the next attribute starts: " colSpan=" when the cell has one.
    const qsizetype width = r.find(" width=");
    const qsizetype colSpan = r.find(" colSpan=");
    read.color = r.valueUntil(colSpan >= 0 && (width < 0 || colSpan < width) ? colSpan : width);
    if (!read.color) return read;
    if (r.skip(" colSpan=")) r.valueUntil(" width=");
    if (!r.skip(" width=")) return read;
    read.width = r.valueUntil(" height=");
    if (!read.width || !r.skip(" height=")) return read;
    read.height = r.valueUntil(" align=");
    if (!read.height || !r.skip(" align=")) return read;
    const std::optional<QString> align = r.valueUntil(">");
    if (!align) return read;
    read.align = alignFromWord(*align);
    r.skip(">");

    const std::optional<QString> styles = r.valueUntil("<Font face=");
    if (!styles) return read;
    read.styles = stylesFromText(*styles);
    r.skip("<Font face=");
    // A name that needs quotes is written in them; others stand bare.
    read.face = r.quotedValue();
    if (!read.face) read.face = r.valueUntil(" size=");
    if (!read.face || !r.skip(" size=")) return read;
    if (const std::optional<QString> size = r.valueUntil(" color=")) read.sizeText = sizeBoxText(*size);
    if (!r.skip(" color=")) return read;
    read.fontColor = r.valueUntil(">");
    return read;
}

}  // namespace elements
