/*
 * Supplies the program's widget subclasses and a kit of factory functions. CheckBox, OptionButton
 * and GraphicalCheck paint through the style after passing their option to showFocusFrame, and
 * ScrollBar remaps keys and draws its own focus mark. Each factory creates a widget under the
 * parent, sets its geometry through placed, then configures it; combo boxes also get a shared
 * narrow proxy style and a widening list. The fit and place helpers run on controls already
 * placed, moving or resizing them, and sometimes their neighbours, so that captions and text show
 * whole.
 */
#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/Events.h"
#include "platform/FocusFrame.h"
#include "platform/Form.h"
#include "platform/MultiLineTextBox.h"
#include "platform/OptionGroups.h"

namespace platform {

// The style draws only the bare box, with no text and no focus state. The caption is drawn here
// with word wrap so it can span lines, and the focus frame is fitted round the caption as drawn.
void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The option is adjusted before any copy is taken, so both the box copy and the focus test
    // below see the result.
    showFocusFrame(option);
    const QString caption = option.text;
    option.text.clear();
    // The style would frame the bare box: the frame goes round the caption as drawn here.
    QStyleOptionButton box = option;
    box.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, box);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // The caption takes the rest of the width past the indicator and the style's spacing, at full
    // height. With the indicator's right edge at 12, spacing 4 and width 100, it starts at 17 and
    // is 83 wide.
    const QRect text(indicator.right() + 1 + spacing, 0, width() - indicator.right() - 1 - spacing, height());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QRect drawn;
    // drawn receives the rectangle the text needs, which can reach past text when the caption
    // overflows. TextShowMnemonic underlines the letter after & rather than showing the ampersand.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     caption, &drawn);
    if (!(option.state & QStyle::State_HasFocus)) return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    // Round the caption where one shows, else round the box (a box whose caption is cut off).
    const QRect captionShown = drawn.intersected(text);
    // Two pixels of slack sideways and one vertically, clipped to the widget so the frame never
    // draws outside it.
    frame.rect = captionShown.isEmpty() ? indicator : captionShown.adjusted(-2, -1, 2, 1).intersected(rect());
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    showFocusFrame(option);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

void GraphicalCheck::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    showFocusFrame(option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

// Only the keys listed below are handled here. Every other key goes to QScrollBar, and returning
// there skips the accept.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    // Accepting stops a handled key from reaching the parent widget.
    event->accept();
}

// The thumb in the selection colour and a frame of it round the bar, as plain as the system's
// blinking thumb: seen on the short colour sliders too.
void ScrollBar::paintEvent(QPaintEvent* event) {
    // The base paints first, so the focus mark lies on top; a slider without focus keeps the base
    // look.
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const QColor mark = palette().color(QPalette::Active, QPalette::Highlight);
    QPainter painter(this);
    // Filled one pixel in from each side, so the thumb's edge stays visible round the fill.
    painter.fillRect(thumb.adjusted(1, 1, -1, -1), mark);
    painter.setPen(mark);
    // With a one-pixel pen, drawRect covers one pixel past the right and bottom edges, so the
    // rectangle shrinks by one to keep the frame inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace platform

namespace platform::controls {

namespace {
// Combo boxes as narrow as the windows lay them out: a slim arrow and a thin frame, so a size box
// of four or five characters still shows its text whole.
class CompactComboStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        if (control == CC_ComboBox) {
            // On an 80×20 box at the origin, the arrow takes x 68 to 79. The edit field is x 2 to
            // 66 and y 2 to 17, leaving one pixel before the arrow.
            constexpr int kArrow = 12;
            const QRect r = option->rect;
            if (sub == SC_ComboBoxArrow) return QRect(r.right() - kArrow + 1, r.top(), kArrow, r.height());
            if (sub == SC_ComboBoxEditField)
                return QRect(r.left() + 2, r.top() + 2, r.width() - kArrow - 3, r.height() - 4);
        }
        // Every other control and sub-control keeps the base style's rectangle.
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
};

QComboBox* compact(QComboBox* box) {
    // Created on first use and never freed; the one instance serves every compact combo box.
    static CompactComboStyle* const style = new CompactComboStyle;  // shared by every combo box
    box->setStyle(style);
    fitListToEntries(box);
    return box;
}

template <class W>
W* placed(W* w, int left, int top, int width, int height) {
    // All four numbers go through tw; the same widget is returned so calls can chain.
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return w;
}
}  // namespace

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* b = placed(new QPushButton(caption, parent), left, top, width, height);
    // Not a default button: Enter in a text box presses nothing.
    b->setAutoDefault(false);
    pressedByEnter(b);
    return b;
}

QToolButton* pictureButton(QWidget* parent, const QString& iconName, const QString& toolTip, int left,
                           int top, int width, int height) {
    auto* b = placed(new QToolButton(parent), left, top, width, height);
    b->setIcon(QIcon(":/icons/" + iconName + ".png"));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(toolTip);
    // TabFocus: Tab reaches the button, but a click does not take the focus.
    b->setFocusPolicy(Qt::TabFocus);
    pressedByEnter(b);
    return b;
}

QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placed(new QLabel(caption, parent), left, top, width, height);
}

QLineEdit* textBox(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* box = placed(new QLineEdit(text, parent), left, top, width, height);
    // The cursor goes to the start, so a long text shows its beginning rather than its end.
    box->setCursorPosition(0);
    return box;
}

QTextEdit* multiLineTextBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = placed(new MultiLineTextBox(parent), left, top, width, height);
    box->setAcceptRichText(false);
    // Tab moves to the next control instead of inserting a tab character.
    box->setTabChangesFocus(true);
    return box;
}

QComboBox* typedCombo(QWidget* parent, int left, int top, int width, int height) {
    auto* box = compact(placed(new QComboBox(parent), left, top, width, height));
    box->setEditable(true);
    // Margins of -1 on both sides give the text one more pixel each way in the narrow edit field.
    box->lineEdit()->setTextMargins(-1, 0, -1, 0);
    // NoInsert keeps Enter from adding the typed text to the list, and the null completer stops
    // completion from the list entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    keepCurrentAtText(box);
    return box;
}

QComboBox* listCombo(QWidget* parent, int left, int top, int width, int height) {
    return compact(placed(new QComboBox(parent), left, top, width, height));
}

void keepCurrentAtText(QComboBox* box) {
    // Both connections use box as their context, so they end when the box is destroyed.
    const auto follow = [box] { events::makeTextCurrent(box); };
    // The text set from code or typed, and entries listed after the text was set.
    QObject::connect(box->lineEdit(), &QLineEdit::textChanged, box, follow);
    // rowsInserted covers a text set before the matching entry was listed.
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, follow);
}

void fitListToEntries(QComboBox* box) {
    // Only the new rows are measured, and the minimum width only ever grows, so removing entries
    // never narrows the list. A widest entry of 150 with a 16-pixel scroll bar and a frame of 1
    // needs 150 + 16 + 2 = 168.
    const auto widen = [box](int first, int last) {
        QAbstractItemView* list = box->view();
        int widest = 0;
        for (int row = first; row <= last; ++row)
            widest = std::max(widest,
                              list->sizeHintForIndex(box->model()->index(row, box->modelColumn())).width());
        const int needed = widest + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
        if (needed > list->minimumWidth()) list->setMinimumWidth(needed);
    };
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box,
                     [widen](const QModelIndex&, int first, int last) { widen(first, last); });
    // Entries already listed are measured once here; the connection only sees later inserts.
    if (box->count() > 0) widen(0, box->count() - 1);
}

QGroupBox* frame(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placed(new QGroupBox(caption, parent), left, top, width, height);
}

QToolButton* graphicalCheck(QWidget* parent, const QString& text, const QString& toolTip, int left, int top,
                            int width, int height) {
    auto* b = placed(new GraphicalCheck(parent), left, top, width, height);
    b->setText(text);
    b->setToolTip(toolTip);
    // Checkable, so the button stays pressed while ticked.
    b->setCheckable(true);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* box = placed(new CheckBox(caption, parent), left, top, width, height);
    // A one-line caption wider than the box (the stand-in font is wider than the design font)
    // grows the box rather than being cut.
    if (box->height() < 2 * box->fontMetrics().lineSpacing()) fitCaption(box);
    return box;
}

QRadioButton* optionButton(QWidget* parent, const QString& caption, int left, int top, int width,
                           int height) {
    auto* option = placed(new OptionButton(caption, parent), left, top, width, height);
    joinContainerGroup(option);
    return option;
}

namespace {
QScrollBar* scrollBar(Qt::Orientation o, QWidget* parent, int left, int top, int width, int height, int min,
                      int max, int value) {
    auto* bar = placed(new ScrollBar(o, parent), left, top, width, height);
    bar->setRange(min, max);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(1);  // windows that page further set their own step
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}
}  // namespace

QScrollBar* hScrollBar(QWidget* parent, int left, int top, int width, int height, int min, int max,
                       int value) {
    return scrollBar(Qt::Horizontal, parent, left, top, width, height, min, max, value);
}

QScrollBar* vScrollBar(QWidget* parent, int left, int top, int width, int height, int min, int max,
                       int value) {
    return scrollBar(Qt::Vertical, parent, left, top, width, height, min, max, value);
}

ListBox* listBox(QWidget* parent, int left, int top, int width, int height) {
    auto* list = placed(new ListBox(parent), left, top, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void setGreyGround(QWidget* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    box->setPalette(p);
}

void fitCaptionBefore(QWidget* caption, int rightLimit) {
    const int needed = caption->sizeHint().width();
    // A caption that fits its box may still end right against the next control.
    if (needed <= caption->width() && caption->x() + needed <= rightLimit) return;
    // The new right edge is the text's end, clamped to rightLimit but never below needed, so the
    // left edge stays at 0 or more. With x 10, needed 60 and limit 50: min(70, 50) = 50, max(50,
    // 60) = 60, giving left 0 and width 60, ten pixels past the limit.
    const int right = std::max(std::min(caption->x() + needed, rightLimit), needed);
    caption->setGeometry(right - needed, caption->y(), needed, caption->height());
}

// Leaves a three-pixel gap before the next control.
void fitCaptionBefore(QWidget* caption, const QWidget* next) { fitCaptionBefore(caption, next->x() - 3); }

void fitCaption(QWidget* control) {
    // Only ever widens; a caption narrower than its box keeps the box's width.
    control->resize(qMax(control->width(), control->sizeHint().width()), control->height());
}

void fitCaptionBetween(QWidget* caption, const QWidget* previous, std::initializer_list<QWidget*> next) {
    constexpr int kGap = 3;
    // next must not be empty: its first control sets the limit.
    fitCaptionBefore(caption, *next.begin());
    // With previous ending at 100 and the caption at 98, the shift is 100 + 1 + 3 - 98 = 6, and
    // the caption and every control in next move right by 6.
    const int shift = previous->geometry().right() + 1 + kGap - caption->x();
    if (shift <= 0) return;
    caption->move(caption->x() + shift, caption->y());
    for (QWidget* w : next) w->move(w->x() + shift, w->y());
}

void fitTextBox(QLineEdit* box, const QString& sample) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    // The frame width counts only when the box has a frame, as the style's contents rectangle
    // expects.
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect field = box->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                            .marginsRemoved(box->textMargins());
    // The text keeps a margin of two on each side, a pixel and the cursor.
    constexpr int kTextBoxRoom = 6;
    // A 50-pixel sample with room 6 in a 50-pixel field gives extra 6, so the box grows by 6 and
    // moves 3 to the left.
    const int extra = box->fontMetrics().horizontalAdvance(sample) + kTextBoxRoom - field.width();
    if (extra <= 0) return;
    // Integer halving: with an odd extra, the spare pixel goes to the right side.
    box->setGeometry(box->x() - extra / 2, box->y(), box->width() + extra, box->height());
}

void fitInnerFrame(QGroupBox* inner) {
    const QWidget* outer = inner->parentWidget();
    // The outer frame's contents rectangle starts below its caption and border. The inner frame
    // moves down to it and loses as much height, so its bottom stays put.
    const int shift = outer->contentsRect().top() - inner->y();
    if (shift <= 0) return;
    inner->setGeometry(inner->x(), inner->y() + shift, inner->width(), inner->height() - shift);
}

namespace {
class ClosedTextElider : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only elideClosedText installs this filter, and only on a QLineEdit, so the cast matches.
        auto* edit = static_cast<QLineEdit*>(watched);
        // Returning false lets the line edit paint itself, both while it has the focus and, below,
        // when the text fits.
        if (event->type() != QEvent::Paint || edit->hasFocus()) return false;
        // Where the line edit writes its text: inside its margins, two pixels in.
        const QRect field = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
        const QFontMetrics metrics = edit->fontMetrics();
        // The text plus two pixels must fit the field for the normal paint to run.
        if (metrics.horizontalAdvance(edit->text()) + 2 <= field.width()) return false;
        QPainter painter(edit);
        // The whole edit is filled with Base first; returning true below means the line edit does
        // not paint this event itself.
        painter.fillRect(edit->rect(), edit->palette().brush(QPalette::Base));
        painter.setPen(
            edit->palette().color(edit->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(edit->text(), Qt::ElideRight, field.width()));
        return true;
    }
};
}  // namespace

void elideClosedText(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    // The filter is parented to the edit, so it is deleted along with it.
    edit->installEventFilter(new ClosedTextElider(edit));
}

void placeLabelBefore(QLabel* label, QWidget* control, bool keepRightEdge) {
    constexpr int kGap = 4;
    constexpr int kMinLeft = 2;
    const int textWidth = label->sizeHint().width();
    // With the control at x 50, gap 4 and a text 60 wide, left is -14. The control then shifts 16
    // to x 66, narrowing by 16 when keepRightEdge is set, and the label starts at 2.
    int left = control->x() - kGap - textWidth;
    if (left < kMinLeft) {
        const int shift = kMinLeft - left;
        const int width = keepRightEdge ? control->width() - shift : control->width();
        control->setGeometry(control->x() + shift, control->y(), width, control->height());
        left = kMinLeft;
    }
    label->setGeometry(left, label->y(), textWidth, label->height());
}

void fitComboText(QComboBox* combo, QWidget* before) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // A rectangle at the origin with the combo's own size, so the field width matches its current
    // geometry.
    option.rect = QRect(QPoint(0, 0), combo->size());
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The text box inside keeps a small margin on each side and room for the cursor.
    constexpr int kTextBoxRoom = 6;
    const int text = combo->fontMetrics().horizontalAdvance(combo->currentText()) + kTextBoxRoom;
    const int extra = text - field.width();
    if (extra <= 0) return;
    // The combo grows to the left and keeps its right edge; before shrinks by as much so the two
    // do not overlap. The cursor goes to 0 so the text shows from its start.
    combo->setGeometry(combo->x() - extra, combo->y(), combo->width() + extra, combo->height());
    before->resize(before->width() - extra, before->height());
    combo->lineEdit()->setCursorPosition(0);
}

}  // namespace platform::controls
