// The source box's look and colours.
#include <algorithm>
#include <cstring>

#include "platform/SourceBoxImpl.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Scintilla colours are 0xBBGGRR.
long sciColor(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }
QColor fromSciColor(long c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

}  // namespace

void SourceBox::Impl::configureStyle(int style, QRgb color) const {
    const QByteArray family = font.family().toUtf8();
    send(Sci::SCI_STYLESETFONT, style, reinterpret_cast<intptr_t>(family.constData()));
    send(Sci::SCI_STYLESETSIZEFRACTIONAL, style,
         qRound(font.pointSizeF() * int(Sci::SC_FONT_SIZE_MULTIPLIER)));
    send(Sci::SCI_STYLESETBOLD, style, font.bold());
    send(Sci::SCI_STYLESETITALIC, style, font.italic());
    send(Sci::SCI_STYLESETBACK, style, sciColor(back.rgb()));
    send(Sci::SCI_STYLESETFORE, style, sciColor(color));
}

void SourceBox::Impl::applyLook() {
    configureStyle(Sci::STYLE_DEFAULT, styles.defaultColor());
    configureStyle(0, styles.defaultColor());
    configureStyle(SourceBoxStyles::kTwin, styles.defaultColor());
    styles.forEach([this](int style, QRgb color) { configureStyle(style, color); });
    // A caret that stays visible on a dark background.
    send(Sci::SCI_SETCARETFORE, sciColor(qGray(back.rgb()) < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)));
}

std::string SourceBox::Impl::stylesBetween(qsizetype from, qsizetype to) const {
    std::string cells(2 * (to - from) + 2, '\0');
    editor->SendScintilla(Sci::SCI_GETSTYLEDTEXT, static_cast<long>(from), static_cast<long>(to),
                          cells.data());
    std::string result(to - from, '\0');
    for (qsizetype i = 0; i < to - from; ++i) result[i] = cells[2 * i + 1];
    return result;
}

void SourceBox::Impl::markUsedStyles(SourceBoxStyles::Used& used) const {
    const qsizetype length = byteLength();
    constexpr qsizetype kChunk = 1 << 20;
    for (qsizetype from = 0; from < length; from += kChunk)
        for (const char s : stylesBetween(from, std::min(length, from + kChunk)))
            used.set(static_cast<unsigned char>(s));
}

void SourceBox::Impl::twinLongLines(qsizetype from, qsizetype to) {
    to = std::min(to, byteLength());
    if (to - from <= kLongLine) {
        // A short change can still sit in a long line.
        if (to <= from) return;
        const long line = send(Sci::SCI_LINEFROMPOSITION, from);
        if (send(Sci::SCI_LINELENGTH, line) <= kLongLine && line == send(Sci::SCI_LINEFROMPOSITION, to))
            return;
    }
    // Whole lines: the alternation starts afresh at the start of each.
    const qsizetype start = send(Sci::SCI_POSITIONFROMLINE, send(Sci::SCI_LINEFROMPOSITION, from));
    const qsizetype end = send(Sci::SCI_GETLINEENDPOSITION, send(Sci::SCI_LINEFROMPOSITION, to));
    const char* text = rangePointer(start, end - start);
    const auto lines = longLines(text, end - start, kLongLine);
    if (lines.empty()) return;
    const qsizetype low = lines.front().first, high = lines.back().second;
    std::string cells = stylesBetween(start + low, start + high);
    for (const auto& [lineStart, lineEnd] : lines)
        alternateTwins(text + lineStart, cells.data() + (lineStart - low), lineEnd - lineStart,
                       SourceBoxStyles::kTwin);
    send(Sci::SCI_STARTSTYLING, start + low, 0);
    editor->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(cells.size()), cells.data());
}

void SourceBox::Impl::twinLongLines(qsizetype from, std::string& cells) const {
    const auto size = qsizetype(cells.size());
    const char* text = rangePointer(from, size);
    for (const auto& [start, end] : longLines(text, size, kLongLine))
        alternateTwins(text + start, cells.data() + start, end - start, SourceBoxStyles::kTwin);
}

void SourceBox::Impl::writeStyles(qsizetype from, std::string& cells) {
    twinLongLines(from, cells);
    send(Sci::SCI_STARTSTYLING, from, 0);
    editor->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(cells.size()), cells.data());
}

void SourceBox::setSelColor(const QColor& color) {
    const long from = impl_->send(Sci::SCI_GETSELECTIONSTART);
    const long to = impl_->send(Sci::SCI_GETSELECTIONEND);
    if (to <= from) return;
    const int style = impl_->styles.styleFor(color.isValid() ? color.rgb() : impl_->styles.defaultColor());
    impl_->styles.unpin();
    std::string cells(to - from, char(style));
    impl_->writeStyles(from, cells);
}

void SourceBox::setTextColors(const std::vector<ColorRange>& ranges) {
    const Utf16Index& index = impl_->positions();
    const qsizetype bytes = index.byteLength();
    const qsizetype units = index.unitLength();
    if (ranges.empty() || bytes == 0) return;

    // Positions are converted walking along the text from one to the next: the runs of a
    // colouring pass come mostly in order, so the walks add up to a few passes over the text.
    const bool narrow = units == bytes;  // every character one byte and one unit
    const char* text = narrow ? nullptr : impl_->characterPointer();
    Utf16Index::Mark at;
    auto toByte = [&](qsizetype unit) -> qsizetype {
        if (narrow) return unit;
        constexpr qsizetype kNear = 1 << 16;
        if (unit < at.unit - kNear || unit > at.unit + kNear) at = index.blockAtUnit(unit);
        if (unit >= at.unit) {
            qsizetype walked = 0;
            at.byte += walkUtf16Units(text + at.byte, bytes - at.byte, unit - at.unit, walked);
            at.unit += walked;
        } else {
            while (at.unit > unit) {
                do --at.byte;
                while (at.byte > 0 && (static_cast<unsigned char>(text[at.byte]) & 0xC0) == 0x80);
                at.unit -= static_cast<unsigned char>(text[at.byte]) >= 0xF0 ? 2 : 1;
            }
        }
        return at.byte;
    };

    struct Run {
        qsizetype from, to;
        int style;
    };
    std::vector<Run> runs;
    runs.reserve(ranges.size());
    qsizetype low = bytes, high = 0;
    QRgb lastColor = 0;
    int lastStyle = -1;
    for (const ColorRange& range : ranges) {
        if (range.length <= 0) continue;
        const qsizetype from = std::clamp<qsizetype>(range.start, 0, units);
        const qsizetype to = std::clamp<qsizetype>(qsizetype(range.start) + range.length, 0, units);
        if (to <= from) continue;
        const qsizetype byteFrom = toByte(from);
        const qsizetype byteTo = toByte(to);
        if (byteTo <= byteFrom) continue;
        if (lastStyle < 0 || range.color.rgb() != lastColor) {
            lastColor = range.color.rgb();
            lastStyle =
                impl_->styles.styleFor(range.color.isValid() ? lastColor : impl_->styles.defaultColor());
        }
        runs.push_back(Run{byteFrom, byteTo, lastStyle});
        low = std::min(low, byteFrom);
        high = std::max(high, byteTo);
    }
    impl_->styles.unpin();
    if (runs.empty()) return;

    std::string styles = impl_->stylesBetween(low, high);
    for (const Run& run : runs) std::memset(styles.data() + (run.from - low), run.style, run.to - run.from);
    impl_->writeStyles(low, styles);
}

void SourceBox::clearTextColors(const QColor& color) {
    impl_->styles.reset();
    const int style = impl_->styles.styleFor(color.isValid() ? color.rgb() : impl_->styles.defaultColor());
    impl_->styles.unpin();
    const qsizetype length = impl_->byteLength();
    if (length == 0) return;
    std::string cells(length, char(style));
    impl_->writeStyles(0, cells);
}

QColor SourceBox::textColorAt(int position) const {
    const qsizetype byte = impl_->toByte(std::max(position, 0));
    if (byte >= impl_->byteLength()) return QColor(impl_->styles.defaultColor());
    const int style = static_cast<int>(impl_->send(Sci::SCI_GETSTYLEAT, byte) & 0xff);
    return fromSciColor(impl_->send(Sci::SCI_STYLEGETFORE, style));
}

void SourceBox::setFont(const QFont& font) {
    QFont f = font;
    if (f.pointSizeF() <= 0) f.setPointSizeF(impl_->font.pointSizeF());
    // Restyling makes Scintilla lay out and wrap every line again: only for a real change.
    if (f == impl_->font) return;
    impl_->font = f;
    impl_->applyLook();
}

QFont SourceBox::font() const { return impl_->font; }

void SourceBox::setBackColor(const QColor& color) {
    if (!color.isValid() || color == impl_->back) return;
    impl_->back = color;
    impl_->applyLook();
}

QColor SourceBox::backColor() const { return impl_->back; }

}  // namespace platform
