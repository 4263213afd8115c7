// The slider trio's swatch picker: a click on the swatch opens the colour dialog.
#include <QtTest/QTest>

#include "platform/ColorSliderTrio.h"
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

}  // namespace
