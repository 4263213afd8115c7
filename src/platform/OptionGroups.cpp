#include "platform/OptionGroups.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace platform {

namespace {
const char* const kGroupName = "containerOptionGroup";
}  // namespace

// Qt's own grouping of option buttons takes every option button below their parent, those in the
// frames inside it too: a window's buttons then shared a group with its frames' buttons, so that
// neither set the others free nor kept themselves set. A group of each container's own buttons.
void joinContainerGroup(QAbstractButton* option) {
    QWidget* container = option->parentWidget();
    auto* group = container->findChild<QButtonGroup*>(kGroupName, Qt::FindDirectChildrenOnly);
    if (group == nullptr) {
        group = new QButtonGroup(container);
        group->setObjectName(kGroupName);
    }
    group->addButton(option);
}

void clearGroup(QAbstractButton* option) {
    QButtonGroup* group = option->group();
    Q_ASSERT(group != nullptr);  // every option button comes from the kit
    if (group == nullptr) return;
    // An exclusive group keeps its set button; it lets go of it only while it is not exclusive.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
}

}  // namespace platform
