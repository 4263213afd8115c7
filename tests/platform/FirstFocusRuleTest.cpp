// The rule by which any window opens, on small windows of its own: the control the window names,
// else the first box the user sees and can type in, else the first control the user sees; never a
// slider, and never a control kept below the visible area.
#include <QApplication>
#include <QTest>
#include <functional>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "support/Fixture.h"

namespace {

namespace controls = platform::controls;

class FirstFocusRuleTest : public testing_support::GavelryTest {};

TEST_F(FirstFocusRuleTest, OpensOnTheNamedControlElseTheFirstBoxElseTheFirstControlSeen) {
    struct Row {
        const char* name;
        // Builds the window's controls and says which one should have the focus.
        std::function<QWidget*(platform::Form&)> build;
    };
    const Row rows[] = {
        {"a box below the visible area and a slider come before the only control seen",
         [](platform::Form& f) {
             controls::textBox(f.client(), 120, 9000, 1200, 285, "out of view");
             controls::hScrollBar(f.client(), 120, 120, 1200, 240, 0, 10);
             return controls::button(f.client(), "OK", 120, 600, 1200, 375);
         }},
        {"a button and a read-only box come before the first box to type in",
         [](platform::Form& f) {
             controls::button(f.client(), "OK", 120, 120, 1200, 375);
             controls::textBox(f.client(), 120, 600, 1200, 285, "read only")->setReadOnly(true);
             return controls::textBox(f.client(), 120, 1000, 1200, 285, "100%");
         }},
        {"a named slider is passed over",
         [](platform::Form& f) {
             f.setFirstFocus(controls::hScrollBar(f.client(), 120, 120, 1200, 240, 0, 10));
             return controls::typedCombo(f.client(), 120, 600, 1200);
         }},
        {"a named control out of view is passed over",
         [](platform::Form& f) {
             QLineEdit* box = controls::textBox(f.client(), 120, 120, 1200, 285);
             f.setFirstFocus(controls::checkBox(f.client(), "Hidden", 120, 9000, 1200, 255));
             return box;
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        platform::Form form;
        QWidget* expected = r.build(form);
        form.setClientTwipsSize(3000, 2000);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(QApplication::focusWidget(), expected);
        if (auto* box = qobject_cast<QLineEdit*>(expected)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
}

}  // namespace

namespace {

// Each showing, not only the first: where the user left the keys is forgotten, the box's text is
// selected again; where the window's own code put the focus while it was hidden, it stays.
TEST_F(FirstFocusRuleTest, ShownAgainOpensWhereTheUserStartsUnlessTheWindowPutTheFocusItself) {
    platform::Form form;
    QLineEdit* box = controls::textBox(form.client(), 120, 120, 1200, 285, "#FFFFFF");
    QPushButton* add = controls::button(form.client(), "Add", 120, 600, 1200, 375);
    QPushButton* other = controls::button(form.client(), "Other", 120, 1100, 1200, 375);
    form.setClientTwipsSize(3000, 2000);
    const auto showActive = [&] {
        form.Show();
        return QTest::qWaitForWindowActive(&form);
    };
    ASSERT_TRUE(showActive());
    ASSERT_EQ(QApplication::focusWidget(), box);

    // The user types, then goes on to a button, and the window is hidden.
    QTest::keyClicks(box, "000000");
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), add);
    form.Hide();
    ASSERT_TRUE(showActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }))
        << "the keys are elsewhere";
    EXPECT_EQ(box->selectedText(), "000000");
    QTest::keyClicks(box, "#FF0000");
    EXPECT_EQ(box->text(), "#FF0000");

    form.Hide();
    other->setFocus();
    ASSERT_TRUE(showActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == other; }))
        << "the keys are elsewhere";
}

}  // namespace
