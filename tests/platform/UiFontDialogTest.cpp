// The program's font dialog: it opens on the font it is given and gives it back unchanged on OK.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTimer>

#include "platform/Ui.h"
#include "support/Fixture.h"

namespace {

class UiFontDialogTest : public testing_support::GavelryTest {
  protected:
    // Runs the dialog and presses OK at once; `seen` tells whether any effect was on offer.
    std::optional<platform::FontChoice> okAtOnce(const platform::FontChoice& initial, bool& effectsShown) {
        effectsShown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFontDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                    if (box->isVisibleTo(dialog)) effectsShown = true;
                dialog->accept();
            }
        });
        platform::QtUi qt;
        return qt.chooseFont(initial);
    }
};

TEST_F(UiFontDialogTest, OkWithoutAChangeGivesTheSameFont) {
    if (!QFontDatabase::families().contains("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
    const platform::FontChoice cases[] = {
        {"DejaVu Sans", 9.75, false, false},
        {"DejaVu Sans", 12, true, false},
        {"DejaVu Sans", 10, false, true},
        {"DejaVu Sans", 14, true, true},
    };
    for (const auto& initial : cases) {
        SCOPED_TRACE(initial.size);
        bool effectsShown = true;
        const auto chosen = okAtOnce(initial, effectsShown);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->name, initial.name);
        EXPECT_DOUBLE_EQ(chosen->size, initial.size);
        EXPECT_EQ(chosen->bold, initial.bold);
        EXPECT_EQ(chosen->italic, initial.italic);
        EXPECT_FALSE(effectsShown);
    }
}

}  // namespace
