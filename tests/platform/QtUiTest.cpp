// The program's own dialogs (not the scripted ones of the tests): how they open and what OK gives.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/Ui.h"
#include "support/Fixture.h"

namespace {

class QtUiTest : public testing_support::GavelryTest {
  protected:
    // Looks at the dialog of kind D once it shows, then presses its OK.
    template <class D>
    static void whenShown(std::function<void(D&)> look) {
        QTimer::singleShot(0, [look] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<D*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                look(*dialog);
                dialog->accept();
            }
        });
    }
    platform::QtUi qt;
};

TEST_F(QtUiTest, FontDialogOkWithoutAChangeGivesTheSameFont) {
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
        whenShown<QFontDialog>([&](QFontDialog& dialog) {
            effectsShown = false;
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                if (box->isVisibleTo(&dialog)) effectsShown = true;
        });
        const auto chosen = qt.chooseFont(initial);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->name, initial.name);
        EXPECT_DOUBLE_EQ(chosen->size, initial.size);
        EXPECT_EQ(chosen->bold, initial.bold);
        EXPECT_EQ(chosen->italic, initial.italic);
        EXPECT_FALSE(effectsShown) << "underline and strikeout are on offer";
    }
}

TEST_F(QtUiTest, MessageBoxIsWideEnoughForItsTitle) {
    const QString title = "Error: No items selected.";
    int width = 0;
    int needed = 0;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        QFont bold = box.font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(title) + platform::kTitleBarRoom;
    });
    EXPECT_EQ(qt.msgBox("No items selected.", platform::mb::OKOnly | platform::mb::Critical, title),
              platform::mb::OK);
    EXPECT_GE(width, needed);
}

}  // namespace
