#pragma once

#include <QTabWidget>

namespace platform {

// A tab control whose Click tells the previous tab. Setting the tab from code runs the same Click
// as a user's click on the tab.
class TabControl : public QTabWidget {
    Q_OBJECT
  public:
    explicit TabControl(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int index) { setCurrentIndex(index); }

  signals:
    void Click(int previousTab);

  private:
    int current_ = -1;
};

}  // namespace platform
