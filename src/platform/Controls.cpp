#include "Controls.h"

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

QToolButton* graphicalCheck(QWidget* parent, const QString& text, const QString& toolTip, int left, int top,
                            int width, int height) {
    auto* b = placed(new QToolButton(parent), left, top, width, height);
    b->setText(text);
    b->setToolTip(toolTip);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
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

}  // namespace platform::controls
