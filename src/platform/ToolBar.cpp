/*
 * Builds a fixed, icon-only toolbar whose actions and separators are stored by the caller's index.
 * Enabling, querying and pressing all go by that index, and each trigger emits ButtonClick with
 * it.
 */
#include "platform/ToolBar.h"

namespace platform {

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ToolBar::addButton(int index, const QIcon& icon, const QString& toolTip) {
    QAction* action = addAction(icon, toolTip);
    action->setToolTip(toolTip);
    buttons_[index] = action;
    connect(action, &QAction::triggered, this, [this, index] { emit ButtonClick(index); });
}

void ToolBar::addSeparatorAt(int index) { buttons_[index] = addSeparator(); }

void ToolBar::setButtonEnabled(int index, bool enabled) {
    if (QAction* a = button(index)) a->setEnabled(enabled);
}

bool ToolBar::isButtonEnabled(int index) const {
    QAction* a = button(index);
    return a && a->isEnabled();
}

void ToolBar::click(int index) {
    // An unknown index yields null, so it does nothing, and neither do separators.
    if (QAction* a = button(index); a && a->isEnabled() && !a->isSeparator()) a->trigger();
}

}  // namespace platform
