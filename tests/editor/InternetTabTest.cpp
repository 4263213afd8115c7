// The " Internet" tab: the address list and Ils.ini, the home page in web.ini, the browser commands,
// text size, status line and progress bar.
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "shared/SharedRoutines.h"
#include "support/ComboPick.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::Forms;
using platform::ParsedBrowser;
namespace mb = platform::mb;

namespace {

// The tests drive the Internet tab of the main window and read Ils.ini and web.ini from the
// program folder. Browser actions and zoom levels are read through the ParsedBrowser the browsers
// are cast to.
class InternetTabTest : public testing_support::GavelryTest {
  protected:
    // qobject_cast gives null for any browser that is not a ParsedBrowser, such as its subclass
    // BusyBrowser below.
    static ParsedBrowser* parsed(platform::Browser* b) { return qobject_cast<ParsedBrowser*>(b); }
    QString ils() const { return programFile("Ils.ini"); }
    QString ini() const { return programFile("web.ini"); }
    static QStringList items(const QComboBox* combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
        return list;
    }
    // Typing an address and pressing GO.
    static void go(FrmWeb& w, const QString& address) {
        w.Combo3->setEditText(address);
        // Command14 is GO; the test uses it to type an address and press the button.
        w.Command14->click();
    }
    // Ends the run and starts the program again on the same program folder.
    FrmWeb& restart() {
        // Running events after discardAll lets deferred deletions finish, so web() builds a fresh
        // main window that reads Ils.ini again.
        Forms::discardAll();
        processEvents();
        return web();
    }
};

TEST_F(InternetTabTest, GoStoresANewAddressOnceAndOpensIt) {
    FrmWeb& w = web();
    // A new address is listed, made current, opened, and written to Ils.ini.
    go(w, "http://shop.test/item");
    EXPECT_EQ(items(w.Combo3), QStringList{"http://shop.test/item"});
    EXPECT_EQ(w.Combo3->currentIndex(), 0);
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "http://shop.test/item");
    EXPECT_EQ(readBytes(ils()), "http://shop.test/item\r\n");

    // The same address again: opened, but neither listed nor written a second time.
    QFile::remove(ils());
    // Resetting to about:blank shows that the repeated GO still opens the page.
    w.WebBrowser2->Navigate("about:blank");
    go(w, "http://shop.test/item");
    EXPECT_EQ(w.Combo3->count(), 1);
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "http://shop.test/item");
    EXPECT_FALSE(QFile::exists(ils()));

    // Letter case counts: a second item.
    go(w, "http://SHOP.test/item");
    EXPECT_EQ(items(w.Combo3), QStringList({"http://shop.test/item", "http://SHOP.test/item"}));
    EXPECT_EQ(w.Combo3->currentIndex(), 1);
    EXPECT_EQ(readBytes(ils()), "http://shop.test/item\r\nhttp://SHOP.test/item\r\n");

    // Going to the first again makes it the current item.
    go(w, "http://shop.test/item");
    // An address already listed is made current again without adding a row.
    EXPECT_EQ(w.Combo3->currentIndex(), 0);
    EXPECT_EQ(w.Combo3->count(), 2);
}

TEST_F(InternetTabTest, EnterInTheAddressBoxIsGo) {
    FrmWeb& w = web();
    w.Combo3->setEditText("http://a.test/");
    // Return in the combo's line edit acts like GO.
    QTest::keyClick(w.Combo3->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(items(w.Combo3), QStringList{"http://a.test/"});
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "http://a.test/");
    EXPECT_EQ(w.Combo3->currentText(), "http://a.test/");
}

TEST_F(InternetTabTest, AChoiceFromTheListOpensIt) {
    writeBytes(ils(), "http://a.test/\r\nhttp://b.test/\r\n");
    FrmWeb& w = web();
    // Picking from the drop-down opens the address, and Ils.ini keeps exactly what it held.
    testing_support::pickFromList(w.Combo3, "http://b.test/");
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "http://b.test/");
    EXPECT_EQ(readBytes(ils()), "http://a.test/\r\nhttp://b.test/\r\n");
}

TEST_F(InternetTabTest, AddressesWithCommasComeBackWholeAfterARestart) {
    FrmWeb& w = web();
    go(w, "http://shop.test/find?q=red,blue");
    // The comma and the double quotes must survive the write to Ils.ini and the load after the
    // restart.
    go(w, "\"quoted\" address");
    FrmWeb& again = restart();
    EXPECT_EQ(items(again.Combo3), QStringList({"http://shop.test/find?q=red,blue", "\"quoted\" address"}));
}

TEST_F(InternetTabTest, AnEmptyAddressIsListedButNotStoredNorOpened) {
    writeBytes(ils(), "http://a.test/\r\n");
    FrmWeb& w = web();
    // An empty address is added to the combo, but Ils.ini stays as written and the browser stays
    // on about:blank.
    go(w, "");
    EXPECT_EQ(items(w.Combo3), QStringList({"http://a.test/", ""}));
    EXPECT_EQ(readBytes(ils()), "http://a.test/\r\n");
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "about:blank");
}

TEST_F(InternetTabTest, HomePageReadsTheSettingEachTime) {
    FrmWeb& w = web();
    // None stored yet: the box empties and nothing opens.
    w.Combo3->setEditText("typed");
    // With no home entry in web.ini, Home clears the typed text and opens nothing.
    w.Command15->click();
    EXPECT_EQ(w.Combo3->currentText(), "");
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "about:blank");

    // The setting is written after the window exists, yet the next click uses it, so Home reads
    // web.ini on each click.
    WriteINI("internet", "home", "http://home.test/", ini());
    w.Command15->click();
    EXPECT_EQ(w.Combo3->currentText(), "http://home.test/");
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "http://home.test/");
    // The home page opens without being added to the address list.
    EXPECT_EQ(w.Combo3->count(), 0);  // not added to the list
}

TEST_F(InternetTabTest, OptionsStoresTheHomePage) {
    FrmWeb& w = web();
    // This sets the reply for the input box the menu item is expected to show.
    ui.expectInput("http://first.test/");
    w.muoptions->trigger();
    EXPECT_EQ(ui.last().prompt, "Enter the Internet Address for home page.");
    EXPECT_EQ(ui.last().title, "Home Page");
    // With nothing stored yet, the input box starts empty.
    EXPECT_EQ(ui.last().defaultText, "");
    EXPECT_EQ(ReadINI("internet", "home", ini()), "http://first.test/");

    // The default is the stored page; the bare default and Cancel keep it.
    for (const QString& answer : {QString("http://"), QString()}) {
        ui.expectInput(answer);
        w.muoptions->trigger();
        EXPECT_EQ(ui.last().defaultText, "http://first.test/");
        EXPECT_EQ(ReadINI("internet", "home", ini()), "http://first.test/");
    }
    // Neither the address box nor the browser moves.
    EXPECT_EQ(w.Combo3->currentText(), "");
    EXPECT_EQ(w.WebBrowser2->locationUrl(), "about:blank");
}

TEST_F(InternetTabTest, AddressListsClearAsksFirst) {
    writeBytes(ils(), "http://a.test/\r\nhttp://b.test/\r\n");
    FrmWeb& w = web();
    w.Combo3->setEditText("http://typed.test/");

    // No leaves both the combo and Ils.ini untouched.
    ui.expectMsgBox(mb::No);
    w.muaddressclear->trigger();
    EXPECT_EQ(ui.last().prompt, "Are you sure you wish clear the address list ?");
    EXPECT_EQ(ui.last().style, mb::YesNo | mb::Information);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(w.Combo3->count(), 2);
    EXPECT_EQ(readBytes(ils()), "http://a.test/\r\nhttp://b.test/\r\n");

    ui.expectMsgBox(mb::Yes);
    w.muaddressclear->trigger();
    EXPECT_EQ(w.Combo3->count(), 0);
    EXPECT_EQ(w.Combo3->currentText(), "");
    // Yes empties the combo, including the typed text, and leaves Ils.ini in place but with no
    // bytes.
    EXPECT_TRUE(QFile::exists(ils()));
    EXPECT_EQ(readBytes(ils()), "");
    // After a restart, the empty file loads as an empty list.
    EXPECT_EQ(restart().Combo3->count(), 0);
}

TEST_F(InternetTabTest, ButtonsDriveTheInternetBrowser) {
    FrmWeb& w = web();
    // Commands 17 to 20 act as Back, Forward, Stop and Refresh, in that order, on the Internet
    // browser only.
    w.Command17->click();
    w.Command18->click();
    w.Command19->click();
    w.Command20->click();
    EXPECT_EQ(parsed(w.WebBrowser2)->actions(), QStringList({"GoBack", "GoForward", "Stop", "Refresh"}));
    EXPECT_TRUE(parsed(w.WebBrowser1)->actions().isEmpty());
    EXPECT_TRUE(parsed(w.WebBrowser3)->actions().isEmpty());
}

TEST_F(InternetTabTest, ViewMenuActsOnlyOnTheInternetTab) {
    FrmWeb& w = web();
    // On the tab the window opens with, the View items send nothing to the Internet browser.
    for (QAction* a : {w.munback, w.munforward, w.munstop, w.munrefresh}) a->trigger();
    EXPECT_TRUE(parsed(w.WebBrowser2)->actions().isEmpty());

    w.SSTab1->setTab(FrmWeb::TabInternet);
    // Once the Internet tab is in front, the same items reach WebBrowser2 in the order triggered.
    for (QAction* a : {w.munback, w.munforward, w.munstop, w.munrefresh}) a->trigger();
    EXPECT_EQ(parsed(w.WebBrowser2)->actions(), QStringList({"GoBack", "GoForward", "Stop", "Refresh"}));
    // Going back and forth leaves the address box alone.
    EXPECT_EQ(w.Combo3->currentText(), "");
}

TEST_F(InternetTabTest, TextSizeZoomsTheDesignViewAndTheInternetBrowser) {
    FrmWeb& w = web();
    QAction* items[] = {w.musmallest, w.musmaller, w.mumedium, w.mularger, w.mulargest};
    // Each index into items is its zoom level, from 0 (smallest) to 4 (largest). The levels are
    // visited out of order so that every step moves away from a different level.
    for (int level : {4, 0, 3, 1, 2}) {
        SCOPED_TRACE(level);
        items[level]->trigger();
        EXPECT_EQ(parsed(w.WebBrowser1)->zoomLevel(), level);
        EXPECT_EQ(parsed(w.WebBrowser2)->zoomLevel(), level);
        // The preview browser stays at level 2, the medium size that is checked when the window
        // opens.
        EXPECT_EQ(parsed(w.WebBrowser3)->zoomLevel(), 2);  // the preview keeps its size
        // Exactly one size item is checked, the one just chosen.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i]->isChecked(), i == level) << i;
    }
    // Choosing the checked item again keeps its mark.
    w.mumedium->trigger();
    EXPECT_TRUE(w.mumedium->isChecked());
}

// Browsers that cannot take a text size at the moment.
class BusyBrowser : public ParsedBrowser {
  public:
    using ParsedBrowser::ParsedBrowser;
    // Returning false reports that the browser refused the size.
    bool setZoomLevel(int) override { return false; }
};
// The factory ignores the role, so every browser the window creates is a BusyBrowser.
platform::Browser* createBusyBrowser(platform::BrowserRole, QWidget* parent) {
    return new BusyBrowser(parent);
}

TEST_F(InternetTabTest, ATextSizeTheBrowsersRefuseChangesNothing) {
    // The factory is set before web() creates the window, so its browsers come from the factory.
    platform::setBrowserFactory(&createBusyBrowser);
    FrmWeb& w = web();
    w.mulargest->trigger();  // an unexpected message would fail the test
    // When the browsers refuse, the check stays on medium and no message box appears.
    EXPECT_TRUE(w.mumedium->isChecked());
    EXPECT_FALSE(w.mulargest->isChecked());
    EXPECT_EQ(parsed(w.WebBrowser2)->zoomLevel(), 2);
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(InternetTabTest, StatusLineAndProgressBarFollowTheBrowser) {
    FrmWeb& w = web();
    // Spaces at both ends of the status text are dropped before the label shows it.
    emit w.WebBrowser2->StatusTextChange("  Opening page http://a.test/ ...  ");
    EXPECT_EQ(w.Label1->text(), "Opening page http://a.test/ ...");

    // The total becomes the bar's maximum and the progress becomes its value.
    emit w.WebBrowser2->ProgressChange(50, 200);
    EXPECT_EQ(w.ProgressBar1->maximum(), 200);
    EXPECT_EQ(w.ProgressBar1->value(), 50);
    // A total of 0 puts the bar back to 0, even with progress reported as 150.
    emit w.WebBrowser2->ProgressChange(150, 0);
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    emit w.WebBrowser2->ProgressChange(7, 10);
    // Progress of -1 also puts the bar back to 0, after the bar was set at 7 of 10.
    emit w.WebBrowser2->ProgressChange(-1, -1);
    EXPECT_EQ(w.ProgressBar1->value(), 0);

    // The other browsers do not write the status line.
    emit w.WebBrowser1->StatusTextChange("design");
    EXPECT_EQ(w.Label1->text(), "Opening page http://a.test/ ...");
}

}  // namespace
