#pragma once

#include <QAccessibleWidget>

namespace platform {

class SourceBoxEditor;

// The source box as screen readers see it: an editable text whose offsets are the box's UTF-16
// positions, each answered through the box's position index (O(log n)), never by counting
// characters from the start of the text.
class SourceBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SourceBoxAccessible(SourceBoxEditor* editor);

    // The widget's own text (name, description) next to the text interface's ranges.
    using QAccessibleWidget::text;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    SourceBoxEditor* editor() const;
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;
    qsizetype toUnit(qsizetype byte) const;
    qsizetype toByte(qsizetype unit) const;
    QString bytesBetween(qsizetype from, qsizetype to) const;
};

// Makes screen readers get SourceBoxAccessible for the box's editor (once per program).
void installSourceBoxAccessibility();

}  // namespace platform
