#include "platform/TabControl.h"

namespace platform {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = current_;
        current_ = index;
        // The first page added is not a switch.
        if (previous >= 0 && index >= 0 && previous != index) emit Click(previous);
    });
}

}  // namespace platform
