// The event meanings the windows rely on, driven with real mouse and key events.
#include <QTest>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "support/Fixture.h"

namespace {

namespace controls = platform::controls;
namespace events = platform::events;

// Each test builds its controls on a fresh window, and its handlers append to the log in the order
// the events fire, so comparing the whole list checks both the events and their order.
class EventsTest : public testing_support::GavelryTest {
  protected:
    QWidget window;
    QStringList log;
};

TEST_F(EventsTest, ListBoxClickIsBetweenMouseDownAndMouseUpAndTheClickedItemBecomesCurrent) {
    platform::ListBox* list = controls::listBox(&window, 0, 0, 3000, 1500);
    list->AddItem("Thanks");
    list->AddItem("Best regards");
    // At mouse down no item is current yet (ListIndex -1). The expected log shows the clicked row
    // becoming current before Click fires, so Click and MouseUp both see index 1, and button 1 is
    // the left button.
    events::onListMouseDown(list, &window, [&](const platform::MouseArgs& a) {
        log << QString("down %1 %2").arg(a.button).arg(list->ListIndex());
    });
    events::onListClick(list, &window, [&] { log << QString("click %1").arg(list->ListIndex()); });
    events::onListMouseUp(list, &window, [&](const platform::MouseArgs& a) {
        log << QString("up %1 %2").arg(a.button).arg(list->ListIndex());
    });
    window.show();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(log, QStringList({"down 1 -1", "click 1", "up 1 1"}));
    EXPECT_TRUE(list->item(1)->isSelected());

    log.clear();
    list->setListIndex(0);  // from code: Click, but no mouse steps
    EXPECT_EQ(log, QStringList({"click 0"}));
}

TEST_F(EventsTest, MouseUpOfACheckListAndOfAGraphicalButtonComesAfterTheToggle) {
    platform::ListBox* list = controls::listBox(&window, 0, 0, 3000, 1500);
    list->AddItem("Pictures");
    // The item gets a check box, and the click below lands 8 pixels in from its left edge, which
    // turns Unchecked into Checked before MouseUp fires.
    list->item(0)->setFlags(list->item(0)->flags() | Qt::ItemIsUserCheckable);
    list->item(0)->setCheckState(Qt::Unchecked);
    events::onListMouseUp(list, &window, [&](const platform::MouseArgs&) {
        log << QString("list up %1").arg(list->item(0)->checkState() == Qt::Checked);
    });
    auto* button = new QToolButton(&window);
    button->setCheckable(true);
    button->setGeometry(0, 120, 40, 40);
    events::onMouseUp(button, [&](const platform::MouseArgs& a) {
        log << QString("button up %1 %2").arg(a.button).arg(button->isChecked());
    });
    window.show();

    const QRect item = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 8, item.center().y()));
    QTest::mouseClick(button, Qt::LeftButton);
    // Both handlers log 1, meaning the list item and the checkable button are already checked when
    // their MouseUp runs.
    EXPECT_EQ(log, QStringList({"list up 1", "button up 1 1"}));
}

TEST_F(EventsTest, KeyPressMaySwallowAndKeyUpFollowsTheControl) {
    QLineEdit* box = controls::textBox(&window, 0, 0, 1500, 285);
    // Setting the key to 0 swallows it, so the x never reaches the text. KeyUp still fires for it
    // with code 88 while the text is still a.
    events::onKeyPress(box, [](int& key) {
        if (key == 'x') key = 0;
    });
    events::onKeyUp(box, [&](int code, int shift) {
        log << QString("up %1 %2 %3").arg(code).arg(shift).arg(box->text());
    });
    window.show();
    QTest::keyClicks(box, "axb");
    EXPECT_EQ(box->text(), "ab");
    // Key codes are Qt's upper-case key values (65, 88, 66), and the shift state is 0 for plain
    // typing.
    EXPECT_EQ(log, QStringList({"up 65 0 a", "up 88 0 a", "up 66 0 ab"}));
}

// Sliders keep the system's key meanings: right, down, page down and End raise the value; left, up,
// page up and Home lower it (Qt's own scroll bars turn the horizontal arrows round).
TEST_F(EventsTest, SliderKeysMoveThePlainSlidersAsTheColourSliders) {
    QScrollBar* across = controls::hScrollBar(&window, 0, 0, 1500, 255, 0, 100, 50);
    QScrollBar* down = controls::vScrollBar(&window, 1600, 0, 255, 1500, 0, 100, 50);
    window.show();
    const struct {
        Qt::Key key;
        int across, down;
    } cases[] = {
        {Qt::Key_Right, 51, 51},    {Qt::Key_Left, 49, 49},   {Qt::Key_Down, 51, 51},  {Qt::Key_Up, 49, 49},
        {Qt::Key_PageDown, 51, 51}, {Qt::Key_PageUp, 49, 49}, {Qt::Key_End, 100, 100}, {Qt::Key_Home, 0, 0},
    };
    // Both bars are reset to 50 before each key, so every case starts from the same value. The
    // expected 51 and 49 for the page keys show a page step as small as an arrow step on these
    // bars.
    for (const auto& c : cases) {
        for (QScrollBar* bar : {across, down}) {
            bar->setValue(50);
            QTest::keyClick(bar, c.key);
        }
        EXPECT_EQ(across->value(), c.across) << "key " << c.key;
        EXPECT_EQ(down->value(), c.down) << "key " << c.key;
    }
}

TEST_F(EventsTest, ControlsArePlacedInTwips) {
    // Positions are given in twips at 15 per pixel: 150 and 300 become 10 and 20, and 1500 by 375
    // becomes 100 by 25.
    QPushButton* b = controls::button(&window, "OK", 150, 300, 1500, 375);
    EXPECT_EQ(b->geometry(), QRect(10, 20, 100, 25));
    EXPECT_FALSE(b->autoDefault());
    QComboBox* typed = controls::typedCombo(&window, 0, 0, 1500);
    EXPECT_TRUE(typed->isEditable());
    EXPECT_EQ(typed->completer(), nullptr);
    // The last three arguments are the minimum, the maximum and the value, so the bar starts at 7
    // on a range of 0 to 255.
    QScrollBar* bar = controls::hScrollBar(&window, 0, 0, 1500, 255, 0, 255, 7);
    EXPECT_EQ(bar->value(), 7);
    EXPECT_EQ(bar->maximum(), 255);
}

}  // namespace
