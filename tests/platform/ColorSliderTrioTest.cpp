// The slider trio's swatch picker: a click on the swatch opens the colour dialog.
#include <QtTest/QTest>
#include <functional>

#include "platform/ColorSliderTrio.h"
#include "platform/Colors.h"
#include "support/Fixture.h"

namespace {

class ColorSliderTrioTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        window.resize(200, 100);
        swatch = platform::createSwatch(&window);
        swatch->setGeometry(0, 0, 33, 25);
        trio = new platform::ColorSliderTrio(platform::createColorSlider(&window),
                                             platform::createColorSlider(&window),
                                             platform::createColorSlider(&window), swatch, &window);
        QObject::connect(trio, &platform::ColorSliderTrio::changed, [this] {
            // The dialog's refresh runs after the swatch is repainted.
            seen.push_back(platform::swatchColor(swatch));
        });
        window.show();
    }

    QWidget window;
    QLabel* swatch = nullptr;
    platform::ColorSliderTrio* trio = nullptr;
    std::vector<QColor> seen;
};

TEST_F(ColorSliderTrioTest, SwatchClickSetsSwatchAndSliders) {
    trio->enableSwatchPicker();
    ui.expectColor(QColor(10, 20, 30));
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(platform::swatchColor(swatch), QColor(10, 20, 30));
    EXPECT_EQ(trio->red()->value(), 10);
    EXPECT_EQ(trio->green()->value(), 20);
    EXPECT_EQ(trio->blue()->value(), 30);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), QColor(10, 20, 30));

    // Cancelled: nothing changes.
    seen.clear();
    ui.expectColor(std::nullopt);
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(platform::swatchColor(swatch), QColor(10, 20, 30));
    EXPECT_TRUE(seen.empty());
}

TEST_F(ColorSliderTrioTest, WithoutThePickerAClickOpensNothing) {
    QTest::mouseClick(swatch, Qt::LeftButton);  // an unexpected dialog would fail the test
    EXPECT_EQ(platform::swatchColor(swatch), QColor(0, 0, 0));
    trio->setSliders(QColor(1, 2, 3));
    EXPECT_EQ(platform::swatchColor(swatch), QColor(1, 2, 3));
    EXPECT_EQ(seen.size(), 3u);  // one Change a slider
}

}  // namespace

namespace {

TEST_F(ColorSliderTrioTest, DraggingFollowsTheThumbAndOnlyADragSaysDragged) {
    int drags = 0;
    QObject::connect(trio, &platform::ColorSliderTrio::dragged, [&] { ++drags; });
    trio->red()->setValue(10);  // a Change from code
    EXPECT_EQ(drags, 0);
    trio->red()->setSliderDown(true);
    trio->red()->setSliderPosition(40);  // the thumb moves: a Scroll, the value not yet
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(platform::swatchColor(swatch), QColor(40, 0, 0));
    trio->red()->setSliderDown(false);  // the drag ends: the Change
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(trio->red()->value(), 40);
    EXPECT_EQ(seen.back(), QColor(40, 0, 0));
}

// A swatch keeps the stored value it was given (a system colour shows as the desktop's colour) until
// a plain colour replaces it: by a slider, by the colour dialog, by code.
TEST_F(ColorSliderTrioTest, SwatchKeepsItsStoredValueUntilAPlainColourReplacesIt) {
    constexpr ColorValue kButtonFace = -2147483633;
    const QColor face = platform::toQColor(kButtonFace);
    trio->enableSwatchPicker();
    const std::pair<const char*, std::function<void()>> plainings[] = {
        {"slider", [this] { trio->red()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"colour dialog, the same colour",
         [this, face] {
             ui.expectColor(face);
             QTest::mouseClick(swatch, Qt::LeftButton);
         }},
        {"code", [this, face] { platform::setSwatchColor(swatch, face); }},
    };
    for (const auto& [name, plain] : plainings) {
        SCOPED_TRACE(name);
        platform::setSwatchValue(swatch, kButtonFace);
        EXPECT_EQ(platform::swatchValue(swatch), kButtonFace);
        EXPECT_EQ(platform::swatchColor(swatch), face);
        EXPECT_EQ(platform::swatchHexCode(swatch), face.name().toUpper());
        plain();
        EXPECT_EQ(platform::swatchValue(swatch), platform::toColorValue(platform::swatchColor(swatch)));
    }
    platform::setSwatchValue(swatch, 65280);
    EXPECT_EQ(platform::swatchColor(swatch), QColor(0, 255, 0));
    EXPECT_EQ(platform::swatchValue(swatch), 65280);
}

}  // namespace
