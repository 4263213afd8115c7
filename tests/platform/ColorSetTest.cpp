// The colour set: a swatch and three sliders built in one call, the swatch's stored value beside it.
#include <QtTest/QTest>
#include <functional>

#include "platform/ColorSet.h"
#include "platform/Colors.h"
#include "support/Fixture.h"

namespace {

class ColorSetTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        window.resize(200, 100);
        // The expected pixel geometry is each twip value divided by 15, for example 120 to 8 and
        // 1335 to 89.
        set = new platform::ColorSet(&window, {120, 240, 735, 375, 960, 240, 1335}, &window);
        // refreshCode writes the colour's hex code into the line edit; called here it gives the
        // starting "#000000".
        set->refreshCode(&code);
        QObject::connect(set, &platform::ColorSet::changed, [this] {
            ++changes;
            set->refreshCode(&code);  // a window's refresh runs after the swatch is repainted
        });
        QObject::connect(set, &platform::ColorSet::dragged, [this] { ++drags; });
        window.show();
    }

    QWidget window;
    QLineEdit code;
    platform::ColorSet* set = nullptr;
    int changes = 0;
    int drags = 0;
};

TEST_F(ColorSetTest, BuildsItsControlsAtTheirTwips) {
    // 735 by 375 twips give the swatch's 49 by 25 pixels; the sliders share x 64 and width 89 from
    // 960 and 1335, with tops 8 pixels apart.
    EXPECT_EQ(set->swatch()->geometry(), QRect(8, 16, 49, 25));
    const std::pair<QScrollBar*, int> sliders[] = {{set->red(), 16}, {set->green(), 24}, {set->blue(), 32}};
    for (const auto& [slider, top] : sliders) {
        EXPECT_EQ(slider->geometry(), QRect(64, top, 89, 9));
        EXPECT_EQ(slider->parentWidget(), &window);
        EXPECT_EQ(slider->maximum(), 255);
    }
    EXPECT_EQ(set->color(), QColor(0, 0, 0));
    EXPECT_EQ(code.text(), "#000000");
}

// Each way a colour reaches the set: what the swatch shows, the code the refresh writes, the value
// stored, and which signals ran.
TEST_F(ColorSetTest, EachChangeShowsStoresAndSignals) {
    constexpr ColorValue kButtonFace = -2147483633;
    const QColor face = platform::toQColor(kButtonFace);
    struct Case {
        const char* name;
        std::function<void()> act;
        QColor shown;
        ColorValue stored;
        int changes, drags;
    };
    // The cases run in order on one set, so each starts from the colour the previous one left: the
    // drag keeps red 1 from the first case, stored as 1 | 40 << 8. The stored value holds red in
    // its lowest byte, so (0x12, 0x34, 0x56) is 0x563412; setSliders moves three sliders and
    // signals three changes, while setValue and setColor signal none.
    const Case cases[] = {
        {"a slider's Change", [this] { set->red()->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         QColor(1, 0, 0), 1, 1, 0},
        {"a drag follows the thumb",
         [this] {
             set->green()->setSliderDown(true);
             set->green()->setSliderPosition(40);
         },
         QColor(1, 40, 0), 1 | 40 << 8, 1, 1},
        {"the drag's end is a Change only", [this] { set->green()->setSliderDown(false); }, QColor(1, 40, 0),
         1 | 40 << 8, 1, 0},
        {"three sliders from code", [this] { set->setSliders(QColor(0x12, 0x34, 0x56)); },
         QColor(0x12, 0x34, 0x56), 0x563412, 3, 0},
        {"a stored system colour: the sliders stay", [this] { set->setValue(kButtonFace); }, face,
         kButtonFace, 0, 0},
        {"a plain colour from code", [this] { set->setColor(QColor(9, 8, 7)); }, QColor(9, 8, 7), 0x070809, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counters are reset per case, but the set's colour carries over.
        changes = drags = 0;
        c.act();
        EXPECT_EQ(set->color(), c.shown);
        EXPECT_EQ(set->value(), c.stored);
        EXPECT_EQ(set->hexCode(), c.shown.name().toUpper());
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(drags, c.drags);
        // The line edit is refreshed only by the changed handler, so it is checked only when a
        // change was signalled.
        if (c.changes > 0) {
            EXPECT_EQ(code.text(), c.shown.name().toUpper());
        }
    }
}

TEST_F(ColorSetTest, SwatchPickerSetsTheSlidersAndSaysPicked) {
    int picks = 0;
    QObject::connect(set, &platform::ColorSet::picked, [&] { ++picks; });
    set->enableSwatchPicker();
    // The swatch click must end with the colour given to ui.expectColor; it signals picked once
    // and no drag, and the blue slider and the code follow (30 is 0x1E).
    ui.expectColor(QColor(10, 20, 30));
    QTest::mouseClick(set->swatch(), Qt::LeftButton);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(set->color(), QColor(10, 20, 30));
    EXPECT_EQ(set->blue()->value(), 30);
    EXPECT_EQ(code.text(), "#0A141E");

    set->setSlidersEnabled(false);
    for (QScrollBar* slider : {set->red(), set->green(), set->blue()}) EXPECT_FALSE(slider->isEnabled());
    EXPECT_TRUE(set->swatch()->isEnabled());
    // setEnabled also covers the swatch, which setSlidersEnabled leaves on, and enabling it again
    // turns all four parts back on.
    set->setEnabled(false);  // the swatch too
    EXPECT_FALSE(set->swatch()->isEnabled());
    set->setEnabled(true);
    for (QWidget* part :
         std::initializer_list<QWidget*>{set->swatch(), set->red(), set->green(), set->blue()})
        EXPECT_TRUE(part->isEnabled());
}

}  // namespace
