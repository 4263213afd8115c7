// The terms editor as a seller first meets it: the builder opened from the main window, the Payment
// tab, "Terms of lists" clicked, and the terms typed on the keyboard, the keys coming from the X
// server to whichever window the window manager gave them. The engine comes into the program from
// its module with this first browser.
#include <QTabBar>
#include <QTest>

#include "builder/FrmBuild1.h"
#include "builder/FrmTerms.h"
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/ToolBar.h"
#include "support/ProgramOnX.h"
#include "support/XDisplay.h"
#include "support/XKeyboard.h"

using builder::FrmBuild1;
using builder::FrmTerms;
using editor::FrmWeb;
namespace x11 = testing_support::x11;

namespace {

class FrmTermsOnDisplayTest : public testing_support::ProgramOnXTest {
  protected:
    // The builder on the screen from the main window's toolbar, on its Payment tab.
    FrmBuild1& builderOnPaymentTab() {
        FrmWeb& w = web();
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));
        QAction* create = w.Toolbar1->button(FrmWeb::ButtonCreate);
        QTest::mouseClick(w.Toolbar1->widgetForAction(create), Qt::LeftButton);
        auto* b = platform::Forms::find<FrmBuild1>();
        EXPECT_NE(b, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b, x11::kWindowManagerMs));
        QTabBar* tabs = b->SSTab1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        EXPECT_EQ(b->SSTab1->currentIndex(), 2);
        return *b;
    }
};

// The seller types as soon as the editor is in front with the keys, and again after a pause; OK
// stores what was typed.
TEST_F(FrmTermsOnDisplayTest, TypingAtOpeningAndAfterAPauseIsStored) {
    writeBytes(programFile("weblst.ini"), "");
    FrmBuild1& b = builderOnPaymentTab();

    QTest::mouseClick(b.Command3, Qt::LeftButton);
    auto* t = platform::Forms::find<FrmTerms>();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t, x11::kWindowManagerMs));
    ASSERT_TRUE(x11::eventually([&] { return x11::hasKeyboardFocus(*t); }))
        << "the window manager did not give the terms editor the keys";
    x11::typeOnDisplay("cash");
    QString typed;
    EXPECT_TRUE(x11::eventually([&] {
        typed = t->WebBrowser1->DocumentHtml();
        return typed.contains("cash");
    })) << typed.toStdString();

    QTest::qWait(3000);  // the seller reads what is there before going on
    x11::typeOnDisplay("only");
    EXPECT_TRUE(x11::eventually([&] {
        typed = t->WebBrowser1->DocumentHtml();
        return typed.contains("cashonly");
    })) << typed.toStdString();

    QTest::mouseClick(t->Command14, Qt::LeftButton);
    EXPECT_EQ(QString::fromUtf8(readBytes(programFile("weblst.ini"))), "\r\n<BODY>cashonly</BODY>\r\n");
}

}  // namespace
