#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

class QMouseEvent;

namespace platform {

// Where and how the mouse was pressed or released on a control: button 1 left, 2 right, 4 middle;
// shift 1 Shift, 2 Ctrl, 4 Alt; the position in twips within the control.
struct MouseArgs {
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};
MouseArgs mouseArgs(const QMouseEvent* event);

// A list box. Its mouse steps come in the order the windows rely on: MouseDown before the list
// takes the press (so before a Click that the press causes), MouseUp after the list has taken the
// release (so after a check box in the list has toggled). Click is a change of the row the list
// shows selected, by the user or by code (see events::onListClick); the focus alone changes
// nothing. With the focus and no current row to frame, a focus frame goes round its rows.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);

    // The row the list shows selected, -1 when none (a current row that is not selected counts
    // as none); setting it makes that row current and selected.
    int ListIndex() const;
    void setListIndex(int row);
    int ListCount() const { return count(); }
    QString List(int row) const;
    void AddItem(const QString& text);
    void RemoveItem(int row);
    void Clear() { clear(); }
    QStringList items() const;

  signals:
    void mouseDown(const platform::MouseArgs& args);
    void mouseUp(const platform::MouseArgs& args);
    // The list now shows `row` selected, and showed another row or none before.
    void rowPicked(int row);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void reportPick();
    QPersistentModelIndex picked_;
};

}  // namespace platform
