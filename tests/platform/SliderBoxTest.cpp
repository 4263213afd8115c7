// A box fed by a slider: every Change of the slider writes its value and unit into the box first,
// then says changed.
#include <QtTest/QTest>
#include <functional>

#include "platform/SliderBox.h"
#include "support/Fixture.h"

namespace {

class SliderBoxTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        window.resize(300, 200);
        set = platform::SliderBox::framed(&window, "Width", 240, 240, "0%", "%", &window);
        QObject::connect(set, &platform::SliderBox::changed, [this] { seen.append(set->box()->text()); });
        window.show();
    }

    QWidget window;
    platform::SliderBox* set = nullptr;
    QStringList seen;  // the box's text at each changed()
};

TEST_F(SliderBoxTest, PlacesABoxOverASliderInItsFrame) {
    ASSERT_NE(set->frame(), nullptr);
    EXPECT_EQ(set->frame()->title(), "Width");
    EXPECT_EQ(set->frame()->geometry(), QRect(16, 16, 49, 49));
    EXPECT_EQ(set->box()->parentWidget(), set->frame());
    EXPECT_EQ(set->box()->geometry(), QRect(8, 16, 33, 19));
    EXPECT_EQ(set->slider()->geometry(), QRect(8, 32, 33, 9));
    EXPECT_EQ(set->box()->text(), "0%");
    EXPECT_EQ(set->slider()->maximum(), 32767);
}

// Each way the slider's value changes writes the box before changed() runs.
TEST_F(SliderBoxTest, EachChangeWritesTheBoxThenSaysChanged) {
    struct Case {
        const char* name;
        std::function<void()> act;
        QString shown;
    };
    const Case cases[] = {
        {"an arrow key", [this] { QTest::keyClick(set->slider(), Qt::Key_Right); }, "1%"},
        {"a track click", [this] { set->slider()->triggerAction(QAbstractSlider::SliderPageStepAdd); }, "2%"},
        {"a value set from code", [this] { set->slider()->setValue(250); }, "250%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        set->slider()->setFocus();
        c.act();
        EXPECT_EQ(set->box()->text(), c.shown);
        EXPECT_EQ(seen, QStringList{c.shown});
    }
}

TEST_F(SliderBoxTest, SettingTheValueItHasOrTypingInTheBoxRunsNothing) {
    set->slider()->setValue(0);
    QTest::keyClicks(set->box(), "5");
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(set->slider()->value(), 0);
    EXPECT_EQ(set->box()->text(), "50%");  // typed at the caret, which stands at the start
}

TEST_F(SliderBoxTest, ABoundBoxWithoutUnitShowsThePlainNumber) {
    QLineEdit box(&window);
    QScrollBar slider(Qt::Horizontal, &window);
    slider.setRange(0, 300);
    platform::SliderBox bound(&box, &slider, QString(), &window);
    bool changed = false;
    QObject::connect(&bound, &platform::SliderBox::changed, [&] { changed = true; });
    slider.setValue(12);
    EXPECT_EQ(box.text(), "12");
    EXPECT_TRUE(changed);
    EXPECT_EQ(bound.frame(), nullptr);
}

}  // namespace
