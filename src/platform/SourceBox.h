#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QsciScintilla;

#include "platform/ColorRange.h"

namespace platform {

// The HTML source box. Its text is exact: CR LF, lone CR and lone LF stay as written, and Enter
// typed by the user inserts CR LF. Every position counts UTF-16 code units of that exact text.
// Change, SelChange and KeyUp are raised only on real changes.
class SourceBox : public QWidget {
    Q_OBJECT
  public:
    enum FindOption { NoOptions = 0, WholeWord = 2, MatchCase = 4 };

    using ColorRange = platform::ColorRange;

    explicit SourceBox(QWidget* parent = nullptr);
    ~SourceBox() override;

    QString Text() const;
    void setText(const QString& text);
    // Replaces the text as one step the user can undo back to the old text (setText leaves no
    // way back). Only the part that differs is rewritten; an equal text changes nothing. The
    // caret is left to the caller.
    void replaceText(const QString& text);
    int TextLength() const;

    // Positions out of range are clamped to the text. A position inside a surrogate pair stands
    // for the start of its character.
    int SelStart() const;
    void setSelStart(int position);  // collapses the selection at the position
    int SelLength() const;
    void setSelLength(int length);  // from SelStart
    void select(int start, int length);
    // Scrolls the selection into view: whole where it fits, else from its start.
    void showSelection();
    QString SelText() const;
    // Replaces the selection (inserts at the caret when nothing is selected); caret after it.
    void setSelText(const QString& text);
    // Colours the selected text.
    void setSelColor(const QColor& color);

    // Colours many runs in one pass, in order: a later run paints over an earlier one; the text
    // outside every run keeps its colour. Neither this nor clearTextColors touches the text.
    void setTextColors(const std::vector<ColorRange>& ranges);
    // Gives the whole text one colour.
    void clearTextColors(const QColor& color);
    // The colour of the character at the position (the default text colour past the end).
    QColor textColorAt(int position) const;

    // Position of the text at or after start (within [start, end) when end >= 0), -1 when absent.
    // Case-insensitive unless MatchCase; WholeWord matches whole words only. Selects what it finds.
    int Find(const QString& what, int start = 0, int end = -1, int options = NoOptions);

    void setFont(const QFont& font);
    QFont font() const;
    void setBackColor(const QColor& color);
    QColor backColor() const;
    void setFocus();

    QsciScintilla* editor() const { return editor_; }

  signals:
    void Change();
    void SelChange();
    // keyCode is the Qt key; shift holds 1 for Shift, 2 for Ctrl and 4 for Alt.
    void KeyUp(int keyCode, int shift);

  private:
    struct Impl;
    QsciScintilla* editor_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
