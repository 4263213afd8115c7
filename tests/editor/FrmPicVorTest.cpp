// The start-up window hands over to the main window after a second.
#include <QElapsedTimer>

#include "editor/FrmPicVor.h"
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using platform::Forms;

namespace {

class FrmPicVorTest : public testing_support::GavelryTest {};

TEST_F(FrmPicVorTest, ShowsTheMainWindowAfterASecondAndGoes) {
    auto& splash = Forms::get<editor::FrmPicVor>();
    splash.Show();
    EXPECT_TRUE(splash.Timer2->isActive());
    EXPECT_EQ(Forms::find<editor::FrmWeb>(), nullptr);

    QElapsedTimer clock;
    clock.start();
    while (Forms::find<editor::FrmWeb>() == nullptr && clock.elapsed() < 10000) processEvents();
    ASSERT_NE(Forms::find<editor::FrmWeb>(), nullptr);
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_TRUE(Forms::find<editor::FrmWeb>()->isVisible());
    processEvents();
    EXPECT_EQ(Forms::find<editor::FrmPicVor>(), nullptr);  // closed once the main window shows
    EXPECT_EQ(Forms::find<editor::FrmWeb>()->caption(), "Untitled - Gavelry 1.0");
}

}  // namespace
