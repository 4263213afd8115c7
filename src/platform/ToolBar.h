#pragma once

#include <QMap>
#include <QToolBar>

namespace platform {

// A toolbar addressed by button index (1-based, separators take an index too).
class ToolBar : public QToolBar {
    Q_OBJECT
  public:
    explicit ToolBar(QWidget* parent = nullptr);

    void addButton(int index, const QIcon& icon, const QString& toolTip);
    void addSeparatorAt(int index);

    QAction* button(int index) const { return buttons_.value(index); }
    void setButtonEnabled(int index, bool enabled);
    bool isButtonEnabled(int index) const;
    // Presses the button from code: its click handler runs when it is enabled.
    void click(int index);

  signals:
    void ButtonClick(int index);

  private:
    QMap<int, QAction*> buttons_;
};

}  // namespace platform
