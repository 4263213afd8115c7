// The main window on an X display under a window manager, with the program's browsers and dialogs:
// what the window manager holds for it and for the dialogs asked from it.
#include <Qsci/qsciscintilla.h>

#include <QDebug>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "editor/FrmWeb.h"
#include "support/EngineView.h"
#include "support/ProgramOnX.h"
#include "support/XDisplay.h"

using editor::FrmWeb;
using testing_support::chooseFromMenu;
using testing_support::engineViewComesInto;
using testing_support::engineViewIn;
namespace x11 = testing_support::x11;

namespace {

class FrmWebOnDisplayTest : public testing_support::ProgramOnXTest {
  protected:
    // The main window on the screen.
    static FrmWeb& shownWeb() {
        FrmWeb& w = web();
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));
        return w;
    }
};

// How the seller first brings the engine in: a page shown in Preview, straight away or after New,
// whose empty page the hidden browsers keep without the engine until the Preview.
struct FirstEngineUse {
    const char* name;
    void (*choose)(FrmWeb&);
};
void PrintTo(const FirstEngineUse& use, std::ostream* os) { *os << use.name; }

class MainWindowAtTheEnginesFirstUse : public FrmWebOnDisplayTest,
                                       public ::testing::WithParamInterface<FirstEngineUse> {};

TEST_P(MainWindowAtTheEnginesFirstUse, KeepsItsMaximisedStateAndItsPlace) {
    FrmWeb& w = shownWeb();
    w.setWindowState(Qt::WindowMaximized);  // as the title bar's button asks the window manager
    const QRect screen = w.screen()->availableGeometry();
    ASSERT_TRUE(x11::eventually([&] {
        const QRect shown = x11::placeOnDisplay(w);
        return x11::maximisedOnDisplay(w) && w.isMaximized() && shown.width() == screen.width() &&
               shown.left() == screen.left();
    }));
    const QRect place = x11::placeOnDisplay(w);
    ASSERT_FALSE(engineViewIn(w));

    GetParam().choose(w);
    ASSERT_TRUE(engineViewComesInto(w));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));

    EXPECT_TRUE(x11::maximisedOnDisplay(w))
        << "the window manager holds: " << x11::windowManagerState(w).join(' ').toStdString();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_TRUE(x11::eventually([&] { return x11::placeOnDisplay(w) == place; }))
        << "at " << QDebug::toString(x11::placeOnDisplay(w)).toStdString() << ", not "
        << QDebug::toString(place).toStdString();
}

void clickPreviewTab(FrmWeb& w) {
    QTabBar* tabs = w.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(FrmWeb::TabPreview).center());
}
void chooseNewThenPreview(FrmWeb& w) {
    chooseFromMenu(w.menuBar(), w.Mnfile, w.MnNew);
    clickPreviewTab(w);
}

INSTANTIATE_TEST_SUITE_P(, MainWindowAtTheEnginesFirstUse,
                         ::testing::Values(FirstEngineUse{"Preview", clickPreviewTab},
                                           FirstEngineUse{"NewThenPreview", chooseNewThenPreview}),
                         [](const auto& info) { return std::string(info.param.name); });

// File > Open on a changed page, Yes to the save question: the question, the Save As dialog and
// the Open dialog after it each stand above the main window, as the window manager reads them.
TEST_F(FrmWebOnDisplayTest, DialogsAfterTheSaveQuestionStandAboveTheMainWindow) {
    platform::Ui::install(nullptr);  // the program's own dialogs
    FrmWeb& w = shownWeb();
    QTest::mouseClick(w.RichTextBox1->editor()->viewport(), Qt::LeftButton);
    QTest::keyClicks(w.RichTextBox1->editor(), "abc");
    ASSERT_TRUE(w.Changed);
    const QString saved = scratchFile("page.htm");

    // Each dialog, once the window manager has it on the screen: what it stands above, then the
    // seller's answer. A file name's Return can be taken by the name box's completion list, which
    // the folders' contents open and close while the seller types; the seller then presses Return
    // once more.
    QMap<QString, WId> standsAbove;
    int nameAnswers = 0;
    QTimer seller;
    QObject::connect(&seller, &QTimer::timeout, [&] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            if (!dialog || !dialog->isVisible() || !dialog->windowHandle()->isExposed()) continue;
            const QString title = dialog->windowTitle();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            const bool savesAgain = title == "Save As Files" && nameAnswers < 5;
            if (standsAbove.contains(title) && !savesAgain) {
                ADD_FAILURE() << title.toStdString() << " (" << dialog->metaObject()->className()
                              << ") stayed open after its answer"
                              << (name ? ", its name box holding " + name->text().toStdString() : "");
                dialog->reject();  // so that the test ends
                return;
            }
            if (!standsAbove.contains(title)) standsAbove[title] = x11::transientFor(*dialog);
            if (auto* question = qobject_cast<QMessageBox*>(dialog)) {
                if (!question->button(QMessageBox::Yes)) {
                    ADD_FAILURE() << title.toStdString() << " told: " << question->text().toStdString();
                    question->reject();
                    return;
                }
                QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
            } else if (title == "Save As Files") {
                ++nameAnswers;
                if (name->text() != saved) {
                    name->selectAll();
                    QTest::keyClicks(name, saved);
                }
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            return;
        }
    });
    seller.start(20);
    chooseFromMenu(w.menuBar(), w.Mnfile, w.MnOpen);
    seller.stop();

    ASSERT_EQ(standsAbove.keys(), QStringList({"Gavelry", "Open As Files", "Save As Files"}));
    for (auto dialog = standsAbove.cbegin(); dialog != standsAbove.cend(); ++dialog)
        EXPECT_EQ(dialog.value(), w.internalWinId()) << dialog.key().toStdString();
    EXPECT_EQ(readBytes(saved), "abc\r\n");
}

}  // namespace
