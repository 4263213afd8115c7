/*
 * Presents the source box's editor to Qt accessibility as an editable, multi-line text. Every
 * offset the text interface receives is turned into a Scintilla byte position with the host's
 * toByte, the question is sent to the engine as a Scintilla message, and each byte position that
 * comes back is turned into a UTF-16 offset with toUnit. Text ranges are read as UTF-8 straight
 * from the engine's buffer. A factory, registered once, builds this interface for the editor
 * class. At most one selection is ever reported: index 0, and only while it is non-empty.
 */
#include "platform/SourceBoxAccessible.h"

#include <algorithm>

#include "platform/SourceBoxEditor.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Qt calls this with the class name of each object it needs an interface for; anything that is not
// the editor gets null, so Qt's default interfaces and other factories answer for it.
QAccessibleInterface* sourceBoxFactory(const QString& className, QObject* object) {
    if (object && object->isWidgetType() &&
        className == QLatin1String(SourceBoxEditor::staticMetaObject.className()))
        return new SourceBoxAccessible(static_cast<SourceBoxEditor*>(object));
    return nullptr;
}

}  // namespace

void installSourceBoxAccessibility() {
    // A function-local static is initialised once, so the factory is installed a single time
    // however many editors call this from their constructors.
    static const bool installed = [] {
        QAccessible::installFactory(&sourceBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

SourceBoxAccessible::SourceBoxAccessible(SourceBoxEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

SourceBoxEditor* SourceBoxAccessible::editor() const { return static_cast<SourceBoxEditor*>(widget()); }

long SourceBoxAccessible::send(unsigned int msg, unsigned long wParam, long lParam) const {
    return editor()->SendScintilla(msg, wParam, lParam);
}

qsizetype SourceBoxAccessible::toUnit(qsizetype byte) const { return editor()->host().toUnit(byte); }

qsizetype SourceBoxAccessible::toByte(qsizetype unit) const { return editor()->host().toByte(unit); }

// A reversed or empty range returns an empty string without asking the engine. Otherwise
// SCI_GETRANGEPOINTER gives a pointer to the bytes of the range in the engine's buffer, and
// exactly to - from of them are decoded as UTF-8.
QString SourceBoxAccessible::bytesBetween(qsizetype from, qsizetype to) const {
    if (to <= from) return {};
    const auto* p =
        reinterpret_cast<const char*>(static_cast<intptr_t>(send(Sci::SCI_GETRANGEPOINTER, from, to - from)));
    return QString::fromUtf8(p, to - from);
}

void* SourceBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt reaches the text methods only through this cast, so answering TextInterface with this
    // object's text side is what makes them visible.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State SourceBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.editable = !editor()->isReadOnly();
    state.readOnly = editor()->isReadOnly();
    return state;
}

void SourceBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const long from = send(Sci::SCI_GETSELECTIONSTART);
    const long to = send(Sci::SCI_GETSELECTIONEND);
    // Scintilla keeps start <= end. An empty selection counts as no selection and is reported as
    // 0, 0, which matches selectionCount returning 0.
    if (selectionIndex != 0 || from == to) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = int(toUnit(from));
    *endOffset = int(toUnit(to));
}

int SourceBoxAccessible::selectionCount() const {
    return send(Sci::SCI_GETSELECTIONSTART) == send(Sci::SCI_GETSELECTIONEND) ? 0 : 1;
}

void SourceBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void SourceBoxAccessible::removeSelection(int selectionIndex) {
    // Collapsing onto the current position keeps the caret where it is and drops only the anchor.
    if (selectionIndex == 0) send(Sci::SCI_SETEMPTYSELECTION, send(Sci::SCI_GETCURRENTPOS));
}

void SourceBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) send(Sci::SCI_SETSEL, toByte(startOffset), toByte(endOffset));
}

int SourceBoxAccessible::cursorPosition() const { return int(toUnit(send(Sci::SCI_GETCURRENTPOS))); }

void SourceBoxAccessible::setCursorPosition(int position) { send(Sci::SCI_GOTOPOS, toByte(position)); }

QString SourceBoxAccessible::text(int startOffset, int endOffset) const {
    return bytesBetween(toByte(startOffset), toByte(endOffset));
}

QString SourceBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    const long length = send(Sci::SCI_GETLENGTH);
    const long at = toByte(offset < 0 ? characterCount() : offset);
    long from = 0, to = length;
    switch (boundaryType) {
        case QAccessible::CharBoundary:
            from = at;
            to = send(Sci::SCI_POSITIONAFTER, at);
            break;
        case QAccessible::WordBoundary:
            from = send(Sci::SCI_WORDSTARTPOSITION, at, 1);
            to = send(Sci::SCI_WORDENDPOSITION, at, 1);
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            const long line = send(Sci::SCI_LINEFROMPOSITION, at);
            from = send(Sci::SCI_POSITIONFROMLINE, line);
            to = std::min(length, long(send(Sci::SCI_POSITIONFROMLINE, line + 1)));
            // When the next line's start comes back below from (a -1 past the last line), the line
            // runs to the end of the text.
            if (to < from) to = length;
            break;
        }
        case QAccessible::NoBoundary:
            break;
        default:
            // Boundaries not handled here, such as sentences, fall back to Qt's generic
            // implementation, which works through text().
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    *startOffset = int(toUnit(from));
    *endOffset = int(toUnit(to));
    return bytesBetween(from, to);
}

int SourceBoxAccessible::characterCount() const { return int(toUnit(send(Sci::SCI_GETLENGTH))); }

// The rectangle starts at the character's point in the viewport and is as wide as the distance to
// the next character's point. At the end of the text POSITIONAFTER does not move, the width comes
// out as 0, and it is raised to 1 so the caret still has a box. The height is the height of the
// line.
QRect SourceBoxAccessible::characterRect(int offset) const {
    const long at = toByte(offset);
    const int x = int(send(Sci::SCI_POINTXFROMPOSITION, 0, at));
    const int y = int(send(Sci::SCI_POINTYFROMPOSITION, 0, at));
    const long next = send(Sci::SCI_POSITIONAFTER, at);
    const int width = next > at ? int(send(Sci::SCI_POINTXFROMPOSITION, 0, next)) - x : 0;
    const int height = int(send(Sci::SCI_TEXTHEIGHT, send(Sci::SCI_LINEFROMPOSITION, at)));
    return QRect(editor()->viewport()->mapToGlobal(QPoint(x, y)), QSize(std::max(width, 1), height));
}

int SourceBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint p = editor()->viewport()->mapFromGlobal(point);
    const long at = send(Sci::SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y());
    // POSITIONFROMPOINTCLOSE gives -1 when the point is not close to any text, and that -1 is
    // passed on unchanged.
    return at < 0 ? -1 : int(toUnit(at));
}

void SourceBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // SCI_SCROLLRANGE takes the secondary position first and the primary second. The start is
    // passed as primary, so it stays in view when the whole range does not fit.
    send(Sci::SCI_SCROLLRANGE, toByte(endIndex), toByte(startIndex));
}

QString SourceBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

}  // namespace platform
