// What the design view cannot take back into the source leaves the source as it was; a page the
// design view or the preview refuses is told when that view is chosen.
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "support/DeepPages.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using testing_support::clickTab;
namespace mb = platform::mb;

namespace {

class FrmWebDesignViewTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        web().Show();
    }
};

TEST_F(FrmWebDesignViewTest, APageNestedTooDeeplyKeepsItsSourceOnReturnAndSave) {
    FrmWeb& w = web();
    QString page = "<HTML><BODY>";
    for (int i = 0; i < 6000; ++i) page += "<SPAN>";
    page += "deep</BODY></HTML>";
    w.RichTextBox1->setText(page);
    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    ui.verifyAllUsed();
    EXPECT_EQ(ui.last().title, "Error");
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), page);

    // Saving from the " Preview" tab writes the source, not what the design view could give.
    const QString path = scratchFile("deep.htm");
    w.Text2->setText(path);
    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    w.mnsave_Click();
    EXPECT_EQ(QString::fromUtf8(readBytes(path)), page + "\r\n");
}

// 100,000 nested DIVs (which the parser would take minutes over) are refused at once; a page
// nested to the limit goes through.
TEST_F(FrmWebDesignViewTest, APageOfManyNestedDivsIsRefusedAndAModeratelyNestedOneTaken) {
    testing_support::checkDeepDivsRefusedAndModerateOnesTaken(web(), ui);
}

// With the design switch Off the preview shows the page; refusing it, it says so, and so does the
// design view when it is switched On to take the page over.
TEST_F(FrmWebDesignViewTest, APageTheViewsRefuseIsToldWhenEachIsChosen) {
    FrmWeb& w = web();
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    ASSERT_TRUE(w.Option2->isChecked());
    const QString page = "<BODY>" + QString("<B>").repeated(1000) + "x</BODY>";
    w.RichTextBox1->setText(page);
    ui.expectMsgBox("nests its elements too deeply for the preview", mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    ui.verifyAllUsed();

    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    QTest::mouseClick(w.Option1, Qt::LeftButton);
    ui.verifyAllUsed();

    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), page);
}

// HTML closed inside an SVG element named select, which the parser misreads in the markup of the
// page (it once ended the program): refused by the design view with its reason, the source kept.
TEST_F(FrmWebDesignViewTest, APageTheParserWouldMisreadIsRefusedAndKept) {
    FrmWeb& w = web();
    const QString page = "<table><td><svg><select><foreignObject><template>";
    w.RichTextBox1->setText(page);
    ui.expectMsgBox("cannot be read back for the design view", mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    ui.verifyAllUsed();
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), page);
}

// A page the parser would take a minute over, though not nested too deeply, is refused as soon
// as the design view is chosen, naming why.
TEST_F(FrmWebDesignViewTest, APageWhoseReadingWouldTakeTooLongIsRefusedAtOnce) {
    FrmWeb& w = web();
    QString page = "<BODY><P>";
    for (int i = 0; i < document::kMaxDocumentDepth - 10; ++i)
        page += QStringLiteral("<FONT size=%1>").arg(i);
    page += "</P>" + QString("<P>x</P>").repeated(100000) + "</BODY>";
    w.RichTextBox1->setText(page);
    ui.expectMsgBox("would take too long or too much memory to show in the design view", mb::OK);
    clickTab(w, FrmWeb::TabPreview);
    ui.verifyAllUsed();
    clickTab(w, FrmWeb::TabEditor);
    EXPECT_EQ(w.RichTextBox1->Text(), page);
}

}  // namespace
