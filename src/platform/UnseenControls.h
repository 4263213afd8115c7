#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <Qt>

class QWidget;

// Windows keep working controls outside their visible area: code sets, reads and presses them, but
// the user never sees them, so they never take the keyboard: not when the window opens, not by Tab
// or Shift+Tab, not by their access key (which then does nothing).
namespace platform {

// Inside its window's visible area, not only shown: a control kept outside it is never seen.
bool seenInWindow(const QWidget* control);

// While it lives, the window's unseen controls are out of the keyboard's round, so that Tab and
// Shift+Tab pass over them; they take their own way of focus back at the end.
class UnseenOutOfRound {
  public:
    explicit UnseenOutOfRound(QWidget* window);
    ~UnseenOutOfRound();
    UnseenOutOfRound(const UnseenOutOfRound&) = delete;
    UnseenOutOfRound& operator=(const UnseenOutOfRound&) = delete;

  private:
    QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>> setAside_;
};

// The access key of an unseen control (or of a caption that names one) does nothing. Installed
// once for the whole program by the first window.
void installUnseenAccessKeysRule();

}  // namespace platform
