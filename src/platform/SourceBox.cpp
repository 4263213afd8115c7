#include "platform/SourceBox.h"

#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "platform/SourceBoxImpl.h"
#include "platform/TextSearch.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

}  // namespace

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
    // No page is wrapped whole in idle time, however small: a hundred KB of short lines costs tens
    // of ms of CPU after every change, and only the lines shown need it (the scroll thumb can
    // shift a little as lines not yet shown are wrapped).
    editor->holdIdleWork(true);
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
    // The text last read from the box is still its text: no need to compare it byte by byte.
    if (impl_->textGeneration == impl_->generation && impl_->textCache == text) return;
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
    // All of it is new and uncoloured: its long lines get their twin without reading any styles.
    impl_->twinNewText();
    impl_->insertedFrom = impl_->insertedTo = -1;
    // Reading the text back gives the same text, unless it held a lone surrogate (which UTF-8
    // cannot hold): no need to build it afresh from the box's bytes.
    if (text.isValidUtf16()) {
        impl_->textCache = text;
        impl_->textGeneration = impl_->generation;
    }
}

void SourceBox::replaceText(const QString& text) {
    const QString old = Text();
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && old[head] == text[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail]) ++tail;
    if (head == old.size() && head == text.size()) return;
    // The rewritten part starts and ends on whole characters.
    if (head > 0 && old[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && old[old.size() - tail].isLowSurrogate()) --tail;
    const QByteArray middle = text.mid(head, text.size() - tail - head).toUtf8();

    Impl::Batch batch(*impl_);
    const qsizetype from = impl_->toByte(head);
    const qsizetype to = impl_->toByte(old.size() - tail);
    impl_->send(Sci::SCI_BEGINUNDOACTION);
    impl_->send(Sci::SCI_SETTARGETRANGE, from, to);
    editor_->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(middle.size()), middle.constData());
    impl_->send(Sci::SCI_ENDUNDOACTION);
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

void SourceBox::showSelection() {
    // Scintilla shows the first position first and then as much of the range as fits: the start
    // stays in view when the whole selection does not fit.
    impl_->send(Sci::SCI_SCROLLRANGE, impl_->send(Sci::SCI_GETSELECTIONSTART),
                impl_->send(Sci::SCI_GETSELECTIONEND));
}

QString SourceBox::SelText() const {
    const long from = impl_->send(Sci::SCI_GETSELECTIONSTART);
    const long to = impl_->send(Sci::SCI_GETSELECTIONEND);
    if (to <= from) return {};
    return QString::fromUtf8(impl_->rangePointer(from, to - from), to - from);
}

void SourceBox::setSelText(const QString& text) { impl_->replaceSelection(text.toUtf8()); }

int SourceBox::Find(const QString& what, int start, int end, int options) {
    const QString text = Text();
    const qsizetype found = findInText(text, what, start, end, options & MatchCase, options & WholeWord);
    if (found < 0) return -1;
    Impl::Batch batch(*impl_);
    impl_->send(Sci::SCI_SETSEL, impl_->toByte(found), impl_->toByte(found + what.size()));
    return static_cast<int>(found);
}

void SourceBox::setFocus() { editor_->setFocus(); }

}  // namespace platform
