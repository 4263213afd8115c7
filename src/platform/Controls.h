#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include "platform/EnterPresses.h"
#include "platform/GraphicalOption.h"
#include "platform/ListBox.h"

// The control kit: every window places its controls through these, in twips relative to the
// container, so that the controls look and behave alike across the program.
namespace platform {

// A check box whose caption wraps onto further lines when the box is tall enough and the caption
// does not fit on one; a click anywhere on the box toggles it. With the focus, however it came
// there, a focus frame goes round its caption.
class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// An option button that shows the focus however it came there (see FocusFrame.h).
class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A graphical check button (a button that stays pressed while ticked) that shows the focus however
// it came there.
class GraphicalCheck : public QToolButton {
    Q_OBJECT
  public:
    using QToolButton::QToolButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A slider with the system's key meanings: right, down, page down and End raise the value; left,
// up, page up and Home lower it (Qt's scroll bars turn the horizontal arrows round).
class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    using QScrollBar::QScrollBar;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The slider with the focus shows it: the toolkit's style draws no focus on a scroll bar.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform

namespace platform::controls {

// A command button (never a default button: the windows have no default or Escape button).
QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A button showing a picture from the resources (":/icons/<iconName>.png"), with a tool tip.
// Both kinds are pressed by Enter while they have the focus (see pressedByEnter).
QToolButton* pictureButton(QWidget* parent, const QString& iconName, const QString& toolTip, int left,
                           int top, int width = 300, int height = 300);
QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A one-line text box.
QLineEdit* textBox(QWidget* parent, int left, int top, int width, int height, const QString& text = {});
// A multi-line plain text box (the text is plain: no markup is interpreted).
QTextEdit* multiLineTextBox(QWidget* parent, int left, int top, int width, int height);
// A combo box the user can type into; its list holds only what the window puts there. Its current
// entry follows its text (see keepCurrentAtText).
QComboBox* typedCombo(QWidget* parent, int left, int top, int width, int height = 315);
// A drop-down list: a pick from the list only.
QComboBox* listCombo(QWidget* parent, int left, int top, int width, int height = 315);
// An editable combo box whose current entry is the one its text names, however the text came there
// (set from code or typed), so that the arrow keys and the opened list start from what the box
// shows. Making it current runs no Click. For an editable combo box placed without the kit.
void keepCurrentAtText(QComboBox* box);
// Opens the box's list at least as wide as its longest entry, listed now or added later, so that
// long entries (font names) show whole; the box keeps its width. The kit's combo boxes have it.
void fitListToEntries(QComboBox* box);
// A frame: a captioned box that holds other controls (option buttons in it form one group).
QGroupBox* frame(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A graphical check button: a picture or a short styled text that stays pressed while ticked.
QToolButton* graphicalCheck(QWidget* parent, const QString& text, const QString& toolTip, int left, int top,
                            int width = 300, int height = 300);
QCheckBox* checkBox(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// An option button: one of the group of its container (see OptionGroups.h), as the graphical ones.
QRadioButton* optionButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// Scroll bars (sliders): range and starting value.
QScrollBar* hScrollBar(QWidget* parent, int left, int top, int width, int height, int min, int max,
                       int value = 0);
QScrollBar* vScrollBar(QWidget* parent, int left, int top, int width, int height, int min, int max,
                       int value = 0);
// A list box: one selected item, which is also the current one.
ListBox* listBox(QWidget* parent, int left, int top, int width, int height);

// The light grey ground of the windows' text and list boxes (RGB 224, 224, 224).
void setGreyGround(QWidget* box);
template <class W>
W* greyGround(W* box) {
    setGreyGround(box);
    return box;
}

// A caption before a control: when the stand-in font makes it wider than its box, it grows to its
// text towards the left, ending before the control (never past the container's left edge).
void fitCaptionBefore(QWidget* caption, int rightLimit);
void fitCaptionBefore(QWidget* caption, const QWidget* next);

// A caption that must show whole: grows the control to its text's width where the stand-in font is
// wider than the design font.
void fitCaption(QWidget* control);

// A caption between two controls on one row: fitted as fitCaptionBefore, and where that would take
// it into `previous`, it starts after `previous` and the controls in `next` (the box it names and
// what belongs to it) move right as far as it needs.
void fitCaptionBetween(QWidget* caption, const QWidget* previous, std::initializer_list<QWidget*> next);

// A text box that must show `sample` (the widest text it usually holds) whole: where it is too
// narrow, it grows by the difference, half to each side.
void fitTextBox(QLineEdit* box, const QString& sample);

// A frame inside a frame whose caption would sit on the outer frame's top border: it moves down
// below the border and gives up as much height, so that its bottom stays.
void fitInnerFrame(QGroupBox* inner);

// A typed combo whose text may be longer than the box: while the box has no focus, a text that
// does not fit is shown cut with an ellipsis, never in the middle of a letter (the text stays whole).
void elideClosedText(QComboBox* combo);

// A label that names the control after it on the same row: the label ends a few pixels before the
// control. Where the label's text does not fit in front of it, the control moves right by the
// difference; `keepRightEdge` narrows it by as much so that what stands after it stays put.
void placeLabelBefore(QLabel* label, QWidget* control, bool keepRightEdge);
// A typed combo whose text must show whole beside its list arrow: where it is too narrow, it grows to
// the left and the control before it gives up that width.
void fitComboText(QComboBox* combo, QWidget* before);

}  // namespace platform::controls
