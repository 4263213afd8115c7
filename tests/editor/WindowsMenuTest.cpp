// The menu entries that open other windows: Find, Quick Word, Help, License and About.
#include <QUrl>

#include "editor/About.h"
#include "editor/Find.h"
#include "editor/FrmHelp.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "support/WindowTest.h"

using namespace editor;
using platform::Forms;
using platform::ParsedBrowser;

namespace {

class WindowsMenuTest : public testing_support::WindowTest<> {
  protected:
    // qobject_cast gives null for a browser that is not a ParsedBrowser. Every use below assumes
    // the form's browsers are of that kind.
    static ParsedBrowser* parsed(platform::Browser* b) { return qobject_cast<ParsedBrowser*>(b); }
    // Builds the file URL of a program file in the same string form as the help browser's
    // locationUrl, so the two can be compared.
    QString pageUrl(const QString& name) const { return QUrl::fromLocalFile(programFile(name)).toString(); }
};

TEST_F(WindowsMenuTest, FindOpensTheFindWindowOnTheEditorTab) {
    FrmWeb& w = web();
    w.munfind->trigger();
    ASSERT_TRUE(Forms::isLoaded<Find>());
    EXPECT_TRUE(Forms::find<Find>()->isVisible());
    // On the editor tab, Find opens the Find window and neither browser's find bar.
    EXPECT_EQ(parsed(w.WebBrowser1)->findBarShown() + parsed(w.WebBrowser3)->findBarShown(), 0);
}

TEST_F(WindowsMenuTest, FindOnThePreviewTabOpensTheShownBrowsersFind) {
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabPreview);
    // The toolbar handler is called directly with the Find button, since the Edit menu is off on
    // the preview tab.
    w.Toolbar1_ButtonClick(
        FrmWeb::ButtonFind);  // the Edit menu is off on this tab; the toolbar's Find is not
    EXPECT_EQ(parsed(w.WebBrowser1)->findBarShown(), 1);
    EXPECT_EQ(parsed(w.WebBrowser3)->findBarShown(), 0);

    w.Option2->setChecked(true);  // Design Off: the read-only preview is shown
    w.Toolbar1_ButtonClick(FrmWeb::ButtonFind);
    // The counts add up over the test. WebBrowser1 stays at 1 from the first press, and the second
    // press opens only WebBrowser3's find bar, the browser shown with Design Off.
    EXPECT_EQ(parsed(w.WebBrowser1)->findBarShown(), 1);
    EXPECT_EQ(parsed(w.WebBrowser3)->findBarShown(), 1);
    EXPECT_FALSE(Forms::isLoaded<Find>());
}

TEST_F(WindowsMenuTest, FindOnTheInternetTabDoesNothing) {
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabInternet);
    // The click handler is called directly because the menu item is off on this tab, and nothing
    // opens.
    w.munfind_Click();
    EXPECT_FALSE(Forms::isLoaded<Find>());
    for (platform::Browser* b : {w.WebBrowser1, w.WebBrowser2, w.WebBrowser3})
        EXPECT_EQ(parsed(b)->findBarShown(), 0);
}

TEST_F(WindowsMenuTest, QuickWordShowsItsWindow) {
    web().muQW->trigger();
    ASSERT_TRUE(Forms::isLoaded<FrmWord>());
    EXPECT_TRUE(Forms::find<FrmWord>()->isVisible());
}

TEST_F(WindowsMenuTest, HelpAndLicenseShareTheHelpWindow) {
    FrmWeb& w = web();
    w.munhelp->trigger();
    FrmHelp* help = Forms::find<FrmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->caption(), "Help");
    EXPECT_EQ(help->WebBrowser1->locationUrl(), pageUrl("Help0.htm"));

    // License turns the open window to the licence; Help then leaves it so.
    w.mulicense->trigger();
    // License reuses the open Help window instead of opening a second one.
    EXPECT_EQ(Forms::find<FrmHelp>(), help);
    EXPECT_EQ(help->caption(), "License");
    EXPECT_EQ(help->WebBrowser1->locationUrl(), pageUrl("License.htm"));
    w.munhelp->trigger();
    EXPECT_EQ(help->caption(), "License");
    EXPECT_EQ(help->WebBrowser1->locationUrl(), pageUrl("License.htm"));

    // Closed and opened again, it starts with the help page.
    help->Unload();
    // closed<FrmHelp>() confirms the form is gone, so the next Help builds a new window with its
    // starting page.
    ASSERT_TRUE(closed<FrmHelp>());
    w.munhelp->trigger();
    EXPECT_EQ(Forms::find<FrmHelp>()->caption(), "Help");
    EXPECT_EQ(Forms::find<FrmHelp>()->WebBrowser1->locationUrl(), pageUrl("Help0.htm"));
}

TEST_F(WindowsMenuTest, LicenseOpensTheHelpWindowWhenClosed) {
    web().mulicense->trigger();
    FrmHelp* help = Forms::find<FrmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->caption(), "License");
    EXPECT_EQ(help->WebBrowser1->locationUrl(), pageUrl("License.htm"));
}

TEST_F(WindowsMenuTest, AboutShowsTheVersionAndOkClosesIt) {
    web().muabout->trigger();
    About* about = Forms::find<About>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->caption(), "About Gavelry 1.0");
    EXPECT_EQ(about->Label1->text(), "Gavelry 1.0");
    // OK closes the About window instead of only hiding it, so the form is no longer loaded.
    about->Command1->click();
    EXPECT_TRUE(closed<About>());
}

}  // namespace
