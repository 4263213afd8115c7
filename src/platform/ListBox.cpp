#include "platform/ListBox.h"

#include <QMouseEvent>

#include "platform/Events.h"
#include "platform/Form.h"

namespace platform {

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

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (events::takesMouse(this)) emit mouseDown(mouseArgs(event));
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (events::takesMouse(this)) emit mouseUp(mouseArgs(event));
}

}  // namespace platform
