// The source box's look and colours.
#include <algorithm>
#include <cstring>

#include "platform/SourceBoxImpl.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Converts UTF-16 positions into byte positions walking along the text from the last one: the runs
// of a colouring pass come mostly in order, so the walks add up to a few passes over the text.
class ByteWalk {
  public:
    // `text` is the box's text, or null when every character is one byte and one unit.
    ByteWalk(const Utf16Index& index, const char* text) : index_(&index), text_(text) {}

    qsizetype operator()(qsizetype unit) {
        if (!text_) return unit;
        constexpr qsizetype kNear = 1 << 16;
        if (unit < at_.unit - kNear || unit > at_.unit + kNear) at_ = index_->blockAtUnit(unit);
        if (unit >= at_.unit) {
            qsizetype walked = 0;
            at_.byte +=
                walkUtf16Units(text_ + at_.byte, index_->byteLength() - at_.byte, unit - at_.unit, walked);
            at_.unit += walked;
        } else {
            while (at_.unit > unit) {
                do --at_.byte;
                while (at_.byte > 0 && (static_cast<unsigned char>(text_[at_.byte]) & 0xC0) == 0x80);
                at_.unit -= static_cast<unsigned char>(text_[at_.byte]) >= 0xF0 ? 2 : 1;
            }
        }
        return at_.byte;
    }

  private:
    const Utf16Index* index_;
    const char* text_;
    Utf16Index::Mark at_;
};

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

void SourceBox::Impl::readStyles(qsizetype from, qsizetype to, char* into) const {
    // Scintilla hands styles out only with their text, a byte of each in turn.
    for (qsizetype at = from; at < to; at += kPiece) {
        const qsizetype length = std::min(kPiece, to - at);
        styledText.resize(2 * kPiece + 2);
        editor->SendScintilla(Sci::SCI_GETSTYLEDTEXT, static_cast<long>(at), static_cast<long>(at + length),
                              styledText.data());
        for (qsizetype i = 0; i < length; ++i) into[at - from + i] = styledText[2 * i + 1];
    }
}

void SourceBox::Impl::markUsedStyles(SourceBoxStyles::Used& used) const {
    const qsizetype length = byteLength();
    char cells[4096];
    for (qsizetype from = 0; from < length; from += qsizetype(sizeof cells)) {
        const qsizetype to = std::min(length, from + qsizetype(sizeof cells));
        readStyles(from, to, cells);
        for (qsizetype i = 0; i < to - from; ++i) used.set(static_cast<unsigned char>(cells[i]));
    }
}

void SourceBox::Impl::writeStyles(qsizetype from, qsizetype to, const PieceFill& fill) {
    if (to <= from) return;
    const char* text = rangePointer(from, to - from);
    const auto lines = longLines(text, to - from, kLongLine);
    std::size_t line = 0;
    bool twinned = false;  // where the line that runs on from the last piece stands
    pieceCells.resize(std::min(kPiece, to - from));
    for (qsizetype at = from; at < to; at += kPiece) {
        const qsizetype length = std::min(kPiece, to - at);
        char* cells = pieceCells.data();
        fill(at, cells, length);
        // Line positions count from `from`.
        const qsizetype pieceStart = at - from, pieceEnd = pieceStart + length;
        while (line < lines.size() && lines[line].first < pieceEnd) {
            const auto [lineStart, lineEnd] = lines[line];
            const qsizetype start = std::max(lineStart, pieceStart), end = std::min(lineEnd, pieceEnd);
            twinned = alternateTwins(text + start, cells + (start - pieceStart), end - start,
                                     SourceBoxStyles::kTwin, start == lineStart ? false : twinned);
            if (lineEnd > pieceEnd) break;
            ++line;
        }
        send(Sci::SCI_STARTSTYLING, at, 0);
        editor->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(length), cells);
    }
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
    const auto lines = longLines(rangePointer(start, end - start), end - start, kLongLine);
    if (lines.empty()) return;
    writeStyles(start + lines.front().first, start + lines.back().second,
                [this](qsizetype at, char* cells, qsizetype length) { readStyles(at, at + length, cells); });
}

void SourceBox::Impl::twinNewText() {
    const qsizetype length = byteLength();
    const auto lines = longLines(rangePointer(0, length), length, kLongLine);
    if (lines.empty()) return;
    writeStyles(lines.front().first, lines.back().second,
                [](qsizetype, char* cells, qsizetype length) { std::memset(cells, 0, length); });
}

void SourceBox::setSelColor(const QColor& color) {
    const long from = impl_->send(Sci::SCI_GETSELECTIONSTART);
    const long to = impl_->send(Sci::SCI_GETSELECTIONEND);
    if (to <= from) return;
    const int style = impl_->styles.styleFor(color.isValid() ? color.rgb() : impl_->styles.defaultColor());
    impl_->styles.unpin();
    impl_->writeStyles(
        from, to, [style](qsizetype, char* cells, qsizetype length) { std::memset(cells, style, length); });
}

void SourceBox::setTextColors(const std::vector<ColorRange>& ranges) {
    Impl& d = *impl_;
    const Utf16Index& index = d.positions();
    const qsizetype units = index.unitLength();
    if (ranges.empty() || index.byteLength() == 0) return;

    // The UTF-16 span of a run within the text; empty when it colours nothing.
    auto span = [units](const ColorRange& range) -> std::pair<qsizetype, qsizetype> {
        if (range.length <= 0) return {0, 0};
        return {std::clamp<qsizetype>(range.start, 0, units),
                std::clamp<qsizetype>(qsizetype(range.start) + range.length, 0, units)};
    };
    qsizetype low = units, high = 0;
    for (const ColorRange& range : ranges) {
        const auto [from, to] = span(range);
        if (to <= from) continue;
        low = std::min(low, from);
        high = std::max(high, to);
    }
    if (high <= low) return;
    auto styleOf = [&d](const QColor& color) {
        return d.styles.styleFor(color.isValid() ? color.rgb() : d.styles.defaultColor());
    };
    // What lies under the last run that covers the whole span never shows (a pass that starts with
    // one colour over the whole text): the pass starts from that run's colour, not from the box's.
    std::size_t first = 0;
    int base = -1;
    for (std::size_t i = ranges.size(); i-- > 0;) {
        const auto [from, to] = span(ranges[i]);
        if (from <= low && to >= high) {
            first = i + 1;
            base = styleOf(ranges[i].color);
            break;
        }
    }

    // The runs come as sweeps along the text (a pass colours the tags, then the values, ...): each
    // piece paints the sweeps in turn, each with its runs of earlier pieces that reach into this
    // one, so that a later run still paints over an earlier one. A pass has a few sweeps; runs in
    // scattered order make many short ones, which every piece looks at.
    const bool narrow = units == index.byteLength();
    const char* text = narrow ? nullptr : d.characterPointer();
    struct Sweep {
        std::size_t next, end;
        ByteWalk starts, ends;
        QRgb lastColor = 0;
        int lastStyle = -1;
    };
    std::vector<Sweep> sweeps;
    qsizetype lastFrom = 0;
    for (std::size_t i = first; i < ranges.size(); ++i) {
        const auto [from, to] = span(ranges[i]);
        if (to <= from) continue;
        if (sweeps.empty() || from < lastFrom) sweeps.push_back({i, i, {index, text}, {index, text}});
        sweeps.back().end = i + 1;
        lastFrom = from;
        // Every colour gets its style now, so that none is taken back while the pass runs.
        Sweep& sweep = sweeps.back();
        if (sweep.lastStyle < 0 || ranges[i].color.rgb() != sweep.lastColor) {
            sweep.lastColor = ranges[i].color.rgb();
            sweep.lastStyle = styleOf(ranges[i].color);
        }
    }
    struct Carried {
        std::size_t index;
        qsizetype from, to;
        int style;
    };
    std::vector<Carried> carried, carriedOn;
    d.writeStyles(index.toByte(low), index.toByte(high), [&](qsizetype at, char* cells, qsizetype length) {
        const qsizetype end = at + length;
        if (base >= 0)
            std::memset(cells, base, length);
        else
            d.readStyles(at, end, cells);
        auto paint = [&](const Carried& run) {
            const qsizetype from = std::max(run.from, at), to = std::min(run.to, end);
            if (to > from) std::memset(cells + (from - at), run.style, to - from);
            if (run.to > end) carriedOn.push_back(run);
        };
        carriedOn.clear();
        std::size_t c = 0;
        for (Sweep& sweep : sweeps) {
            for (; c < carried.size() && carried[c].index < sweep.end; ++c) paint(carried[c]);
            for (; sweep.next < sweep.end; ++sweep.next) {
                const ColorRange& range = ranges[sweep.next];
                const auto [from, to] = span(range);
                if (to <= from) continue;
                const qsizetype byteFrom = sweep.starts(from);
                if (byteFrom >= end) break;
                if (range.color.rgb() != sweep.lastColor) {
                    sweep.lastColor = range.color.rgb();
                    sweep.lastStyle = styleOf(range.color);
                }
                paint({sweep.next, byteFrom, sweep.ends(to), sweep.lastStyle});
            }
        }
        std::swap(carried, carriedOn);
    });
    d.styles.unpin();
}

void SourceBox::clearTextColors(const QColor& color) {
    impl_->styles.reset();
    const int style = impl_->styles.styleFor(color.isValid() ? color.rgb() : impl_->styles.defaultColor());
    impl_->styles.unpin();
    impl_->writeStyles(0, impl_->byteLength(), [style](qsizetype, char* cells, qsizetype length) {
        std::memset(cells, style, length);
    });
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
