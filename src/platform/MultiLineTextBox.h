#pragma once

#include <QTextEdit>

namespace platform {

// The longest stretch without a place to break a line that a multi-line box wraps at word
// boundaries.
inline constexpr qsizetype kLongestWordWrappedRun = 1024;
// From this many characters on, a multi-line box keeps its vertical scroll bar shown.
inline constexpr qsizetype kLargeBoxText = 4096;

// The multi-line text box: a plain text edit whose layout stays in step with the length of its
// text, whatever the text (a whole page pasted or imported as one line):
// - At word boundaries, Qt looks for the end of a stretch without a break at every line it wraps,
//   so a run of a million characters with no blank took minutes to show. While the box holds a
//   longer run than kLongestWordWrappedRun, it wraps anywhere (the long run wraps the same either
//   way).
// - A vertical scroll bar that appears narrows the box and lays the whole text out again (twice):
//   a text that cannot fit the box keeps the bar shown.
// Both are set before the new text is laid out, and dropped once the text no longer needs them.
class MultiLineTextBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    // As setPlainText, with the layout settings for the new text in place before it is laid out.
    void setTextInStep(const QString& text);

  protected:
    // Pasting and dropping.
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void prepareFor(QStringView incoming, qsizetype resultingLength);
    void changed(int from, int added);
    void queueRecheck();
    void recheck();
    void setWrapsAnywhere(bool on);
    void setBarPinned(bool on);

    QTextOption::WrapMode usualWrap_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
    bool wrapsAnywhere_ = false;
    bool barPinned_ = false;
    bool recheckQueued_ = false;
};

// Sets a multi-line box's text: in step with its length when the box is the kit's.
void setMultiLineText(QTextEdit* box, const QString& text);

// Whether the text holds a stretch of more than `limit` characters with no line-break opportunity
// (as Qt's layout finds them).
bool holdsUnbreakableRunLongerThan(QStringView text, qsizetype limit);

}  // namespace platform
