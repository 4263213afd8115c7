// The terms editor with a parsed document: its bar, its files and its life.
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "builder/FrmBuild1.h"
#include "builder/FrmTerms.h"
#include "builder/TermsText.h"
#include "platform/Desktop.h"
#include "platform/ParsedBrowser.h"
#include "support/ComboPick.h"
#include "support/Fixture.h"

using builder::FrmBuild1;
using builder::FrmTerms;
using platform::Forms;
namespace terms = builder::terms;

namespace {

// Shared helpers for the terms editor tests. The browser is cast statically to ParsedBrowser, so
// these tests rely on the fixture giving the editor the parsing browser and not the engine.
class FrmTermsTest : public testing_support::GavelryTest {
  protected:
    // Calls openTerms on whatever instance window<FrmTerms>() yields. A second call reuses a
    // window that is still loaded, as the Cancel/OK test shows.
    FrmTerms& open(terms::Which which) {
        FrmTerms& t = window<FrmTerms>();
        t.openTerms(which);
        return t;
    }
    static platform::ParsedBrowser& doc(FrmTerms& t) {
        return static_cast<platform::ParsedBrowser&>(*t.WebBrowser1);
    }
    static void pick(QComboBox* box, const QString& item) { testing_support::pickFromList(box, item); }
};

// The size box sends the HTML font size for a listed point size. The largest listed size, 36, goes
// out as 7 and the smallest, 8, goes out as 1.
TEST_F(FrmTermsTest, SizeBoxSendsTheHtmlSizeOfAListedSize) {
    FrmTerms& t = open(terms::Payment);
    pick(t.Combo2, "36");
    pick(t.Combo2, "8");
    const QVector<platform::ParsedBrowser::Command> expected = {{"FontSize", "7"}, {"FontSize", "1"}};
    EXPECT_EQ(doc(t).commands(), expected);
}

// Only picking an item from the list sends FontName. Typing a name and pressing Return sends
// nothing, even though the box is editable. Courier New is added first so that it can be picked.
TEST_F(FrmTermsTest, TypingAFontNameSendsNothingPickingOneSendsIt) {
    FrmTerms& t = open(terms::Payment);
    t.Combo1->addItem("Courier New");
    QTest::keyClicks(t.Combo1->lineEdit(), "Verdana");
    QTest::keyClick(t.Combo1->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(doc(t).commands().isEmpty());
    pick(t.Combo1, "Courier New");
    const QVector<platform::ParsedBrowser::Command> expected = {{"FontName", "Courier New"}};
    EXPECT_EQ(doc(t).commands(), expected);
}

// Each ui.expect call answers the next dialog. Command5's colour dialog is cancelled and records
// nothing. Command11 then gets orange, which goes out as the uppercase hex #FF8000. The link
// command sends the address typed into the input box as its value.
TEST_F(FrmTermsTest, BarButtonsSendTheirCommands) {
    FrmTerms& t = open(terms::Payment);
    ui.expectColor(std::nullopt);
    t.Command5->click();  // cancelled: nothing sent
    ui.expectColor(QColor(255, 128, 0));
    t.Command11->click();
    t.Command1->click();
    t.Command10->click();
    ui.expectInput("Address of the link:", "http://shop.example/");
    t.Command16->click();
    const QVector<platform::ParsedBrowser::Command> expected = {
        {"BackColor", "#FF8000"}, {"Bold", ""}, {"JustifyRight", ""}, {"CreateLink", "http://shop.example/"}};
    EXPECT_EQ(doc(t).commands(), expected);
}

// Each kind of terms writes its own file. OK wraps the document's HTML as CRLF, BODY, text, /BODY,
// CRLF, in UTF-8, so the euro sign survives. It then hides the window, which stays loaded.
TEST_F(FrmTermsTest, OkStoresTheBodyInTheCaptionsFileAndHides) {
    struct Row {
        terms::Which which;
        const char* file;
    };
    for (const Row r : {Row{terms::Payment, "weblst.ini"}, Row{terms::LocationShipping, "weblst2.ini"},
                        Row{terms::PaysShipping, "weblst3.ini"}}) {
        // Setting the clipboard first makes it possible to check that OK leaves the user's
        // clipboard text as it was.
        platform::ClipboardSetText("copied before");
        FrmTerms& t = open(r.which);
        t.WebBrowser1->writePage(QString("<P>Terms for ") + r.file + " \u20AC</P>");
        t.Command14->click();
        EXPECT_EQ(QString::fromUtf8(readBytes(programFile(r.file))),
                  QString("\r\n<BODY><P>Terms for ") + r.file + " \u20AC</P></BODY>\r\n");
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(Forms::find<FrmTerms>(), &t) << "stays loaded";
        EXPECT_EQ(platform::ClipboardGetText(), "copied before");
    }
}

// Opening reads the file named by the caption and drops its final line break.
TEST_F(FrmTermsTest, OpeningShowsTheFilesTextOrAnEmptyDocument) {
    writeBytes(programFile("weblst.ini"), "<B>Paid \xE2\x82\xAC</B>\r\n");
    FrmTerms& t = open(terms::Payment);
    EXPECT_EQ(t.caption(), "- Payment - Terms of Lists");
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(doc(t).writtenHtml(), "<B>Paid \u20AC</B>");  // the file's closing line break is not text
    // weblst2.ini is missing: the payment text must not come along into it.
    open(terms::LocationShipping);
    // Reopening for a kind whose file is missing clears the document instead of keeping the
    // previous kind's text.
    EXPECT_EQ(doc(t).writtenHtml(), "");
    t.Command14->click();
    // OK on the empty document still writes the CRLF/BODY wrapper.
    EXPECT_EQ(readBytes(programFile("weblst2.ini")), "\r\n<BODY></BODY>\r\n");
}

// Opens the payment terms the way a user does, from page 1's tab 2. OK is pressed three times, so
// the first stored form must come back byte for byte on each later round. Hand-written files are
// normalised on the first OK, and a missing file is created with an empty body.
TEST_F(FrmTermsTest, OpenThenOkGivesTheFileBackUnchanged) {
    struct Row {
        const char* name;
        QByteArray file;
        QByteArray stored;  // what the first OK writes; every later Open and OK keeps it
    };
    const Row rows[] = {
        {"empty document", "\r\n<BODY></BODY>\r\n", "\r\n<BODY></BODY>\r\n"},
        {"text", "\r\n<BODY><P>Cash</P></BODY>\r\n", "\r\n<BODY><P>Cash</P></BODY>\r\n"},
        {"a body ending in a line break", "\r\n<BODY><P>Cash</P>\r\n</BODY>\r\n",
         "\r\n<BODY><P>Cash</P>\r\n</BODY>\r\n"},
        {"written by hand", "<P>Cash</P>\r\n", "\r\n<BODY><P>Cash</P></BODY>\r\n"},
        {"missing", {}, "\r\n<BODY></BODY>\r\n"},
    };
    FrmBuild1& page1 = window<FrmBuild1>();
    page1.Show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Removes the file so that the "missing" row starts without one. A default QByteArray is
        // null, so that row writes nothing.
        QFile::remove(programFile("weblst.ini"));
        if (!r.file.isNull()) writeBytes(programFile("weblst.ini"), r.file);
        for (int round = 0; round < 3; ++round) {
            // Selects tab 2 again each round before clicking, since Command3 is expected on that
            // tab.
            page1.SSTab1->setTab(2);
            QTest::mouseClick(page1.Command3, Qt::LeftButton);  // the payment terms
            FrmTerms& t = window<FrmTerms>();
            ASSERT_TRUE(t.isVisible());
            QTest::mouseClick(t.Command14, Qt::LeftButton);
            EXPECT_EQ(readBytes(programFile("weblst.ini")), r.stored) << "round " << round;
        }
    }
}

// A directory with the file's name makes the write fail. The error box names no reason beyond its
// fixed text, and the window stays open so the edit is not lost.
TEST_F(FrmTermsTest, FailedSaveSaysSoAndKeepsTheWindow) {
    FrmTerms& t = open(terms::Payment);
    t.WebBrowser1->writePage("<P>kept</P>");
    // A folder where the file should be: it cannot be written.
    ASSERT_TRUE(QDir(programDir.path()).mkdir("weblst.ini"));
    ui.expectMsgBox("There has been a (28)error, Cannot save file.", platform::mb::OK);
    t.Command14->click();
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(ui.last().style, platform::mb::OKOnly | platform::mb::Critical);
    EXPECT_TRUE(t.isVisible());
    // A caption that names no file.
    t.setCaption("Terms of Lists");
    // With no file named in the caption, OK shows the same error, and the written HTML stays in
    // the document.
    ui.expectMsgBox("There has been a (28)error, Cannot save file.", platform::mb::OK);
    t.Command14->click();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(doc(t).writtenHtml(), "<P>kept</P>");
}

// Cancel (Command15) unloads without writing anything.
TEST_F(FrmTermsTest, CancelUnloadsWithoutStoringOkKeepsTheWindowLoaded) {
    writeBytes(programFile("weblst3.ini"), "old\r\n");
    FrmTerms* first = &open(terms::PaysShipping);
    first->WebBrowser1->writePage("edited");
    first->Command15->click();
    // processEvents lets the deferred unload finish before the test checks that the window has
    // gone.
    processEvents();
    EXPECT_EQ(readBytes(programFile("weblst3.ini")), "old\r\n");
    EXPECT_EQ(Forms::find<FrmTerms>(), nullptr);

    FrmTerms& second = open(terms::PaysShipping);
    EXPECT_EQ(doc(second).writtenHtml(), "old");
    // Counts the fonts now, so the test can later show that reusing the loaded window does not
    // fill the font list a second time.
    const int fonts = second.Combo1->count();
    second.Command14->click();
    processEvents();
    FrmTerms& third = open(terms::Payment);
    EXPECT_EQ(&third, &second);
    EXPECT_EQ(third.Combo1->count(), fonts) << "the load step ran again";
}

// Each HEAD…/HEAD pair is removed, matching the tags in any letter case. A HEAD without a close,
// or a close before any HEAD, is kept. The nested row shows that the first HEAD pairs with the
// first /HEAD, with no counting of nesting.
TEST(TermsText, HeadBlocksRemoved) {
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"<HEAD>\r\n<META content=x name=GENERATOR></HEAD>\r\n<BODY>a</BODY>", "\r\n<BODY>a</BODY>"},
        {"<head>1</head>x<HEAD>2</HEAD>y", "xy"},
        {"<BODY>no head</BODY>", "<BODY>no head</BODY>"},
        {"a<HEAD>b</HEAD>c<HEAD>unclosed", "ac<HEAD>unclosed"},
        {"</HEAD>a<HEAD>b", "</HEAD>a<HEAD>b"},
        {"<HEAD><HEAD></HEAD></HEAD>", "</HEAD>"},
    };
    for (const Row& r : rows) EXPECT_EQ(terms::removeHeadBlocks(r.in), r.out) << r.in;
}

// Only the three exact captions map to files. The match is case-sensitive, and a caption without a
// kind gives an empty name.
TEST(TermsText, CaptionsNameTheFiles) {
    EXPECT_EQ(terms::fileNameForCaption(terms::caption(terms::Payment)), "weblst.ini");
    EXPECT_EQ(terms::fileNameForCaption("- Location Shipping - Terms of Lists"), "weblst2.ini");
    EXPECT_EQ(terms::fileNameForCaption("- Pays Shipping - Terms of Lists"), "weblst3.ini");
    EXPECT_EQ(terms::fileNameForCaption("- pays shipping - Terms of Lists"), "");
    EXPECT_EQ(terms::fileNameForCaption("Terms of Lists"), "");
}

// Uses the fixture so that programFile and writeBytes point at the test's program directory.
class TermsReaderTest : public testing_support::GavelryTest {};

TEST_F(TermsReaderTest, ReadsTheWholeFileOrNothing) {
    // A leading backslash name is read from the program directory, and a missing file yields an
    // empty string. UTF-8 is decoded, other bytes fall back to the Windows code page, and the
    // trailing CRLF is kept.
    EXPECT_EQ(terms::readTermsList("\\weblst.ini"), "");
    writeBytes(programFile("weblst.ini"), "<P>\xE2\x82\xAC 5</P>\r\n");
    EXPECT_EQ(terms::readTermsList("\\weblst.ini"), "<P>\u20AC 5</P>\r\n");
    // An older file in the Windows code page keeps its characters.
    writeBytes(programFile("weblst2.ini"), "caf\xE9\r\n");
    EXPECT_EQ(terms::readTermsList("\\weblst2.ini"), "caf\u00E9\r\n");
}

}  // namespace
