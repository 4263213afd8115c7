#include "Controls.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include "Form.h"

namespace platform::controls {

namespace {
template <class W>
W* placed(W* w, int left, int top, int width, int height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return w;
}
}  // namespace

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* b = placed(new QPushButton(caption, parent), left, top, width, height);
    b->setAutoDefault(false);
    return b;
}

QToolButton* pictureButton(QWidget* parent, const QString& iconName, const QString& toolTip, int left,
                           int top, int width, int height) {
    auto* b = placed(new QToolButton(parent), left, top, width, height);
    b->setIcon(QIcon(":/icons/" + iconName + ".png"));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(toolTip);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placed(new QLabel(caption, parent), left, top, width, height);
}

QLineEdit* textBox(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* box = placed(new QLineEdit(text, parent), left, top, width, height);
    box->setCursorPosition(0);
    return box;
}

QTextEdit* multiLineTextBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = placed(new QTextEdit(parent), left, top, width, height);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    return box;
}

QComboBox* typedCombo(QWidget* parent, int left, int top, int width, int height) {
    auto* box = placed(new QComboBox(parent), left, top, width, height);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

QComboBox* listCombo(QWidget* parent, int left, int top, int width, int height) {
    return placed(new QComboBox(parent), left, top, width, height);
}

QGroupBox* frame(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placed(new QGroupBox(caption, parent), left, top, width, height);
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placed(new QCheckBox(caption, parent), left, top, width, height);
}

QRadioButton* optionButton(QWidget* parent, const QString& caption, int left, int top, int width,
                           int height) {
    return placed(new QRadioButton(caption, parent), left, top, width, height);
}

namespace {
QScrollBar* scrollBar(Qt::Orientation o, QWidget* parent, int left, int top, int width, int height, int min,
                      int max, int value) {
    auto* bar = placed(new QScrollBar(o, parent), left, top, width, height);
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

void fitCaption(QWidget* control) {
    control->resize(qMax(control->width(), control->sizeHint().width()), control->height());
}

void placeLabelBefore(QLabel* label, QWidget* control, bool keepRightEdge) {
    constexpr int kGap = 4;
    constexpr int kMinLeft = 2;
    const int textWidth = label->sizeHint().width();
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
    option.rect = QRect(QPoint(0, 0), combo->size());
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The text box inside keeps a small margin on each side and room for the cursor.
    constexpr int kTextBoxRoom = 6;
    const int text = combo->fontMetrics().horizontalAdvance(combo->currentText()) + kTextBoxRoom;
    const int extra = text - field.width();
    if (extra <= 0) return;
    combo->setGeometry(combo->x() - extra, combo->y(), combo->width() + extra, combo->height());
    before->resize(before->width() - extra, before->height());
    combo->lineEdit()->setCursorPosition(0);
}

}  // namespace platform::controls
