// The two-colour window on its own: it hands its colours to whoever opened it, and tells it when
// it closes.
#include <QTest>

#include "elements/FrmAutoColor.h"
#include "platform/Forms.h"
#include "support/WindowTest.h"

using elements::FrmAutoColor;
using elements::TwoColors;
using platform::Forms;

namespace {

class FrmAutoColorTest : public testing_support::WindowTest<FrmAutoColor> {
  protected:
    // Opens the window for a caller that notes what it is told.
    FrmAutoColor& openFor() {
        FrmAutoColor& w = Forms::get<FrmAutoColor>();
        w.showFor([this](const TwoColors& colors) { accepted.push_back(colors); }, [this] { ++closings; });
        return w;
    }
    std::vector<TwoColors> accepted;
    int closings = 0;
};

TEST_F(FrmAutoColorTest, OkHandsBackBothColoursAndKeepsThem) {
    FrmAutoColor& w = openFor();
    EXPECT_TRUE(w.isVisible());
    w.RedA->setValue(0xAA);
    w.BlueH->setValue(0x11);
    EXPECT_TRUE(accepted.empty());  // the sliders only repaint their swatch
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].first, QColor(0xAA, 0, 0));
    EXPECT_EQ(accepted[0].second, QColor(0, 0, 0x11));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(closed());
    EXPECT_EQ(closings, 0);

    // Shown again with the colours kept; colours set from outside move the sliders too.
    FrmAutoColor& again = openFor();
    EXPECT_EQ(again.RedA->value(), 0xAA);
    again.setColors({QColor(1, 2, 3), QColor(4, 5, 6)});
    EXPECT_EQ(again.GreenA->value(), 2);
    EXPECT_EQ(again.BlueH->value(), 6);
    QTest::mouseClick(again.Command1, Qt::LeftButton);
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[1].second, QColor(4, 5, 6));
}

TEST_F(FrmAutoColorTest, CancelAndTheCloseBoxTellTheCaller) {
    QTest::mouseClick(openFor().Command2, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_EQ(closings, 1);
    openFor().close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(accepted.empty());

    // Prepared and never opened for anyone: OK only hides it.
    FrmAutoColor& prepared = Forms::get<FrmAutoColor>();
    prepared.Show();
    QTest::mouseClick(prepared.Command1, Qt::LeftButton);
    EXPECT_FALSE(prepared.isVisible());
    prepared.Unload();
    EXPECT_TRUE(closed());
    EXPECT_EQ(closings, 2);
}

}  // namespace
