// Page 2 builds the page on its triggers and hands it to the main window.
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "builder/FrmPop.h"
#include "builder/FrmTerms.h"
#include "document/DocumentHtml.h"
#include "editor/FrmWeb.h"
#include "editor/Wait.h"
#include "platform/ParsedBrowser.h"
#include "shared/SharedRoutines.h"
#include "support/Fixture.h"

using builder::FrmBuild1;
using builder::FrmBuild2;
using editor::FrmWeb;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// Every handed-over page starts with this generator head and opening BODY, each line ending in
// CRLF. Tests match source prefixes against it.
const QString kStampedHead = "<HEAD>\r\n<META content=\"Gavelry 1.0\" name=GENERATOR></HEAD>\r\n<BODY>\r\n";

// The main window is shown first because every hand-over targets it.
class HandOverTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        web().Show();
    }

    // keyClicks, unlike setText, fires the widget's edit signals the way a user's typing does.
    // Page 2 rebuilds on these signals.
    static void type(QWidget* box, const QString& text) { QTest::keyClicks(box, text); }

    // A seller fills page 1 and presses OK; page 2 shows.
    FrmBuild2& reachPage2(const QString& picture = "http://pics.example/1.jpg") {
        // Reuses or loads page 1 and refills its fields each time, so every call starts from the
        // same listing.
        FrmBuild1& p1 = window<FrmBuild1>();
        p1.Show();
        p1.Text1->clear();
        type(p1.Text1, "Brass compass");
        p1.Text2->clear();
        type(p1.Text2, "Working order.");
        // The checkbox is clicked only when unchecked, because a click toggles it.
        if (!p1.ChKPay[0]->isChecked()) p1.ChKPay[0]->click();
        // These two values become shipping 5.00. The preview test later finds "5" stored in
        // web.ini under GVCPS/TxSH1.
        p1.TxSH1->setText("5");
        p1.TxSH2->setText("00");
        // An empty picture address leaves the picture option unset, so the page has no image.
        if (!picture.isEmpty()) {
            p1.OptP2->click();
            p1.TxP[0]->clear();
            type(p1.TxP[0], picture);
        }
        p1.Command1->click();
        FrmBuild2* p2 = Forms::find<FrmBuild2>();
        EXPECT_TRUE(p2 && p2->isVisible());
        return *p2;
    }

    // Advances the layout one step per Command2 click until Label11 shows the number. The ASSERT
    // fails if the count passes the target instead of landing on it.
    static void stepTo(FrmBuild2& p2, int layout) {
        while (p2.Label11->text().toInt() < layout) p2.Command2->click();
        ASSERT_EQ(p2.Label11->text(), QString::number(layout));
    }

    static bool builderClosed() {
        // Processes events first so that deferred unloads of the builder windows have finished
        // before they are checked.
        processEvents();
        return !Forms::isLoaded<FrmBuild1>() && !Forms::isLoaded<FrmBuild2>();
    }
};

// The page is built once at load with layout marker 0.
TEST_F(HandOverTest, PageTwoBuildsAtLoadAndOnItsTriggersOnly) {
    FrmBuild2& p2 = reachPage2();
    EXPECT_TRUE(p2.builtPage.startsWith("<HEAD>\r\n<META content=")) << p2.builtPage.left(80).toStdString();
    EXPECT_TRUE(p2.builtPage.contains("<BODY>\r\n<!-- body-buildvorlet0 -->\r\n<TABLE"));
    EXPECT_TRUE(p2.builtPage.contains("Brass compass"));

    stepTo(p2, 2);
    // Stepping the layout does not rebuild the page: the marker stays at 0.
    EXPECT_TRUE(p2.builtPage.contains("body-buildvorlet0")) << "a layout step alone does not build";
    p2.Combo5->setFocus();
    // Typing 7 after the box's text yields cellspacing 07, and that edit triggers the rebuild with
    // marker 2.
    QTest::keyClick(p2.Combo5, Qt::Key_End);
    type(p2.Combo5, "7");
    EXPECT_TRUE(p2.builtPage.contains("body-buildvorlet2"));
    EXPECT_TRUE(p2.builtPage.contains("cellspacing=07 ")) << p2.builtPage.toStdString();

    // The scroll bar and the border-colour dialog each rebuild the page, with their values showing
    // up as border and bordercolor attributes.
    p2.HScroll1->setValue(4);
    EXPECT_TRUE(p2.builtPage.contains(" border=4>")) << p2.builtPage.toStdString();

    ui.expectColor(QColor(0x12, 0x34, 0x56));
    p2.Command8->click();  // border colour
    EXPECT_TRUE(p2.builtPage.contains("bordercolor=#123456")) << p2.builtPage.toStdString();
}

// Page 2 always gets a ParsedBrowser, even with the engine factory installed.
TEST_F(HandOverTest, TheRebuildParsesWithoutRunningOrFetchingAnything) {
    // Even where the windows get the rendering engine, page 2 reads its page with the parser.
    platform::setBrowserFactory(&platform::createEngineBrowser);
    // The picture address carries a quote and a script tag.
    FrmBuild2& p2 = reachPage2("http://pics.example/1.jpg\"><script>alert(1)</script>");
    EXPECT_NE(dynamic_cast<platform::ParsedBrowser*>(p2.WebBrowser1), nullptr);
    EXPECT_TRUE(p2.WebBrowser1->designMode());
    // The address stays one attribute value: no script element comes of it.
    EXPECT_TRUE(p2.builtPage.contains(
        "<IMG src=\"http://pics.example/1.jpg&quot;><script>alert(1)</script>\" border=0>"))
        << p2.builtPage.toStdString();
    // The quote becomes &quot;, so the script text stays inside the src value. The case-sensitive
    // check finds no uppercase SCRIPT element made from it.
    EXPECT_FALSE(p2.builtPage.contains("<SCRIPT", Qt::CaseSensitive));
}

// Back colour 255 in web.ini gives the editor a red background, with colouring on (Check1). Layout
// 2 and then layout 3 are handed over.
TEST_F(HandOverTest, OpenWithEditorFromThePreviewWithColouring) {
    WriteINI("Color", "Back", "255", programFile("web.ini"));  // red
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabPreview);
    w.Check1->setChecked(true);
    // These two buttons' states are recorded so that the hand-over can be shown to leave them
    // unchanged.
    const bool selectOffBefore = w.CmdOffLeg->isEnabled();
    const bool pictureBefore = w.CmdPic->isEnabled();

    for (const int layout : {2, 3}) {
        FrmBuild2& p2 = reachPage2();
        // A page handed over before is changed work: the main window asks before replacing it.
        if (layout == 3) ui.expectMsgBox("File has changed", mb::No);
        stepTo(p2, layout);
        p2.Command23->click();

        EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabEditor);
        const QString source = w.RichTextBox1->Text();
        EXPECT_TRUE(
            source.startsWith(kStampedHead + "<!-- body-buildvorlet" + QString::number(layout) + " -->"))
            << source.left(160).toStdString();
        EXPECT_TRUE(w.Check1->isChecked());
        EXPECT_EQ(w.RichTextBox1->backColor(), QColor(255, 0, 0));
        // After the hand-over, neither Picture1 nor any Wait window is left showing.
        EXPECT_FALSE(w.Picture1->isVisible());
        const editor::Wait* wait = Forms::find<editor::Wait>();
        EXPECT_TRUE(!wait || !wait->isVisible());

        EXPECT_TRUE(w.CmdTitle->isEnabled());
        EXPECT_FALSE(w.CmdLine->isEnabled());
        EXPECT_TRUE(w.CmdDes->isEnabled());
        EXPECT_TRUE(w.CmdCell->isEnabled());
        // The description menu item is enabled only for layout 3 and off for layout 2.
        EXPECT_EQ(window<builder::FrmPop>().muDesc->isEnabled(), layout == 3);
        EXPECT_EQ(w.CmdOffLeg->isEnabled(), selectOffBefore);
        EXPECT_EQ(w.CmdPic->isEnabled(), pictureBefore);

        EXPECT_TRUE(builderClosed());
        // Proves that page 1 wrote its choices to web.ini on its way out.
        EXPECT_EQ(ReadINI("GVCPS", "TxSH1", programFile("web.ini")), "5") << "page 1 stored its choices";
    }
}

// Command24 switches from the Internet tab to Preview, writing the page both to the source box and
// to the design browser.
TEST_F(HandOverTest, OpenWithPreviewFromTheInternetTab) {
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabInternet);
    FrmBuild2& p2 = reachPage2();
    p2.Command24->click();
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);
    const QString source = w.RichTextBox1->Text();
    EXPECT_TRUE(source.startsWith(kStampedHead + "<!-- body-buildvorlet0 -->"));
    const auto& design = static_cast<platform::ParsedBrowser&>(*w.WebBrowser1);
    EXPECT_TRUE(design.writtenHtml().contains("<!-- body-buildvorlet0 -->"));
    EXPECT_TRUE(builderClosed());
}

// Asks whether to replace unsaved source. Cancel keeps the page. Yes on an untitled page opens
// Save As, which is cancelled here and also keeps the page. Only No lets the hand-over proceed.
TEST_F(HandOverTest, UnsavedWorkIsNotReplacedWithoutAsking) {
    struct Row {
        const char* name;
        int answer;
        bool saveDialog;  // Yes leads to Save As for an untitled page; it is cancelled
        bool handedOver;
    };
    const Row rows[] = {
        {"Cancel", mb::Cancel, false, false},
        {"Yes, but the save is cancelled", mb::Yes, true, false},
        {"No", mb::No, false, true},
    };
    for (const Row& r : rows) {
        FrmWeb& w = web();
        w.RichTextBox1->setText("<P>my own page</P>");
        FrmBuild2& p2 = reachPage2();
        ui.expectMsgBox("File has changed", r.answer);
        // Answering the save dialog with nullopt cancels it.
        if (r.saveDialog) ui.expectSave(std::nullopt);
        p2.Command23->click();
        processEvents();
        if (r.handedOver) {
            EXPECT_TRUE(w.RichTextBox1->Text().startsWith(kStampedHead)) << r.name;
            EXPECT_TRUE(builderClosed()) << r.name;
        } else {
            EXPECT_EQ(w.RichTextBox1->Text(), "<P>my own page</P>") << r.name;
            EXPECT_EQ(Forms::find<FrmBuild2>(), &p2) << r.name;
            EXPECT_TRUE(p2.isVisible() && p2.isEnabled()) << r.name;
            EXPECT_TRUE(Forms::isLoaded<FrmBuild1>()) << r.name;
            // Leave the builder for the next row.
            ui.expectMsgBox("Are you sure you wish cancel it ?", mb::Yes);
            // On rows that kept the page, Cancel with a confirmed Yes closes the builder so the
            // next row starts fresh.
            p2.Command4->click();
            EXPECT_TRUE(builderClosed());
        }
    }
}

// An edit in the design view is unsaved work too. A way back the design view refuses (the edit
// nests the page too deeply) stops the hand-over, whatever the answer: the page and the edit stay.
TEST_F(HandOverTest, ADesignViewEditIsNotReplacedWithoutAskingNorPastARefusedWayBack) {
    const QString page = "<P>my own page</P>";
    // kMaxDocumentDepth nested B tags, added inside BODY, go past the depth the design view
    // accepts.
    const QString deep = QString("<B>").repeated(document::kMaxDocumentDepth) + "deep";
    struct Row {
        const char* name;
        QString edit;
        int answer;
        bool refused;
        bool handedOver;
    };
    const Row rows[] = {
        {"Cancel", "<P>edited</P>", mb::Cancel, false, false},
        {"No", "<P>edited</P>", mb::No, false, true},
        {"No, the way back refused", deep, mb::No, true, false},
        {"Yes, the way back refused", deep, mb::Yes, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FrmWeb& w = web();
        auto& design = static_cast<platform::ParsedBrowser&>(*w.WebBrowser1);
        design.writePage(QString());  // nothing left from the row before
        w.SSTab1->setTab(FrmWeb::TabEditor);
        w.RichTextBox1->setText(page);
        // The source is saved to a file first, so the source alone is not changed work; only the
        // design-view edit is.
        w.Text2->setText(scratchFile("mine.htm"));
        ASSERT_TRUE(w.mnsave_Click());
        w.SSTab1->setTab(FrmWeb::TabPreview);
        // The edit is inserted before the closing BODY and applied through editDocument, as an
        // edit made in the design view.
        QString edited = design.readDocumentHtml().html;
        edited.insert(edited.lastIndexOf("</BODY>"), r.edit);
        design.editDocument(edited);

        FrmBuild2& p2 = reachPage2();
        ui.expectMsgBox("File has changed", r.answer);
        // A refused way back shows this second message whatever the answer.
        if (r.refused) ui.expectMsgBox("Your changes stay in the design view", mb::OK);
        p2.Command23->click();
        processEvents();
        // Checks that every expected box was shown, including the refusal message.
        ui.verifyAllUsed();
        if (r.handedOver) {
            EXPECT_TRUE(w.RichTextBox1->Text().startsWith(kStampedHead));
            EXPECT_TRUE(builderClosed());
            continue;
        }
        // The main window stays on Preview with the saved source untouched and the edit still in
        // the design view.
        EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);
        EXPECT_EQ(w.RichTextBox1->Text(), page);
        EXPECT_TRUE(design.writtenHtml().contains(r.edit));
        ASSERT_EQ(Forms::find<FrmBuild2>(), &p2);
        EXPECT_TRUE(p2.isVisible() && p2.isEnabled());
        ui.expectMsgBox("Are you sure you wish cancel it ?", mb::Yes);
        p2.Command4->click();
        EXPECT_TRUE(builderClosed());
    }
}

// Colouring pauses the hand-over and lets events run. The singleShot(0) fires inside that pause,
// which ranDuringPause confirms, and every input it sends must be ignored. Page 1 stays loaded but
// hidden.
TEST_F(HandOverTest, TheBuilderRefusesInputWhileTheHandOverWaits) {
    web().Check1->setChecked(true);  // the colouring pauses let events in
    FrmBuild2& p2 = reachPage2();
    bool ranDuringPause = false;
    QTimer::singleShot(0, [&] {
        ranDuringPause = true;
        p2.Command23_Click();  // a second hand-over
        p2.Command24->click();
        p2.Command6->click();  // Back
        p2.Command4->click();  // Cancel (would ask)
        p2.close();            // close box
        EXPECT_EQ(Forms::find<FrmBuild2>(), &p2);
        EXPECT_TRUE(Forms::isLoaded<FrmBuild1>());
        EXPECT_FALSE(Forms::find<FrmBuild1>()->isVisible());
    });
    p2.Command23->click();
    EXPECT_TRUE(ranDuringPause);
    // Ending on the Editor tab shows that the Preview click during the pause did nothing.
    EXPECT_EQ(web().SSTab1->Tab(), FrmWeb::TabEditor) << "the preview command did not run";
    EXPECT_TRUE(builderClosed());
}

// The main window is closed inside the colouring pause. No discards the new page, so the close
// goes through. The hand-over must then stop without touching the deleted window, and the builder
// must still close.
TEST_F(HandOverTest, TheProgramMayEndWhileTheHandOverColours) {
    FrmWeb& w = web();
    w.Check1->setChecked(true);  // the colouring pauses let events in
    FrmBuild2& p2 = reachPage2();
    bool ended = false;
    QTimer::singleShot(0, [&] {
        ui.expectMsgBox("File has changed", mb::No);  // the new page is not saved yet
        ended = w.close();
    });
    // The main window goes during the pause (deleted there): going on with the colouring, or with
    // the builder's own closing, would touch what is gone.
    p2.Command23->click();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Forms::isLoaded<FrmWeb>());
    EXPECT_TRUE(builderClosed());
}

TEST_F(HandOverTest, EditedTermsReachTheNextPage) {
    // Page 1's Command4 opens the location terms.
    FrmBuild1& p1 = window<FrmBuild1>();
    p1.Show();
    writeBytes(programFile("weblst2.ini"), "<P>old</P>\r\n");
    p1.Command4->click();  // location terms
    builder::FrmTerms& terms = window<builder::FrmTerms>();
    EXPECT_EQ(terms.caption(), "- Location Shipping - Terms of Lists");
    // The line break that ends the file is not part of the text.
    EXPECT_EQ(static_cast<platform::ParsedBrowser&>(*terms.WebBrowser1).writtenHtml(), "<P>old</P>");
    // The OK-stored terms appear in page 2 between the Body2-body markers, inside a FONT element.
    // No picture is given so that layout 0 is built.
    terms.WebBrowser1->writePage("<P>Ships within <B>2</B> days</P>");
    terms.Command14->click();
    FrmBuild2& p2 = reachPage2(QString());
    EXPECT_TRUE(p2.builtPage.contains(
        "<!-- Body2-body --><FONT color=#000000 size=3 face=Arial>\r\n\r\n<P>Ships within "
        "<B>2</B> days</P>\r\n<BR></FONT><!-- Body2-body2 -->"))
        << p2.builtPage.toStdString();
}

// Runs each answer row for both hand-over buttons: Command23 opens with Editor and Command24 opens
// with Preview.
TEST_F(HandOverTest, TheHandedOverPageIsANewUntitledPage) {
    // The main window holds draft.htm; whatever the save question's answer, the listing must not
    // go over that file at the next Save.
    struct Row {
        const char* name;
        bool edited;  // the draft has unsaved changes: the save question comes
        int answer;   // to the save question
        const char* draftAfter;
    };
    const Row rows[] = {
        {"Yes", true, mb::Yes, "<P>draft, edited</P>\r\n"},  // saved where it came from
        {"No", true, mb::No, "<P>draft</P>\r\n"},
        {"no question", false, 0, "<P>draft</P>\r\n"},
    };
    const QString draft = scratchFile("draft.htm");
    for (const bool toPreview : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (toPreview ? ", Open with Preview" : ", Open with Editor"));
            FrmWeb& w = web();
            w.SSTab1->setTab(FrmWeb::TabEditor);
            writeBytes(draft, "<P>draft</P>");
            // Clears unsaved changes left from the previous round, answering No, before opening
            // the draft.
            if (w.Changed) ui.expectMsgBox("File has changed", mb::No);
            ui.expectOpen(draft);
            w.MnOpen->trigger();
            // Saving just after opening clears the changed flag, so the save question comes only
            // on rows that edit the draft.
            w.mnsave->trigger();  // nothing to lose now: no question at the hand-over
            ASSERT_EQ(w.caption(), "draft.htm - Gavelry 1.0");
            if (r.edited) w.RichTextBox1->setText("<P>draft, edited</P>");

            FrmBuild2& p2 = reachPage2();
            if (r.edited) ui.expectMsgBox("File has changed", r.answer);
            (toPreview ? p2.Command24 : p2.Command23)->click();
            processEvents();
            ASSERT_TRUE(w.RichTextBox1->Text().startsWith(kStampedHead));
            // Whatever the answer, the handed-over page is untitled, so it cannot overwrite
            // draft.htm.
            EXPECT_EQ(w.caption(), "Untitled - Gavelry 1.0");

            // The first Save asks for a name.
            const QString listing = scratchFile("listing.htm");
            // Removes the target so that the listing check below reflects this save alone.
            QFile::remove(listing);
            ui.expectSave(listing);
            w.mnsave->trigger();
            EXPECT_EQ(ui.last().kind, "save");
            // The draft holds the edit only when Yes saved it. The listing goes to the newly
            // chosen file.
            EXPECT_EQ(readBytes(draft), r.draftAfter);
            EXPECT_TRUE(readBytes(listing).contains("body-buildvorlet0"));
            EXPECT_EQ(w.caption(), "listing.htm - Gavelry 1.0");
        }
    }
}

}  // namespace
