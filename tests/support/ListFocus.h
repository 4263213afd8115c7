#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ListBox.h"

namespace testing_support {

// As the user tabs from a control into a list: the window active, focus on `from`, Tab. The list
// takes the focus with no current row and nothing selected.
inline void tabIntoList(QWidget* from, platform::ListBox* list) {
    QWidget* window = from->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

}  // namespace testing_support
