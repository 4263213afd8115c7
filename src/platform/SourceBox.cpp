#include "platform/SourceBox.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>
#include <bitset>
#include <cstring>
#include <limits>
#include <string>

namespace platform {

namespace {

using Sci = QsciScintillaBase;

constexpr int kUtf16Index = Sci::SC_LINECHARACTERINDEX_UTF16;

// Styles 32 to 39 are Scintilla's own (default, line numbers, ...); style 0 is the default text colour.
constexpr int kFirstPredefinedStyle = Sci::STYLE_DEFAULT;
constexpr int kLastPredefinedStyle = Sci::STYLE_LASTPREDEFINED;
constexpr int kStyleCount = Sci::STYLE_MAX + 1;

// Scintilla colours are 0xBBGGRR.
long sciColor(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }
QColor fromSciColor(long c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

int sequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// UTF-16 code units held by n bytes of UTF-8: every byte that starts a character counts one, and
// a four-byte character counts two.
qsizetype countUnits(const char* p, qsizetype n) {
    qsizetype units = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        units += ((b & 0xC0) != 0x80) + (b >= 0xF0);
    }
    return units;
}

// Walks at most `units` code units forward through n bytes of UTF-8 and returns the bytes passed;
// `walked` gets the units passed. It stops before a character that would overshoot, so a position
// inside a surrogate pair lands on the start of its character.
qsizetype walkUnits(const char* p, qsizetype n, qsizetype units, qsizetype& walked) {
    qsizetype i = 0;
    qsizetype u = 0;
    while (i < n && u < units) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b < 0x80) {
            ++i;
            ++u;
            continue;
        }
        const int length = sequenceLength(b);
        const int width = length == 4 ? 2 : 1;
        if (u + width > units) break;
        i += length;
        u += width;
    }
    walked = u;
    return std::min(i, n);
}

char32_t codePointAt(const QString& s, qsizetype i) {
    if (i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    return s[i].unicode();
}

char32_t codePointBefore(const QString& s, qsizetype i) {
    if (i >= 2 && s[i - 1].isLowSurrogate() && s[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(s[i - 2], s[i - 1]);
    return s[i - 1].unicode();
}

bool isWordCharacter(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

// A whole word: the match does not continue a word on either side.
bool isWholeWord(const QString& text, qsizetype at, qsizetype length) {
    const qsizetype end = at + length;
    if (at > 0 && isWordCharacter(codePointAt(text, at)) && isWordCharacter(codePointBefore(text, at)))
        return false;
    if (end < text.size() && isWordCharacter(codePointBefore(text, end)) &&
        isWordCharacter(codePointAt(text, end)))
        return false;
    return true;
}

// A place where a byte position and a UTF-16 position are known to meet.
struct Mark {
    qsizetype byte = 0;
    qsizetype unit = 0;
};

}  // namespace

struct SourceBox::Impl {
    class Editor;

    // Raises Change and SelChange once, at the end of the outermost operation.
    struct Batch {
        explicit Batch(Impl& impl) : impl(impl) { ++impl.batchDepth; }
        ~Batch() { impl.endBatch(); }
        Impl& impl;
    };

    // Where a document line starts and ends, in bytes and in UTF-16 units (line end included).
    struct Line {
        qsizetype byteStart, byteEnd, unitStart, unitEnd;
        bool ascii() const { return byteEnd - byteStart == unitEnd - unitStart; }
    };

    explicit Impl(SourceBox* box);

    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;
    const char* rangePointer(qsizetype position, qsizetype length) const;
    const char* characterPointer() const;

    qsizetype byteLength() const { return send(Sci::SCI_GETLENGTH); }
    qsizetype unitLength() const;
    Line line(long index) const;
    qsizetype toByte(qsizetype unit) const;
    qsizetype toUnit(qsizetype byte) const;

    // Replaces the selection with UTF-8 text as one undo step; the caret goes after it.
    void replaceSelection(const QByteArray& bytes);
    // Pastes the clipboard's text as it is (Scintilla would rewrite its line ends).
    void pasteExactly(QClipboard::Mode mode);

    void onModified(int modificationType);
    void endBatch();
    void flush();
    void queueFlush();
    void checkSelection();
    void queueSelectionCheck();

    void applyLook();
    void configureStyle(int style, QRgb color) const;
    void resetStyles();
    int styleFor(const QColor& color);
    void recycleStyles();
    std::string stylesBetween(qsizetype from, qsizetype to) const;

    SourceBox* q;
    Editor* editor = nullptr;

    QFont font;
    QColor back = Qt::white;
    QRgb fore = qRgb(0, 0, 0);

    // Colour -> style, and the styles not in use.
    QHash<QRgb, int> styleOfColor;
    std::vector<int> freeStyles;
    // Styles chosen for runs not yet written into the document; recycling must keep them.
    std::bitset<kStyleCount> pinned;

    int batchDepth = 0;
    bool changePending = false;
    bool flushQueued = false;
    bool selectionCheckQueued = false;
    qsizetype lastSelStart = 0;
    qsizetype lastSelLength = 0;

    // Bumped by every change of the text; the caches below are valid for one generation.
    quint64 generation = 0;
    mutable QString textCache;
    mutable quint64 textGeneration = ~quint64(0);
    mutable qsizetype unitsCache = 0;
    mutable quint64 unitsGeneration = ~quint64(0);
    // The last position mapped inside a line with wide characters, so that walking on along a
    // long line does not start again from its beginning.
    mutable Mark anchor;
    mutable long anchorLine = -1;
    mutable quint64 anchorGeneration = ~quint64(0);
};

// The Scintilla widget with its input wrapped: the text and selection changes of one key press,
// click or drop are reported once, after Scintilla has finished with it.
class SourceBox::Impl::Editor : public QsciScintilla {
  public:
    Editor(Impl& box, QWidget* parent) : QsciScintilla(parent), box_(box) {}

    // The context menu's Paste.
    void paste() override { box_.pasteExactly(QClipboard::Clipboard); }

  protected:
    bool event(QEvent* e) override {
        return wrap(e, [&] { return QsciScintilla::event(e); });
    }
    bool viewportEvent(QEvent* e) override {
        return wrap(e, [&] { return QsciScintilla::viewportEvent(e); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QsciScintilla::keyReleaseEvent(e);
        e->accept();
        if (e->isAutoRepeat()) return;
        const Qt::KeyboardModifiers m = e->modifiers();
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                          (m & Qt::AltModifier ? 4 : 0);
        emit box_.q->KeyUp(e->key(), shift);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Paste)) {
            box_.pasteExactly(QClipboard::Clipboard);
            e->accept();
            return;
        }
        QsciScintilla::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
            const QPoint at = e->position().toPoint();
            SendScintilla(Sci::SCI_GOTOPOS, SendScintilla(Sci::SCI_POSITIONFROMPOINT, at.x(), at.y()));
            box_.pasteExactly(QClipboard::Selection);
            return;
        }
        QsciScintilla::mousePressEvent(e);
    }
    // Drops insert exactly what was dragged; a drag inside the box moves the selection.
    void dropEvent(QDropEvent* e) override {
        QDragLeaveEvent leave;
        QsciScintilla::dragLeaveEvent(&leave);  // hides the drop caret
        if (isReadOnly() || !canInsertFromMimeData(e->mimeData())) {
            e->ignore();
            return;
        }
        bool rectangular = false;
        const QByteArray text = fromMimeData(e->mimeData(), rectangular);
        const QPoint at = e->position().toPoint();
        long position = SendScintilla(Sci::SCI_POSITIONFROMPOINT, at.x(), at.y());
        const bool inside = e->source() == this || e->source() == viewport();
        const bool moving = inside && !(e->modifiers() & Qt::ControlModifier);
        const long from = SendScintilla(Sci::SCI_GETSELECTIONSTART);
        const long to = SendScintilla(Sci::SCI_GETSELECTIONEND);
        e->setDropAction(moving ? Qt::MoveAction : Qt::CopyAction);
        e->accept();
        if (moving && position >= from && position <= to) return;  // dropped onto itself
        SendScintilla(Sci::SCI_BEGINUNDOACTION);
        if (moving) {
            SendScintilla(Sci::SCI_DELETERANGE, from, to - from);
            if (position > to) position -= to - from;
        }
        SendScintilla(Sci::SCI_SETTARGETSTART, position);
        SendScintilla(Sci::SCI_SETTARGETEND, position);
        SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.constData());
        SendScintilla(Sci::SCI_SETSEL, position, position + text.size());
        SendScintilla(Sci::SCI_ENDUNDOACTION);
    }

  private:
    template <typename F>
    bool wrap(QEvent* e, F&& base) {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Drop:
            case QEvent::ContextMenu: {
                Batch batch(box_);
                return base();
            }
            case QEvent::MouseMove:
            case QEvent::KeyRelease: {
                const bool handled = base();
                if (box_.batchDepth == 0) box_.checkSelection();
                return handled;
            }
            default:
                return base();
        }
    }

    Impl& box_;
};

SourceBox::Impl::Impl(SourceBox* box) : q(box) {
    font = QFont(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);

    editor = new Editor(*this, box);
    editor->setUtf8(true);
    send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);  // nothing restyles the text behind our back
    send(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
    send(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
    // With annotations shown Scintilla lays out every inserted line at once (seconds for a big page);
    // hidden, wrapping waits for the screen and for idle time.
    send(Sci::SCI_ANNOTATIONSETVISIBLE, Sci::ANNOTATION_HIDDEN);
    send(Sci::SCI_SETHSCROLLBAR, 0);
    const long margins = send(Sci::SCI_GETMARGINS);
    for (long i = 0; i < margins; ++i) send(Sci::SCI_SETMARGINWIDTHN, i, 0);
    send(Sci::SCI_SETMARGINLEFT, 0, 2);
    send(Sci::SCI_SETMARGINRIGHT, 0, 2);

    for (int style = Sci::STYLE_MAX; style >= 1; --style)
        if (style < kFirstPredefinedStyle || style > kLastPredefinedStyle) freeStyles.push_back(style);
    configureStyle(Sci::STYLE_DEFAULT, fore);
    send(Sci::SCI_STYLECLEARALL);
    applyLook();
    send(Sci::SCI_EMPTYUNDOBUFFER);
}

long SourceBox::Impl::send(unsigned int msg, unsigned long wParam, long lParam) const {
    return editor->SendScintilla(msg, wParam, lParam);
}

const char* SourceBox::Impl::rangePointer(qsizetype position, qsizetype length) const {
    return reinterpret_cast<const char*>(
        static_cast<intptr_t>(send(Sci::SCI_GETRANGEPOINTER, position, length)));
}

const char* SourceBox::Impl::characterPointer() const {
    return static_cast<const char*>(editor->SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
}

qsizetype SourceBox::Impl::unitLength() const {
    if (unitsGeneration != generation) {
        unitsCache = send(Sci::SCI_INDEXPOSITIONFROMLINE, send(Sci::SCI_GETLINECOUNT), kUtf16Index);
        unitsGeneration = generation;
    }
    return unitsCache;
}

SourceBox::Impl::Line SourceBox::Impl::line(long index) const {
    return Line{send(Sci::SCI_POSITIONFROMLINE, index), send(Sci::SCI_POSITIONFROMLINE, index + 1),
                send(Sci::SCI_INDEXPOSITIONFROMLINE, index, kUtf16Index),
                send(Sci::SCI_INDEXPOSITIONFROMLINE, index + 1, kUtf16Index)};
}

// Scintilla keeps the UTF-16 start of every line, so a position costs a look-up of its line and,
// only on lines with wide characters, a walk within the line.
qsizetype SourceBox::Impl::toByte(qsizetype unit) const {
    if (unit <= 0) return 0;
    if (unit >= unitLength()) return byteLength();
    const long index = send(Sci::SCI_LINEFROMINDEXPOSITION, unit, kUtf16Index);
    const Line l = line(index);
    if (l.ascii()) return l.byteStart + (unit - l.unitStart);
    Mark from{l.byteStart, l.unitStart};
    if (anchorGeneration == generation && anchorLine == index && anchor.unit > from.unit &&
        anchor.unit <= unit)
        from = anchor;
    qsizetype walked = 0;
    const qsizetype bytes = walkUnits(rangePointer(from.byte, l.byteEnd - from.byte), l.byteEnd - from.byte,
                                      unit - from.unit, walked);
    anchor = Mark{from.byte + bytes, from.unit + walked};
    anchorLine = index;
    anchorGeneration = generation;
    return anchor.byte;
}

qsizetype SourceBox::Impl::toUnit(qsizetype byte) const {
    if (byte <= 0) return 0;
    if (byte >= byteLength()) return unitLength();
    const long index = send(Sci::SCI_LINEFROMPOSITION, byte);
    const Line l = line(index);
    if (l.ascii()) return l.unitStart + (byte - l.byteStart);
    Mark from{l.byteStart, l.unitStart};
    if (anchorGeneration == generation && anchorLine == index && anchor.byte > from.byte &&
        anchor.byte <= byte)
        from = anchor;
    const qsizetype units =
        from.unit + countUnits(rangePointer(from.byte, byte - from.byte), byte - from.byte);
    anchor = Mark{byte, units};
    anchorLine = index;
    anchorGeneration = generation;
    return units;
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

void SourceBox::Impl::onModified(int modificationType) {
    if (!(modificationType & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT))) return;
    ++generation;
    changePending = true;
    // A change outside our own operations and the wrapped input (a timer, a caller using the
    // editor directly) is reported once Scintilla is done with it.
    if (batchDepth == 0) queueFlush();
}

void SourceBox::Impl::endBatch() {
    if (--batchDepth == 0) flush();
}

void SourceBox::Impl::flush() {
    if (changePending) {
        changePending = false;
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
    configureStyle(Sci::STYLE_DEFAULT, fore);
    configureStyle(0, fore);
    for (auto it = styleOfColor.cbegin(); it != styleOfColor.cend(); ++it)
        configureStyle(it.value(), it.key());
    // A caret that stays visible on a dark background.
    send(Sci::SCI_SETCARETFORE, sciColor(qGray(back.rgb()) < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)));
}

void SourceBox::Impl::resetStyles() {
    for (const int style : std::as_const(styleOfColor)) freeStyles.push_back(style);
    styleOfColor.clear();
    std::sort(freeStyles.begin(), freeStyles.end(), std::greater<>());
}

int SourceBox::Impl::styleFor(const QColor& color) {
    const QRgb rgb = (color.isValid() ? color.rgb() : fore) & 0xffffff;
    if (rgb == (fore & 0xffffff)) return 0;
    if (const auto it = styleOfColor.constFind(rgb); it != styleOfColor.cend()) {
        pinned.set(*it);
        return *it;
    }
    if (freeStyles.empty()) recycleStyles();
    if (freeStyles.empty()) {
        // Every style holds a colour that is on screen: take the nearest one.
        int best = 0;
        long bestDistance = std::numeric_limits<long>::max();
        for (auto it = styleOfColor.cbegin(); it != styleOfColor.cend(); ++it) {
            const long dr = qRed(it.key()) - qRed(rgb), dg = qGreen(it.key()) - qGreen(rgb),
                       db = qBlue(it.key()) - qBlue(rgb);
            const long distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = it.value();
            }
        }
        return best;
    }
    const int style = freeStyles.back();
    freeStyles.pop_back();
    styleOfColor.insert(rgb, style);
    configureStyle(style, rgb);
    pinned.set(style);
    return style;
}

// Frees the styles of colours that no character shows any more.
void SourceBox::Impl::recycleStyles() {
    std::bitset<kStyleCount> used = pinned;
    const qsizetype length = byteLength();
    constexpr qsizetype kChunk = 1 << 20;
    for (qsizetype from = 0; from < length; from += kChunk) {
        const std::string styles = stylesBetween(from, std::min(length, from + kChunk));
        for (const char s : styles) used.set(static_cast<unsigned char>(s));
    }
    for (auto it = styleOfColor.begin(); it != styleOfColor.end();) {
        if (used.test(it.value())) {
            ++it;
        } else {
            freeStyles.push_back(it.value());
            it = styleOfColor.erase(it);
        }
    }
    std::sort(freeStyles.begin(), freeStyles.end(), std::greater<>());
}

std::string SourceBox::Impl::stylesBetween(qsizetype from, qsizetype to) const {
    std::string cells(2 * (to - from) + 2, '\0');
    editor->SendScintilla(Sci::SCI_GETSTYLEDTEXT, static_cast<long>(from), static_cast<long>(to),
                          cells.data());
    std::string styles(to - from, '\0');
    for (qsizetype i = 0; i < to - from; ++i) styles[i] = cells[2 * i + 1];
    return styles;
}

// ---- SourceBox ----

SourceBox::SourceBox(QWidget* parent) : QWidget(parent), impl_(std::make_unique<Impl>(this)) {
    editor_ = impl_->editor;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    setFocusProxy(editor_);

    Impl* impl = impl_.get();
    connect(
        editor_, &QsciScintillaBase::SCN_MODIFIED, this,
        [impl](int, int type, const char*, int, int, int, int, int, int, int) { impl->onModified(type); });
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
    impl_->resetStyles();
}

int SourceBox::TextLength() const { return static_cast<int>(impl_->unitLength()); }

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
    const qsizetype total = impl_->unitLength();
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
    const int style = impl_->styleFor(color);
    impl_->pinned.reset();
    impl_->send(Sci::SCI_STARTSTYLING, from, 0);
    impl_->send(Sci::SCI_SETSTYLING, to - from, style);
}

void SourceBox::setTextColors(const std::vector<ColorRange>& ranges) {
    const qsizetype bytes = impl_->byteLength();
    const qsizetype units = impl_->unitLength();
    if (ranges.empty() || bytes == 0) return;

    // Positions are converted walking along the text from one to the next: the runs of a
    // colouring pass come mostly in order, so the walks add up to a few passes over the text.
    const bool narrow = units == bytes;  // every character one byte and one unit
    const char* text = narrow ? nullptr : impl_->characterPointer();
    Mark at;
    auto toByte = [&](qsizetype unit) -> qsizetype {
        if (narrow) return unit;
        constexpr qsizetype kNear = 1 << 16;
        if (unit < at.unit - kNear || unit > at.unit + kNear) {
            const long index = impl_->send(Sci::SCI_LINEFROMINDEXPOSITION, unit, kUtf16Index);
            at = Mark{impl_->send(Sci::SCI_POSITIONFROMLINE, index),
                      impl_->send(Sci::SCI_INDEXPOSITIONFROMLINE, index, kUtf16Index)};
        }
        if (unit >= at.unit) {
            qsizetype walked = 0;
            at.byte += walkUnits(text + at.byte, bytes - at.byte, unit - at.unit, walked);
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
            lastStyle = impl_->styleFor(range.color);
        }
        runs.push_back(Run{byteFrom, byteTo, lastStyle});
        low = std::min(low, byteFrom);
        high = std::max(high, byteTo);
    }
    impl_->pinned.reset();
    if (runs.empty()) return;

    std::string styles = impl_->stylesBetween(low, high);
    for (const Run& run : runs) std::memset(styles.data() + (run.from - low), run.style, run.to - run.from);
    impl_->send(Sci::SCI_STARTSTYLING, low, 0);
    editor_->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(styles.size()), styles.data());
}

void SourceBox::clearTextColors(const QColor& color) {
    impl_->resetStyles();
    const int style = impl_->styleFor(color);
    impl_->pinned.reset();
    const qsizetype length = impl_->byteLength();
    if (length == 0) return;
    impl_->send(Sci::SCI_STARTSTYLING, 0, 0);
    impl_->send(Sci::SCI_SETSTYLING, length, style);
}

QColor SourceBox::textColorAt(int position) const {
    const qsizetype byte = impl_->toByte(std::max(position, 0));
    if (byte >= impl_->byteLength()) return QColor(impl_->fore);
    const int style = static_cast<int>(impl_->send(Sci::SCI_GETSTYLEAT, byte) & 0xff);
    return fromSciColor(impl_->send(Sci::SCI_STYLEGETFORE, style));
}

// Searched in the text itself rather than by Scintilla, whose case folding leaves letters
// outside ASCII alone.
int SourceBox::Find(const QString& what, int start, int end, int options) {
    if (what.isEmpty()) return -1;
    const QString text = Text();
    const qsizetype from = std::max(start, 0);
    const qsizetype to = end < 0 ? text.size() : std::min<qsizetype>(end, text.size());
    const Qt::CaseSensitivity cs = options & MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = from; at < to;) {
        const qsizetype found = text.indexOf(what, at, cs);
        if (found < 0 || found + what.size() > to) return -1;
        if (!(options & WholeWord) || isWholeWord(text, found, what.size())) {
            Impl::Batch batch(*impl_);
            impl_->send(Sci::SCI_SETSEL, impl_->toByte(found), impl_->toByte(found + what.size()));
            return static_cast<int>(found);
        }
        at = found + 1;
    }
    return -1;
}

void SourceBox::setFont(const QFont& font) {
    QFont f = font;
    if (f.pointSizeF() <= 0) f.setPointSizeF(impl_->font.pointSizeF());
    impl_->font = f;
    impl_->applyLook();
}

QFont SourceBox::font() const { return impl_->font; }

void SourceBox::setBackColor(const QColor& color) {
    if (!color.isValid()) return;
    impl_->back = color;
    impl_->applyLook();
}

QColor SourceBox::backColor() const { return impl_->back; }

void SourceBox::setFocus() { editor_->setFocus(); }

}  // namespace platform
