// With the find window open (it stays on top), the questions, the file dialogs and the windows the
// seller opens from the main window come in front of it and take the keys, as the window manager
// stacks and focuses them.
#include <Qsci/qsciscintilla.h>

#include <QDialog>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "editor/Find.h"
#include "editor/FrmWeb.h"
#include "elements/FrmHR.h"
#include "platform/Forms.h"
#include "platform/ToolBar.h"
#include "support/ProgramOnX.h"
#include "support/XDisplay.h"

using editor::Find;
using editor::FrmWeb;
using testing_support::chooseFromMenu;
namespace x11 = testing_support::x11;

namespace {

// Whether the window manager shows the window in front of the find window, with the keys.
bool inFrontWithTheKeys(const QWidget& window, const QWidget& find) {
    return x11::stackedAbove(window, find) && x11::hasKeyboardFocus(window);
}

class WindowsOverFindTest : public testing_support::ProgramOnXTest {
  protected:
    void SetUp() override {
        ProgramOnXTest::SetUp();
        platform::Ui::install(nullptr);  // the program's own dialogs
    }

    // The main window on the screen, the find window open from its Edit menu, and the seller back
    // in the page typing, which changes it.
    FrmWeb& webWithFindOpenAndPageChanged() {
        FrmWeb& w = web();
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));
        chooseFromMenu(w.menuBar(), w.MnEdit, w.munfind);
        Find* find = platform::Forms::find<Find>();
        EXPECT_NE(find, nullptr);
        if (find) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(find, x11::kWindowManagerMs));
        }
        // Back in the page, as the seller clicks into it: the main window has the keys.
        x11::activateAsTheUser(w);
        EXPECT_TRUE(
            x11::eventually([&] { return x11::hasKeyboardFocus(w) && QApplication::activeWindow() == &w; }));
        QTest::mouseClick(w.RichTextBox1->editor()->viewport(), Qt::LeftButton);
        QTest::keyClicks(w.RichTextBox1->editor(), "abc");
        EXPECT_TRUE(w.Changed);
        return w;
    }
};

// File > Open on the changed page: the save question, then (after No) the Open dialog.
TEST_F(WindowsOverFindTest, SaveQuestionAndOpenDialogComeInFrontOfFind) {
    FrmWeb& w = webWithFindOpenAndPageChanged();
    Find* find = platform::Forms::find<Find>();
    ASSERT_NE(find, nullptr);

    // Each dialog once it is on the screen: whether it came in front with the keys, then the
    // seller's answer.
    QMap<QString, bool> inFront;
    bool looking = false;
    QTimer seller;
    QObject::connect(&seller, &QTimer::timeout, [&] {
        if (looking) return;  // the wait below lets the timer fire again
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            if (!dialog || !dialog->isVisible() || !dialog->windowHandle()->isExposed()) continue;
            if (inFront.contains(dialog->windowTitle())) {
                ADD_FAILURE() << dialog->windowTitle().toStdString() << " stayed open after its answer";
                dialog->reject();
                return;
            }
            looking = true;
            inFront[dialog->windowTitle()] =
                x11::eventually([&] { return inFrontWithTheKeys(*dialog, *find); });
            looking = false;
            if (auto* question = qobject_cast<QMessageBox*>(dialog))
                QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
    });
    seller.start(20);
    chooseFromMenu(w.menuBar(), w.Mnfile, w.MnOpen);
    seller.stop();

    ASSERT_EQ(inFront.keys(), QStringList({"Gavelry", "Open As Files"}));
    for (auto dialog = inFront.cbegin(); dialog != inFront.cend(); ++dialog)
        EXPECT_TRUE(dialog.value()) << dialog.key().toStdString()
                                    << " is behind the find window or without the keys";
}

// A window of the program opened while Find is open: the rule window from the toolbar.
TEST_F(WindowsOverFindTest, WindowOpenedWhileFindIsOpenComesInFrontOfIt) {
    FrmWeb& w = webWithFindOpenAndPageChanged();
    Find* find = platform::Forms::find<Find>();
    ASSERT_NE(find, nullptr);
    QAction* rule = w.Toolbar1->button(FrmWeb::ButtonRule);
    QTest::mouseClick(w.Toolbar1->widgetForAction(rule), Qt::LeftButton);
    auto* hr = platform::Forms::find<elements::FrmHR>();
    ASSERT_NE(hr, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hr, x11::kWindowManagerMs));
    EXPECT_TRUE(x11::eventually([&] { return inFrontWithTheKeys(*hr, *find); }))
        << "the rule window is behind the find window or without the keys";
}

// With Find closed, the rule window that came in front of it stands among the other windows again:
// the window manager no longer keeps it above every other program's windows.
TEST_F(WindowsOverFindTest, WindowOpenedWhileFindWasOpenNoLongerStaysOnTopOnceFindCloses) {
    FrmWeb& w = webWithFindOpenAndPageChanged();
    Find* find = platform::Forms::find<Find>();
    ASSERT_NE(find, nullptr);
    QTest::mouseClick(w.Toolbar1->widgetForAction(w.Toolbar1->button(FrmWeb::ButtonRule)), Qt::LeftButton);
    auto* hr = platform::Forms::find<elements::FrmHR>();
    ASSERT_NE(hr, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hr, x11::kWindowManagerMs));
    const auto above = [](const QWidget& window) {
        return x11::windowManagerState(window).contains("_NET_WM_STATE_ABOVE");
    };
    ASSERT_TRUE(x11::eventually([&] { return above(*hr); }));
    ASSERT_TRUE(above(*find));

    QTest::mouseClick(find->Command5, Qt::LeftButton);  // Cancel
    ASSERT_TRUE(x11::eventually([] { return platform::Forms::find<Find>() == nullptr; }));
    EXPECT_TRUE(x11::eventually([&] { return !above(*hr); }))
        << "the rule window still stays above every other window: "
        << x11::windowManagerState(*hr).join(' ').toStdString();
    EXPECT_TRUE(hr->isVisible());
}

}  // namespace
