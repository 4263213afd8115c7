#pragma once

#include <QTest>
#include <QWidget>

namespace testing_support {

// Whether the engine's view of a page has come into the window: the engine makes it soon after a
// browser's first page starts to load, not when the browser is made.
inline bool engineViewIn(const QWidget& window) {
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w->inherits("QQuickWidget")) return true;
    return false;
}

// Waits until it has (the engine's first start takes a while); whether it came.
inline bool engineViewComesInto(const QWidget& window) {
    return QTest::qWaitFor([&] { return engineViewIn(window); }, 20000);
}

}  // namespace testing_support
