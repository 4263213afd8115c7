#include "platform/ListBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/Events.h"
#include "platform/FocusFrame.h"
#include "platform/Form.h"

namespace platform {

namespace {

// Lays every row out at one size, so that laying out a long list (at each added row) measures one
// row, not every row's text. The rows share one height; the width is that of the widest row
// measured so far (the view measures one row at each layout, and each painted row is measured),
// so a long row still widens the list's scroll range.
class RowSizes : public QStyledItemDelegate {
  public:
    explicit RowSizes(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {
        QObject::connect(view->model(), &QAbstractItemModel::modelReset, this, [this] { widest_ = 0; });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        widest_ = std::max(widest_, size.width());
        return {widest_, size.height()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int width = QStyledItemDelegate::sizeHint(option, index).width();
        if (width > widest_) {
            widest_ = width;
            if (!relayoutQueued_) {
                relayoutQueued_ = true;
                QMetaObject::invokeMethod(
                    view_,
                    [this] {
                        relayoutQueued_ = false;
                        view_->doItemsLayout();
                    },
                    Qt::QueuedConnection);
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

  private:
    QAbstractItemView* view_;
    mutable int widest_ = 0;
    mutable bool relayoutQueued_ = false;
};

}  // namespace

MouseArgs mouseArgs(const QMouseEvent* event) {
    MouseArgs args;
    switch (event->button()) {
        case Qt::LeftButton:
            args.button = 1;
            break;
        case Qt::RightButton:
            args.button = 2;
            break;
        case Qt::MiddleButton:
            args.button = 4;
            break;
        default:
            break;
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    args.shift =
        (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    args.x = toTwips(event->position().toPoint().x());
    args.y = toTwips(event->position().toPoint().y());
    return args;
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RowSizes(this));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ListBox::reportPick);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::reportPick);
    // The frame round the rows (see paintEvent) comes or goes with a current row.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (now.isValid() != before.isValid()) viewport()->update();
            });
}

int ListBox::ListIndex() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void ListBox::setListIndex(int row) {
    setCurrentRow(row);
    if (row < 0) clearSelection();
}

QString ListBox::List(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->text() : QString();
}

void ListBox::AddItem(const QString& text) { addItem(text); }

void ListBox::RemoveItem(int row) { delete takeItem(row); }

QStringList ListBox::items() const {
    QStringList all;
    for (int i = 0; i < count(); ++i) all << item(i)->text();
    return all;
}

// A press makes its row current before it selects it: the row is reported once it shows selected.
void ListBox::reportPick() {
    const int row = ListIndex();
    const QModelIndex now = row >= 0 ? model()->index(row, 0) : QModelIndex();
    if (picked_ == now) return;
    picked_ = now;
    if (row >= 0) emit rowPicked(row);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // The item view makes the first row current when it gets the focus without a current row; a
    // list box leaves its rows as they are until the user or code picks one.
    if (currentIndex().isValid()) {
        QListWidget::focusInEvent(event);
        return;
    }
    const QSignalBlocker quiet(selectionModel());
    QListWidget::focusInEvent(event);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// The style frames the current row of a list with the focus; a list box that the focus reached
// without one (see focusInEvent) would show nothing, and Down or a typed letter would act unseen.
void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    showFocusFrame(frame);
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (events::takesMouse(this)) emit mouseDown(mouseArgs(event));
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (events::takesMouse(this)) emit mouseUp(mouseArgs(event));
}

}  // namespace platform
