// Page 1 of the listing builder: stored choices, enable rules, spinners, and OK on to page 2.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

using builder::FrmBuild1;
using builder::FrmBuild2;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// Drives page 1 through real mouse and key events so its own handlers run, and stages or reads its
// stored choices in web.ini among the program files.
class FrmBuild1Test : public testing_support::GavelryTest {
  protected:
    QString ini() const { return programFile("web.ini"); }
    // Stages one stored choice before the page opens.
    void store(const char* section, const char* key, const char* value) {
        WriteINI(section, key, value, ini());
    }
    QString stored(const char* section, const char* key) const { return ReadINI(section, key, ini()); }

    // Showing the page is where the tests below see stored choices restored.
    FrmBuild1& open() {
        FrmBuild1& w = window<FrmBuild1>();
        w.Show();
        return w;
    }
    // Brings the control's tab to the front, then clicks it as the user does.
    static void click(FrmBuild1& w, QWidget* control) {
        // Brings up the tab page holding the control first, so the click lands on a control the
        // user could see.
        for (int i = 0; i < w.SSTab1->count(); ++i)
            if (w.SSTab1->widget(i)->isAncestorOf(control)) w.SSTab1->setTab(i);
        // Eight pixels in from the left edge and halfway down, where a check box or option button
        // has its indicator.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        // Selecting the old text makes the typed keys replace it; an empty text becomes a Delete
        // on that selection, since keyClicks with no text sends no keys.
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // A page that passes every check.
    void fillValid(FrmBuild1& w) {
        type(w.Text1, "Brass lamp");
        // The description box gets its keys directly: it is no single-line box, so type() does not
        // apply.
        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, "Old and fine");
        // Box 4 is PayPal, as the payments after fillValid show further down.
        click(w, w.ChKPay[4]);
        type(w.TxSH1, "5");
    }
    void close(FrmBuild1& w) {
        w.Unload();
        // Lets pending events run so the page's closing work is done before the test reads the
        // file.
        processEvents();
    }
};

TEST_F(FrmBuild1Test, OpensFromTheToolbarOnTheItemTab) {
    web().Toolbar1_ButtonClick(editor::FrmWeb::ButtonCreate);
    FrmBuild1* w = Forms::find<FrmBuild1>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SSTab1->Tab(), 0);
    EXPECT_EQ(w->SSTab1->tabText(3), "Location Shipping");
    EXPECT_EQ(w->TxST2->count(), 51);
    EXPECT_EQ(w->TxST2->itemText(19), "Manine");
}

// The user starts typing the title at once: the keys reach the title box, not the tab strip
// (where they were lost and the arrow keys switched tabs).
TEST_F(FrmBuild1Test, OpensWithTheFocusInTheTitleBox) {
    web().Toolbar1_ButtonClick(15);
    FrmBuild1* w = Forms::find<FrmBuild1>();
    ASSERT_NE(w, nullptr);
    // Keys go to whichever widget holds the focus once the window is active, so the title box must
    // get the text and the Right arrow must leave the tab alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClicks(QApplication::focusWidget(), "Brass lamp");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(w->Text1->text(), "Brass lamp");
    EXPECT_EQ(w->SSTab1->Tab(), 0);
}

TEST_F(FrmBuild1Test, LoadStepWithoutSettingsEmptiesTheEightTexts) {
    FrmBuild1& w = open();
    for (QLineEdit* box : {w.TxST1, w.TxSH1, w.TxSH2, w.TxSI1, w.TxSI2, w.TxAI1, w.TxAI2})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(w.TxST2->currentText(), "");
    EXPECT_TRUE(w.OptLS1->isChecked());
    EXPECT_TRUE(w.OptPS2->isChecked());
    EXPECT_TRUE(w.values().payments.isEmpty());
    EXPECT_FALSE(QFile::exists(ini()));  // restoring start values writes nothing
}

TEST_F(FrmBuild1Test, LoadStepRestoresThroughTheClicks) {
    store("GVCPay", "7", "1");
    store("GVCPay", "2", "1");
    store("GVCPay", "12", "1");
    // Only the value "1" ticks a box: "yes" leaves ChKPay[2] unticked, as checked below.
    store("GVCPay", "3", "yes");
    // Key 11 holds the "Other:" text rather than a box.
    store("GVCPay", "11", "Cash");
    store("GVCLP", "opt3", "1");
    store("GVCLP", "chk8", "1");
    store("GVCLP", "chk", "1");
    store("GVCLP", "txt2", "Moon");
    store("GVCPS", "opt", "1");
    // opt set with opt2 cleared selects the seller-pays option.
    store("GVCPS", "opt2", "0");
    store("GVCPS", "chk2", "1");
    store("GVCPS", "ChkSlist", "1");
    store("GVCPS", "TxSH1", "12");
    store("GVCPS", "txt2", "Ohio");

    FrmBuild1& w = open();
    // Box order, not the order of the file.
    EXPECT_EQ(w.values().payments, QStringList({"Personal Check", "American Express", "BidPay"}));
    EXPECT_FALSE(w.ChKPay[2]->isChecked());
    EXPECT_EQ(w.Txtother->text(), "Cash");
    EXPECT_TRUE(w.OptLS3->isChecked());
    EXPECT_TRUE(w.ChkLS[0]->isEnabled());
    // The regions come back because opt3, the regions option, is stored too.
    EXPECT_EQ(w.values().regions, QStringList({"Canada", "South America"}));
    EXPECT_EQ(w.Txtother2->text(), "Moon");
    // The seller pays, and the tax box restored after the option: ticked but disabled, its
    // texts enabled.
    EXPECT_TRUE(w.OptPS1->isChecked());
    EXPECT_TRUE(w.ChkTR1->isChecked());
    EXPECT_FALSE(w.ChkTR1->isEnabled());
    EXPECT_TRUE(w.TxST1->isEnabled());
    EXPECT_TRUE(w.Label40->isEnabled());
    // With the seller paying, the dollars box is disabled, yet its stored text is restored.
    EXPECT_FALSE(w.TxSH1->isEnabled());
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_EQ(w.TxSH1->text(), "12");
    EXPECT_EQ(w.TxST2->currentText(), "Ohio");
    // Each restored option wrote its keys as a click does.
    EXPECT_EQ(stored("GVCLP", "opt"), "0");
    EXPECT_EQ(stored("GVCLP", "opt3"), "1");
}

// Each case stages a single key on an empty profile and records the eight buttons as a string;
// "10001000", OptLS1 and OptPS2, is the start state. Only "1" selects: "yes" and "on" leave the
// start state. The GVCPS keys chk and chk2 are the zip-code and tax boxes.
TEST_F(FrmBuild1Test, LoadStepRestoresEachOption) {
    const struct {
        const char *section, *key, *value;
        const char* selected;  // OptLS1..3, OptPS1..2, ChkZC, ChkTR1, ChkSlist as 0/1
    } cases[] = {
        {"GVCLP", "opt", "1", "10001000"},      {"GVCLP", "opt2", "1", "01001000"},
        {"GVCLP", "opt3", "1", "00101000"},     {"GVCLP", "opt3", "yes", "10001000"},
        {"GVCPS", "opt", "1", "10010000"},      {"GVCPS", "chk", "1", "10001100"},
        {"GVCPS", "chk", "0", "10001000"},      {"GVCPS", "chk2", "1", "10001010"},
        {"GVCPS", "ChkSlist", "1", "10001001"}, {"GVCPS", "ChkSlist", "on", "10001000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // Removing the file keeps keys written by the previous case, including those its unload
        // stored, out of the next one.
        QFile::remove(ini());
        store(c.section, c.key, c.value);
        FrmBuild1& w = open();
        QString got;
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 w.OptLS1, w.OptLS2, w.OptLS3, w.OptPS1, w.OptPS2, w.ChkZC, w.ChkTR1, w.ChkSlist})
            got += b->isChecked() ? '1' : '0';
        EXPECT_EQ(got, c.selected);
        w.Unload();
        processEvents();
    }
}

// Without the regions option the region tick and text are not restored.
TEST_F(FrmBuild1Test, RegionsComeBackOnlyWithTheRegionsOption) {
    store("GVCLP", "opt2", "1");
    store("GVCLP", "chk3", "1");
    store("GVCLP", "txt2", "Moon");
    FrmBuild1& w = open();
    EXPECT_TRUE(w.OptLS2->isChecked());
    EXPECT_FALSE(w.ChkLS[2]->isChecked());
    EXPECT_EQ(w.Txtother2->text(), "");
    close(w);
    // Closing then writes both keys as "0", so the dropped choices do not return later.
    EXPECT_EQ(stored("GVCLP", "chk3"), "0");
    EXPECT_EQ(stored("GVCLP", "txt2"), "0");
}

TEST_F(FrmBuild1Test, UnloadStoresChecksAndTexts) {
    FrmBuild1& w = open();
    click(w, w.ChKPay[10]);
    click(w, w.OptLS3);
    click(w, w.ChkLS[1]);
    type(w.Txtother, "0");
    type(w.TxSH2, "");
    click(w, w.ChkTR1);
    type(w.TxST1, " 7.5 ");
    close(w);
    // ChKPay[10] is stored under key 12; key 11 holds the "Other:" text, as the last test shows.
    EXPECT_EQ(stored("GVCPay", "12"), "1");
    EXPECT_EQ(stored("GVCPay", "10"), "0");
    // The "Other:" text "0" is stored as "0", the same value an empty box gets (txt2 below).
    EXPECT_EQ(stored("GVCPay", "11"), "0");
    EXPECT_EQ(stored("GVCLP", "chk2"), "1");
    EXPECT_EQ(stored("GVCLP", "txt2"), "0");
    EXPECT_EQ(stored("GVCPS", "txt"), "7.5");  // the profile reader trims blanks
    // The emptied cents box still gets its TxSH2 key written.
    EXPECT_EQ(readBytes(ini()).contains("TxSH2="), true);

    // "0" stored as the "Other:" text comes back as an empty box.
    FrmBuild1& again = open();
    EXPECT_EQ(again.Txtother->text(), "");
    // The "0" adds no entry; BidPay is the ticked ChKPay[10].
    EXPECT_EQ(again.values().payments, QStringList({"BidPay"}));
}

TEST_F(FrmBuild1Test, EnableRules) {
    FrmBuild1& w = open();
    // Each lambda gives a string of 1s and 0s, one per widget in the order listed, telling whether
    // it is enabled.
    auto enabled = [](std::initializer_list<QWidget*> ws) {
        QString s;
        for (QWidget* x : ws) s += x->isEnabled() ? '1' : '0';
        return s;
    };
    auto amounts = [&] { return enabled({w.TxSH1, w.TxSH2, w.HScroll3, w.TxSI1, w.TxSI2, w.HScroll2}); };
    auto extra = [&] { return enabled({w.TxAI1, w.TxAI2, w.HScroll1, w.ChkZC, w.ChkTR1}); };
    auto tax = [&] { return enabled({w.TxST1, w.TxST2, w.Label40}); };

    const struct {
        const char* step;
        QWidget* control;
        const char *amounts, *extra, *tax;
    } steps[] = {
        {"start", nullptr, "111111", "11111", "000"},
        {"tax ticked", w.ChkTR1, "111111", "11111", "111"},
        {"seller pays", w.OptPS1, "000000", "00000", "001"},  // the label stays
        {"zip code ticked while disabled", nullptr, "000000", "00000", "001"},
        {"buyer pays", w.OptPS2, "111111", "11111", "111"},
        {"zip code", w.ChkZC, "000000", "11111", "111"},
        {"seller pays again", w.OptPS1, "000000", "00000", "001"},
        {"buyer pays with zip code", w.OptPS2, "000000", "11111", "111"},
        {"zip code off", w.ChkZC, "111111", "11111", "111"},
        {"tax off", w.ChkTR1, "111111", "11111", "000"},
    };
    // The steps run on one page in sequence, each after the previous click; a null control clicks
    // nothing and only re-checks the state. The table shows a ticked zip-code box keeps the
    // amounts disabled even when the buyer pays.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.control) click(w, s.control);
        EXPECT_EQ(amounts(), s.amounts);
        EXPECT_EQ(extra(), s.extra);
        EXPECT_EQ(tax(), s.tax);
    }
    // Each option click stored its key at once, before any close.
    EXPECT_EQ(stored("GVCPS", "opt"), "0");
    EXPECT_EQ(stored("GVCPS", "opt2"), "1");
    EXPECT_EQ(stored("GVCPS", "chk"), "0");
    EXPECT_EQ(stored("GVCPS", "chk2"), "0");

    // Regions: disabled keeps ticks and entries.
    click(w, w.OptLS3);
    click(w, w.ChkLS[6]);
    // With the regions option on, the region "Other:" box has a white base.
    EXPECT_EQ(w.Txtother2->palette().color(QPalette::Base), QColor(Qt::white));
    click(w, w.OptLS1);
    // Leaving the regions option disables its boxes but keeps their ticks, and values() still
    // lists the ticked region.
    EXPECT_FALSE(w.ChkLS[6]->isEnabled());
    EXPECT_FALSE(w.Label8->isEnabled());
    EXPECT_TRUE(w.ChkLS[6]->isChecked());
    EXPECT_EQ(w.values().regions, QStringList({"Mexico and Central America"}));
    EXPECT_EQ(stored("GVCLP", "opt"), "1");
    EXPECT_EQ(stored("GVCLP", "opt3"), "0");

    // Pictures.
    EXPECT_FALSE(w.TxP[0]->isEnabled());
    click(w, w.OptP2);
    EXPECT_TRUE(w.TxP[5]->isEnabled());
    click(w, w.ChkSlist);
    // Ticking ChkSlist disables Command5 and stores its key at once.
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_EQ(stored("GVCPS", "ChkSlist"), "1");
}

TEST_F(FrmBuild1Test, SpinnersWriteTheDollarsBoxWithoutReadingIt) {
    FrmBuild1& w = open();
    type(w.TxSH1, "15");
    type(w.TxSH2, "50");
    w.SSTab1->setTab(4);
    // The click on the spinner's right end writes the spinner's own value, 1, over the typed 15;
    // the cents box is left alone.
    QTest::mouseClick(w.HScroll3, Qt::LeftButton, {},
                      QPoint(w.HScroll3->width() - 4, w.HScroll3->height() / 2));
    EXPECT_EQ(w.TxSH1->text(), "1");
    EXPECT_EQ(w.TxSH2->text(), "50");
    // A step past the maximum leaves TxSI1 at 900.
    w.HScroll2->triggerAction(QAbstractSlider::SliderToMaximum);
    w.HScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w.TxSI1->text(), "900");
}

TEST_F(FrmBuild1Test, OkRefusesWithEachMessageInOrder) {
    FrmBuild1& w = open();
    store("GVCPS", "x", "y");
    w.SSTab1->setTab(2);
    ui.expectMsgBox("Please enter what item you sell ?", mb::OK);
    click(w, w.Command1);
    // The refusal shows as an Information box titled "Build Vorlet", and the page stays on the tab
    // it was on.
    EXPECT_EQ(ui.last().title, "Build Vorlet");
    EXPECT_EQ(ui.last().style, mb::Information);
    EXPECT_EQ(w.SSTab1->Tab(), 2);
    EXPECT_TRUE(w.isVisible());
    // A refused OK never loads page 2.
    EXPECT_FALSE(Forms::isLoaded<FrmBuild2>());

    type(w.Text1, "Lamp");
    ui.expectMsgBox("Please enter Description:", mb::OK);
    click(w, w.Command1);
    w.Text2->setFocus();
    QTest::keyClicks(w.Text2, "Old");
    QTest::keyClick(w.Text2, Qt::Key_Return);
    QTest::keyClicks(w.Text2, "lamp");
    // Enter in the description is read back as "\r\n".
    EXPECT_EQ(w.values().description, "Old\r\nlamp");
    type(w.Txtother, "Cash");  // the "Other:" text does not count
    ui.expectMsgBox("Please enter What methods of payment do you accept ?", mb::OK);
    click(w, w.Command1);
    click(w, w.ChKPay[0]);
    click(w, w.OptLS3);
    type(w.Txtother2, "Moon");
    ui.expectMsgBox("Please check ship to the United States and the following regions:", mb::OK);
    click(w, w.Command1);
    click(w, w.ChkLS[3]);
    type(w.TxSH1, "0");
    type(w.TxSH2, "00");
    ui.expectMsgBox("Please enter Shipping and Handling costs:", mb::OK);
    click(w, w.Command1);
    EXPECT_FALSE(Forms::isLoaded<FrmBuild2>());
    // The "Other:" text is appended only by an OK that passes, as the list after the next OK
    // shows.
    EXPECT_EQ(w.values().payments, QStringList({"Money Order/Cashiers Check"}));

    // Cents "0" with dollars "0" passes, so this OK moves on to page 2 and hides page 1.
    type(w.TxSH2, "0");
    click(w, w.Command1);
    ASSERT_TRUE(Forms::isLoaded<FrmBuild2>());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Forms::find<FrmBuild2>()->isVisible());
    EXPECT_EQ(w.values().payments, QStringList({"Money Order/Cashiers Check", "Cash"}));
    // The region "Other:" text follows the ticked region boxes.
    EXPECT_EQ(w.values().regions, QStringList({"Asia", "Moon"}));
}

TEST_F(FrmBuild1Test, BackAndOkAgainKeepsOneOtherEntry) {
    FrmBuild1& w = open();
    fillValid(w);
    type(w.Txtother, "Cash");
    click(w, w.OptLS3);
    type(w.Txtother2, "Moon");
    click(w, w.OptLS1);  // still appended, although its box is now disabled
    click(w, w.Command1);
    Forms::find<FrmBuild2>()->Command6_Click();  // Back
    processEvents();
    EXPECT_TRUE(w.isVisible());
    click(w, w.Command1);
    // Two OKs still give a single "Cash" and a single "Moon".
    EXPECT_EQ(w.values().payments, QStringList({"PayPal", "Cash"}));
    EXPECT_EQ(w.values().regions, QStringList({"Moon"}));

    Forms::find<FrmBuild2>()->Command6_Click();
    processEvents();
    type(w.Txtother, "Gold");
    click(w, w.ChKPay[5]);
    click(w, w.Command1);
    // The "Other:" entry stays last and is replaced: Discover card, ticked after it, still lands
    // before "Gold".
    EXPECT_EQ(w.values().payments, QStringList({"PayPal", "Discover card", "Gold"}));
}

TEST_F(FrmBuild1Test, PicturesSizePage2AndOfferStyles) {
    FrmBuild1& w = open();
    fillValid(w);

    // "Pictures" without an address: full width, all styles disabled.
    click(w, w.OptP2);
    click(w, w.Command1);
    FrmBuild2* page2 = Forms::find<FrmBuild2>();
    ASSERT_NE(page2, nullptr);
    // Page 2's width follows the picture choice: 7440 plus the frame width here, 7500 with one
    // address, 4620 with "No picture".
    EXPECT_EQ(page2->Width(), 7440 + platform::Form::kFrameWidthTwips);
    for (QCheckBox* box : page2->Chk) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(w.values().pictures.isEmpty());
    page2->Command6_Click();
    processEvents();

    type(w.TxP[3], "http://x/a.jpg");
    click(w, w.Command1);
    page2 = Forms::find<FrmBuild2>();
    EXPECT_EQ(page2->Width(), 7500);
    EXPECT_EQ(page2->height(), platform::tw(4200));  // only the width changes
    for (QCheckBox* box : page2->Chk) EXPECT_TRUE(box->isEnabled());
    // With one address the fourth style comes ticked.
    EXPECT_TRUE(page2->Chk[3]->isChecked());
    page2->Command6_Click();
    processEvents();

    type(w.TxP[0], " http://x/b.jpg");
    click(w, w.Command1);
    page2 = Forms::find<FrmBuild2>();
    // Addresses follow the box order, not the order they were typed, and keep a leading blank.
    EXPECT_EQ(w.values().pictures, QStringList({" http://x/b.jpg", "http://x/a.jpg"}));
    // Two addresses offer the second and fourth styles only.
    EXPECT_EQ((std::array<bool, 4>{page2->Chk[0]->isEnabled(), page2->Chk[1]->isEnabled(),
                                   page2->Chk[2]->isEnabled(), page2->Chk[3]->isEnabled()}),
              (std::array<bool, 4>{false, true, false, true}));
    page2->Command6_Click();
    processEvents();

    // "No picture" narrows page 2 and keeps the addresses of the earlier OK.
    click(w, w.OptP1);
    click(w, w.Command1);
    EXPECT_EQ(Forms::find<FrmBuild2>()->Width(), 4620);
    EXPECT_EQ(w.values().pictures.size(), 2);
}

TEST_F(FrmBuild1Test, CancelClosesAndStores) {
    FrmBuild1& w = open();
    click(w, w.ChKPay[1]);
    click(w, w.Command2);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<FrmBuild1>());
    // Cancel stored ChKPay[1] under key 2 as it closed.
    EXPECT_EQ(stored("GVCPay", "2"), "1");
}

TEST_F(FrmBuild1Test, TheDescriptionGoesInAsTheBoxHoldsIt) {
    FrmBuild1& w = open();
    fillValid(w);
    w.Text2->clear();
    w.Text2->setFocus();
    // Spacing pasted from a web page, a paragraph (Enter) and a line break (Shift+Enter).
    QTest::keyClicks(w.Text2, QStringLiteral(u"Old\u00A0\u00A0lamp"));
    QTest::keyClick(w.Text2, Qt::Key_Return);
    QTest::keyClicks(w.Text2, "fine");
    QTest::keyClick(w.Text2, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(w.Text2, "shape");
    // Enter and Shift+Enter both come back as "\r\n", and the non-breaking spaces stay as they
    // are.
    EXPECT_EQ(w.values().description, QStringLiteral(u"Old\u00A0\u00A0lamp\r\nfine\r\nshape"));
    click(w, w.Command1);
    FrmBuild2* page2 = Forms::find<FrmBuild2>();
    ASSERT_NE(page2, nullptr);
    // On page 2 the non-breaking spaces become "&nbsp;" and the line breaks are kept.
    EXPECT_TRUE(page2->builtPage.contains("Old&nbsp;&nbsp;lamp\r\nfine\r\nshape"))
        << page2->builtPage.toStdString();
}

TEST_F(FrmBuild1Test, ClosingStoresEveryChoiceOrNone) {
    // Stored choices of an earlier session, then this session's changes.
    close(open());
    // The open and close before this one stores every key, so this session's changes alter a file
    // that already holds them all.
    FrmBuild1& w = open();
    click(w, w.ChKPay[0]);                    // "1" in the first key: the same size
    type(w.Txtother, "Cash on pickup only");  // "11": the file grows here
    const QByteArray before = readBytes(ini());
    {
        // The limit lets the file grow by at most 4 bytes, so storing the longer "Other:" text
        // fails; the file staying as it was shows the close stores all its keys or none.
        testing_support::FileSizeLimit limit(before.size() + 4);
        close(w);
    }
    // A write key by key would have stored the tick without the text.
    EXPECT_EQ(readBytes(ini()), before);

    // Without a limit the same choices are stored together.
    FrmBuild1& again = open();
    click(again, again.ChKPay[0]);
    type(again.Txtother, "Cash on pickup only");
    close(again);
    EXPECT_EQ(stored("GVCPay", "1"), "1");
    EXPECT_EQ(stored("GVCPay", "11"), "Cash on pickup only");
}

}  // namespace
