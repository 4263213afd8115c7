// An edit made in the design view is a change of the page: no way out of the design view (Exit,
// Open, New, Design Off, another tab) drops it without the seller's word, and a view that cannot
// give it back keeps the seller there, told why.
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "platform/Ui.h"
#include "support/DeepPages.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::ParsedBrowser;
using testing_support::clickTab;
using Status = platform::Browser::ReadStatus;
namespace mb = platform::mb;

namespace {

const QString kPage = "<HTML><BODY><P>Brass compass</P></BODY></HTML>";
const QString kEdit = "<P>edited in the design view</P>";

class FrmWebDesignEditsTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        web().Show();
    }
    ParsedBrowser& design() { return static_cast<ParsedBrowser&>(*web().WebBrowser1); }

    // A page opened and saved, shown in the design view.
    QString openSavedPageInDesignView() {
        FrmWeb& w = web();
        const QString path = scratchFile("compass.htm");
        writeBytes(path, kPage.toUtf8());
        ui.expectOpen(path);
        w.MnOpen->trigger();
        EXPECT_TRUE(w.mnsave_Click());
        EXPECT_FALSE(w.Changed);
        clickTab(w, FrmWeb::TabPreview);
        return path;
    }
    // The seller adds a paragraph at the end of the design view's page.
    void editInDesignView(const QString& added = kEdit) {
        QString html = design().readDocumentHtml().html;
        html.insert(html.lastIndexOf("</BODY>"), added);
        design().editDocument(html);
    }
    QString fileText(const QString& path) { return QString::fromUtf8(readBytes(path)); }
};

// Each command that ends the page asks first; Cancel keeps the page with its edit, Yes saves the
// edit first.
TEST_F(FrmWebDesignEditsTest, EveryCommandThatReplacesThePageAsksAboutADesignViewEdit) {
    struct Row {
        const char* name;
        QAction* FrmWeb::*command;
        bool dialogAfterYes;  // Open asks for the file to open once the page is saved
    };
    const Row rows[] = {
        {"Open", &FrmWeb::MnOpen, true},
        {"New", &FrmWeb::MnNew, false},
        {"Exit", &FrmWeb::MnExit, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FrmWeb& w = web();
        const QString path = openSavedPageInDesignView();
        const QString saved = fileText(path);
        editInDesignView();

        ui.expectMsgBox("File has changed", mb::Cancel);
        (w.*r.command)->trigger();
        ui.verifyAllUsed();
        ASSERT_TRUE(platform::Forms::isLoaded<FrmWeb>());
        EXPECT_EQ(fileText(path), saved);
        clickTab(w, FrmWeb::TabEditor);
        EXPECT_TRUE(w.RichTextBox1->Text().contains(kEdit));

        clickTab(w, FrmWeb::TabPreview);
        editInDesignView("<P>second edit</P>");
        ui.expectMsgBox("File has changed", mb::Yes);
        if (r.dialogAfterYes) ui.expectOpen(std::nullopt);
        (w.*r.command)->trigger();
        ui.verifyAllUsed();
        EXPECT_TRUE(fileText(path).contains(kEdit + "<P>second edit</P>")) << fileText(path).toStdString();
        processEvents();
        if (!platform::Forms::isLoaded<FrmWeb>()) break;  // Exit ended the program (the last row)
    }
}

// A click or a command that changed nothing is no edit: the page counts as unchanged.
TEST_F(FrmWebDesignEditsTest, AVisitWithoutAnEditAsksNothing) {
    FrmWeb& w = web();
    openSavedPageInDesignView();
    design().editDocument(design().readDocumentHtml().html);
    w.Command6->click();  // Indent, where the parsed view changes nothing
    EXPECT_TRUE(w.close());
}

// The way back is refused (the edit nests the page too deeply): New, Open and Exit, answered
// either way, leave the page and the edit where they are.
TEST_F(FrmWebDesignEditsTest, ARefusedWayBackCancelsTheCommand) {
    FrmWeb& w = web();
    const QString path = openSavedPageInDesignView();
    const QString saved = fileText(path);
    editInDesignView(QString("<B>").repeated(document::kMaxDocumentDepth) + "deep");
    const QString stays = "Your changes stay in the design view";

    ui.expectMsgBox(stays, mb::OK);
    w.MnNew->trigger();
    ui.expectMsgBox("File has changed", mb::Yes);
    ui.expectMsgBox(stays, mb::OK);
    w.MnOpen->trigger();  // no file dialog follows
    ui.expectMsgBox("File has changed", mb::Yes);
    ui.expectMsgBox(stays, mb::OK);
    EXPECT_FALSE(w.close());
    ui.verifyAllUsed();

    EXPECT_EQ(fileText(path), saved);
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);
    EXPECT_TRUE(design().writtenHtml().contains("deep"));
}

// Leaving the design view by Design Off, or by the Internet tab, then the Editor tab: the edit
// reaches the source.
TEST_F(FrmWebDesignEditsTest, AnEditReachesTheSourceByEveryPathToTheEditorTab) {
    FrmWeb& w = web();
    struct Row {
        const char* name;
        std::function<void()> leave;
    };
    const Row rows[] = {
        {"Design Off", [&] { QTest::mouseClick(w.Option2, Qt::LeftButton); }},
        {"Internet tab", [&] { clickTab(w, FrmWeb::TabInternet); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString path = openSavedPageInDesignView();
        QTest::mouseClick(w.Option1, Qt::LeftButton);
        editInDesignView();
        r.leave();
        clickTab(w, FrmWeb::TabEditor);
        EXPECT_TRUE(w.RichTextBox1->Text().contains(kEdit)) << w.RichTextBox1->Text().toStdString();
        EXPECT_TRUE(w.Changed);
        ui.expectMsgBox("File has changed", mb::Yes);
        w.MnNew->trigger();
        EXPECT_TRUE(fileText(path).contains(kEdit));
    }
}

// The design view does not answer, or its page process ended with the edits: the seller stays in
// the design view, told the true reason, and is the one to let the edits go.
TEST_F(FrmWebDesignEditsTest, AFailedReadKeepsTheSellerInTheDesignView) {
    FrmWeb& w = web();
    openSavedPageInDesignView();
    const QString source = w.RichTextBox1->Text();
    editInDesignView();

    design().failReadsAfterEdits(Status::NoAnswer);
    ui.expectMsgBox("did not answer in time. Your changes stay in the design view: try again", mb::OK);
    clickTab(w, FrmWeb::TabEditor);
    ui.verifyAllUsed();
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);
    EXPECT_EQ(w.RichTextBox1->Text(), source);

    design().failReadsAfterEdits(Status::EngineGone);
    ui.expectMsgBox("its page process has ended", mb::No);
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabPreview);
    ui.expectMsgBox("its page process has ended", mb::Yes);
    clickTab(w, FrmWeb::TabEditor);
    ui.verifyAllUsed();
    EXPECT_EQ(w.SSTab1->Tab(), FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), source);

    // Answering again, the view gives the edit back.
    clickTab(w, FrmWeb::TabPreview);
    editInDesignView();
    design().failReadsAfterEdits(Status::NoAnswer);
    ui.expectMsgBox("did not answer in time", mb::OK);
    clickTab(w, FrmWeb::TabEditor);
    design().failReadsAfterEdits(std::nullopt);
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_TRUE(w.RichTextBox1->Text().contains(kEdit));
}

// A page the design view refuses leaves it empty: it takes no typing and no formatting until it
// holds a page of the seller's again.
TEST_F(FrmWebDesignEditsTest, ARefusedPageLeavesAViewThatTakesNoInput) {
    FrmWeb& w = web();
    const auto takesInput = [&] { return w.WebBrowser1->widget()->isEnabled() && w.Command6->isEnabled(); };
    w.RichTextBox1->setText("<BODY>" + QString("<B>").repeated(1000) + "x</BODY>");
    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    EXPECT_FALSE(takesInput());
    ui.expectMsgBox("nests its elements too deeply for the preview", mb::OK);
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    QTest::mouseClick(w.Option1, Qt::LeftButton);
    ui.verifyAllUsed();
    EXPECT_FALSE(takesInput());

    clickTab(w, FrmWeb::TabEditor);
    w.RichTextBox1->setText(kPage);
    clickTab(w, FrmWeb::TabPreview);
    EXPECT_TRUE(takesInput());
}

}  // namespace
