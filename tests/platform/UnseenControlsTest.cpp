// Controls a window keeps outside its visible area take no keys: Tab and Shift+Tab pass over them
// and their access keys do nothing. The controls in view keep their keys.
#include <QApplication>
#include <QTest>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "support/Fixture.h"

namespace {

namespace controls = platform::controls;

// A window of 3000 x 2000 twips: in view a box, a check box, an option frame and a button; out of
// view (below, and inside a frame that is itself partly in view) a box, a check box and a caption
// that names the box.
class UnseenControlsTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        QWidget* c = form.client();
        seenBox = controls::textBox(c, 120, 120, 1200, 285);
        seenCheck = controls::checkBox(c, "&Apply", 120, 500, 1200, 255);
        frame = controls::frame(c, "Frame", 1500, 100, 1400, 3000);  // runs past the bottom
        seenOption = controls::optionButton(frame, "&In view", 120, 240, 1200, 255);
        unseenOption = controls::optionButton(frame, "&Below", 120, 2500, 1200, 255);
        button = controls::button(c, "OK", 120, 900, 1200, 375);
        unseenBox = controls::textBox(c, 120, 9000, 1200, 285, "kept");
        unseenCheck = controls::checkBox(c, "&Wavy", 120, 9400, 1200, 255);
        caption = controls::label(c, "&Name:", 120, 9800, 600, 255);
        caption->setBuddy(unseenBox);
        form.setClientTwipsSize(3000, 2000);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    static QWidget* focus() { return QApplication::focusWidget(); }

    platform::Form form;
    QLineEdit *seenBox, *unseenBox;
    QCheckBox *seenCheck, *unseenCheck;
    QGroupBox* frame;
    QRadioButton *seenOption, *unseenOption;
    QPushButton* button;
    QLabel* caption;
};

TEST_F(UnseenControlsTest, TabAndShiftTabGoRoundTheControlsInViewOnly) {
    ASSERT_EQ(focus(), seenBox);
    const QList<QWidget*> round = {seenCheck, seenOption, button, seenBox};
    QList<QWidget*> forward, backward;
    for (int i = 0; i < round.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        forward << focus();
    }
    for (int i = 0; i < round.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focus();
    }
    EXPECT_EQ(forward, (QList<QWidget*>{seenCheck, seenOption, button, seenBox}));
    EXPECT_EQ(backward, (QList<QWidget*>{button, seenOption, seenCheck, seenBox}));
    // Passed over only while the keys go round: the controls keep their own way of focus.
    EXPECT_EQ(unseenBox->focusPolicy(), Qt::StrongFocus);
}

TEST_F(UnseenControlsTest, AccessKeysOfControlsOutOfViewDoNothingWhileThoseInViewWork) {
    QTest::keyClicks(seenBox, "ab");
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_B, Qt::Key_N}) {
        QTest::keyClick(focus(), key, Qt::AltModifier);
        EXPECT_FALSE(unseenCheck->isDown() || unseenOption->isDown());
    }
    QTest::keyClicks(focus(), "cd");
    QTest::qWait(200);  // room for a click that should not come
    EXPECT_EQ(focus(), seenBox);
    EXPECT_EQ(seenBox->text(), "abcd");
    EXPECT_FALSE(unseenCheck->isChecked());
    EXPECT_FALSE(unseenOption->isChecked());

    QTest::keyClick(focus(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seenCheck->isChecked(); }));
    EXPECT_EQ(focus(), seenCheck);
}

}  // namespace
