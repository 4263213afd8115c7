#include "platform/SourceBox.h"

#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/SourceBoxEditor.h"
#include "platform/SourceBoxStyles.h"
#include "platform/TextSearch.h"
#include "platform/Utf16Index.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Up to this size a page is wrapped whole in idle time (well under a second of work); a bigger
// page is wrapped where it is shown.
constexpr qsizetype kIdleWrapLimit = 256 * 1024;
// Lines longer than this get the twin style in their uncoloured text: Scintilla measures a piece of
// one style in chunks of up to 100 bytes, and remembers none of them.
constexpr qsizetype kLongLine = 100;

// Scintilla colours are 0xBBGGRR.
long sciColor(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }
QColor fromSciColor(long c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

}  // namespace

struct SourceBox::Impl final : SourceBoxEditor::Host {
    // Raises Change and SelChange once, at the end of the outermost operation.
    struct Batch {
        explicit Batch(Impl& impl) : impl(impl) { impl.beginInput(); }
        ~Batch() { impl.endInput(); }
        Impl& impl;
    };

    explicit Impl(SourceBox* box);

    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const {
        return editor->SendScintilla(msg, wParam, lParam);
    }
    const char* rangePointer(qsizetype position, qsizetype length) const {
        return reinterpret_cast<const char*>(
            static_cast<intptr_t>(send(Sci::SCI_GETRANGEPOINTER, position, length)));
    }
    const char* characterPointer() const {
        return static_cast<const char*>(editor->SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    }

    qsizetype byteLength() const { return send(Sci::SCI_GETLENGTH); }
    const Utf16Index& positions() const;
    qsizetype toByte(qsizetype unit) const override { return positions().toByte(unit); }
    qsizetype toUnit(qsizetype byte) const override { return positions().toUnit(byte); }

    // Replaces the selection with UTF-8 text as one undo step; the caret goes after it.
    void replaceSelection(const QByteArray& bytes);

    // SourceBoxEditor::Host
    void beginInput() override { ++batchDepth; }
    void endInput() override {
        if (--batchDepth == 0) flush();
    }
    void selectionMayHaveMoved() override {
        if (batchDepth == 0) checkSelection();
    }
    // Pastes the clipboard's text as it is (Scintilla would rewrite its line ends).
    void pasteExactly(QClipboard::Mode mode) override;
    void keyUp(int keyCode, int shift) override { emit q->KeyUp(keyCode, shift); }

    void onModified(int type, qsizetype position, qsizetype length);
    void flush();
    void queueFlush();
    void checkSelection();
    void queueSelectionCheck();

    void applyLook();
    void configureStyle(int style, QRgb color) const;
    std::string stylesBetween(qsizetype from, qsizetype to) const;
    void markUsedStyles(SourceBoxStyles::Used& used) const;
    // Alternates the uncoloured text of the long lines in [from, to) with its twin style.
    void twinLongLines(qsizetype from, qsizetype to);
    // The same in styles about to be written at `from` (a line that starts before it is taken
    // from there on).
    void twinLongLines(qsizetype from, std::string& cells) const;
    void writeStyles(qsizetype from, std::string& cells);

    SourceBox* q;
    SourceBoxEditor* editor = nullptr;

    QFont font;
    QColor back = Qt::white;
    SourceBoxStyles styles;

    int batchDepth = 0;
    bool changePending = false;
    bool flushQueued = false;
    bool selectionCheckQueued = false;
    qsizetype lastSelStart = 0;
    qsizetype lastSelLength = 0;

    // Scintilla tells of an insertion before it happens; the index learns of it once it has.
    mutable Utf16Index index;
    mutable qsizetype pendingAt = 0;
    mutable qsizetype pendingLength = 0;
    // Where text came in since the last flush (its long lines want their twin style).
    qsizetype insertedFrom = -1;
    qsizetype insertedTo = -1;

    // Bumped by every change of the text; the text is rebuilt once per generation.
    quint64 generation = 0;
    mutable QString textCache;
    mutable quint64 textGeneration = ~quint64(0);
};

SourceBox::Impl::Impl(SourceBox* box)
    : q(box),
      styles([this](int style, QRgb color) { configureStyle(style, color); },
             [this](SourceBoxStyles::Used& used) { markUsedStyles(used); }),
      index([this](qsizetype from, qsizetype length) { return rangePointer(from, length); }) {
    font = QFont(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);

    editor = new SourceBoxEditor(*this, box);
    editor->setUtf8(true);
    send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);  // nothing restyles the text behind our back
    send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
    // The box follows its text through the notices that come before each change (a deletion's
    // bytes can still be read then); no other modification notice is wanted.
    send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    // Wrapping at whitespace only: wrap points do not depend on where colours (or the twin style)
    // change. The position cache remembers the widths of many more short pieces of text.
    send(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WHITESPACE);
    send(Sci::SCI_SETPOSITIONCACHE, 65536);
    send(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
    // With annotations shown Scintilla lays out every inserted line at once (seconds for a big page);
    // hidden, wrapping waits for the screen and for idle time.
    send(Sci::SCI_ANNOTATIONSETVISIBLE, Sci::ANNOTATION_HIDDEN);
    send(Sci::SCI_SETHSCROLLBAR, 0);
    const long margins = send(Sci::SCI_GETMARGINS);
    for (long i = 0; i < margins; ++i) send(Sci::SCI_SETMARGINWIDTHN, i, 0);
    send(Sci::SCI_SETMARGINLEFT, 0, 2);
    send(Sci::SCI_SETMARGINRIGHT, 0, 2);

    configureStyle(Sci::STYLE_DEFAULT, styles.defaultColor());
    send(Sci::SCI_STYLECLEARALL);
    applyLook();
    send(Sci::SCI_EMPTYUNDOBUFFER);
}

const Utf16Index& SourceBox::Impl::positions() const {
    if (pendingLength > 0) {
        const qsizetype length = std::exchange(pendingLength, 0);
        index.inserted(pendingAt, length);
        if (QAccessible::isActive()) {
            QAccessibleTextInsertEvent event(editor, int(index.toUnit(pendingAt)),
                                             QString::fromUtf8(rangePointer(pendingAt, length), length));
            QAccessible::updateAccessibility(&event);
        }
    }
    return index;
}

void SourceBox::Impl::replaceSelection(const QByteArray& bytes) {
    const long from = send(Sci::SCI_GETSELECTIONSTART);
    const long to = send(Sci::SCI_GETSELECTIONEND);
    if (bytes.isEmpty() && from == to) return;
    Batch batch(*this);
    send(Sci::SCI_BEGINUNDOACTION);
    send(Sci::SCI_SETTARGETSTART, from);
    send(Sci::SCI_SETTARGETEND, to);
    editor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    send(Sci::SCI_ENDUNDOACTION);
    send(Sci::SCI_GOTOPOS, from + bytes.size());
}

void SourceBox::Impl::pasteExactly(QClipboard::Mode mode) {
    const QMimeData* source = QApplication::clipboard()->mimeData(mode);
    if (editor->isReadOnly() || !source || !source->hasText()) return;
    replaceSelection(source->text().toUtf8());
}

// ---- events ----

void SourceBox::Impl::onModified(int type, qsizetype position, qsizetype length) {
    positions();  // the insertion before this one has happened by now
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        pendingAt = position;
        pendingLength = length;
        insertedFrom = insertedFrom < 0 ? position : std::min(insertedFrom, position);
        insertedTo = std::max(insertedTo, position + length);
    } else if (type & Sci::SC_MOD_BEFOREDELETE) {
        if (QAccessible::isActive()) {
            QAccessibleTextRemoveEvent event(editor, int(index.toUnit(position)),
                                             QString::fromUtf8(rangePointer(position, length), length));
            QAccessible::updateAccessibility(&event);
        }
        index.removing(position, length);
    } else {
        return;
    }
    ++generation;
    changePending = true;
    // A change outside our own operations and the wrapped input (a timer, a caller using the
    // editor directly) is reported once Scintilla is done with it.
    if (batchDepth == 0) queueFlush();
}

void SourceBox::Impl::flush() {
    if (changePending) {
        changePending = false;
        editor->holdIdleWork(byteLength() > kIdleWrapLimit);
        if (insertedFrom >= 0) twinLongLines(insertedFrom, insertedTo);
        insertedFrom = insertedTo = -1;
        emit q->Change();
    }
    checkSelection();
}

void SourceBox::Impl::queueFlush() {
    if (flushQueued) return;
    flushQueued = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            flushQueued = false;
            if (batchDepth == 0) flush();
        },
        Qt::QueuedConnection);
}

void SourceBox::Impl::checkSelection() {
    const qsizetype start = toUnit(send(Sci::SCI_GETSELECTIONSTART));
    const qsizetype length = toUnit(send(Sci::SCI_GETSELECTIONEND)) - start;
    if (start == lastSelStart && length == lastSelLength) return;
    lastSelStart = start;
    lastSelLength = length;
    if (QAccessible::isActive()) {
        const bool caretFirst = send(Sci::SCI_GETCURRENTPOS) < send(Sci::SCI_GETANCHOR);
        QAccessibleTextCursorEvent event(editor, int(caretFirst ? start : start + length));
        QAccessible::updateAccessibility(&event);
    }
    emit q->SelChange();
}

// Selections that Scintilla moves by itself (auto-scroll while dragging) are caught here.
void SourceBox::Impl::queueSelectionCheck() {
    if (selectionCheckQueued) return;
    selectionCheckQueued = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            selectionCheckQueued = false;
            if (batchDepth == 0) checkSelection();
        },
        Qt::QueuedConnection);
}

// ---- look and colours ----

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

// ---- SourceBox ----

SourceBox::SourceBox(QWidget* parent) : QWidget(parent), impl_(std::make_unique<Impl>(this)) {
    editor_ = impl_->editor;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    setFocusProxy(editor_);

    Impl* impl = impl_.get();
    connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [impl](int position, int type, const char*, int length, int, int, int, int, int, int) {
                impl->onModified(type, position, length);
            });
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [impl](int updated) {
        if (updated & Sci::SC_UPDATE_SELECTION) impl->queueSelectionCheck();
    });
}

SourceBox::~SourceBox() {
    // The editor reports to impl_ while it goes, so it goes first.
    delete editor_;
    editor_ = nullptr;
}

QString SourceBox::Text() const {
    if (impl_->textGeneration != impl_->generation) {
        impl_->textCache = QString::fromUtf8(impl_->characterPointer(), impl_->byteLength());
        impl_->textGeneration = impl_->generation;
    }
    return impl_->textCache;
}

void SourceBox::setText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const qsizetype length = impl_->byteLength();
    if (length == bytes.size() && std::memcmp(impl_->characterPointer(), bytes.constData(), length) == 0)
        return;

    Impl::Batch batch(*impl_);
    // The old text is gone for good: nothing to undo into, and no copy of it in the undo history.
    impl_->send(Sci::SCI_SETUNDOCOLLECTION, 0);
    impl_->send(Sci::SCI_CLEARALL);  // caret to the start
    if (!bytes.isEmpty())
        editor_->SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    impl_->send(Sci::SCI_EMPTYUNDOBUFFER);
    impl_->send(Sci::SCI_SETUNDOCOLLECTION, 1);
    impl_->send(Sci::SCI_SETSAVEPOINT);
    impl_->styles.reset();
}

int SourceBox::TextLength() const { return static_cast<int>(impl_->positions().unitLength()); }

int SourceBox::SelStart() const {
    return static_cast<int>(impl_->toUnit(impl_->send(Sci::SCI_GETSELECTIONSTART)));
}

void SourceBox::setSelStart(int position) { select(position, 0); }

int SourceBox::SelLength() const {
    const qsizetype start = impl_->toUnit(impl_->send(Sci::SCI_GETSELECTIONSTART));
    return static_cast<int>(impl_->toUnit(impl_->send(Sci::SCI_GETSELECTIONEND)) - start);
}

void SourceBox::setSelLength(int length) { select(SelStart(), length); }

void SourceBox::select(int start, int length) {
    const qsizetype total = impl_->positions().unitLength();
    const qsizetype from = std::clamp<qsizetype>(start, 0, total);
    const qsizetype to = std::min<qsizetype>(total, from + std::max(length, 0));
    Impl::Batch batch(*impl_);
    impl_->send(Sci::SCI_SETSEL, impl_->toByte(from), impl_->toByte(to));
}

QString SourceBox::SelText() const {
    const long from = impl_->send(Sci::SCI_GETSELECTIONSTART);
    const long to = impl_->send(Sci::SCI_GETSELECTIONEND);
    if (to <= from) return {};
    return QString::fromUtf8(impl_->rangePointer(from, to - from), to - from);
}

void SourceBox::setSelText(const QString& text) { impl_->replaceSelection(text.toUtf8()); }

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

int SourceBox::Find(const QString& what, int start, int end, int options) {
    const QString text = Text();
    const qsizetype found = findInText(text, what, start, end, options & MatchCase, options & WholeWord);
    if (found < 0) return -1;
    Impl::Batch batch(*impl_);
    impl_->send(Sci::SCI_SETSEL, impl_->toByte(found), impl_->toByte(found + what.size()));
    return static_cast<int>(found);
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

void SourceBox::setFocus() { editor_->setFocus(); }

}  // namespace platform
