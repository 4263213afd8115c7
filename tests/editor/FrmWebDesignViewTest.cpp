// What the design view cannot take back into the source leaves the source as it was.
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/Ui.h"
#include "support/DeepPages.h"
#include "support/Fixture.h"

using editor::FrmWeb;
namespace mb = platform::mb;

namespace {

class FrmWebDesignViewTest : public testing_support::GavelryTest {};

TEST_F(FrmWebDesignViewTest, APageNestedTooDeeplyKeepsItsSourceOnReturnAndSave) {
    FrmWeb& w = web();
    QString page = "<HTML><BODY>";
    for (int i = 0; i < 6000; ++i) page += "<SPAN>";
    page += "deep</BODY></HTML>";
    w.RichTextBox1->setText(page);
    w.SSTab1->setTab(FrmWeb::TabPreview);

    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    w.SSTab1->setTab(FrmWeb::TabEditor);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_EQ(w.RichTextBox1->Text(), page);

    // Saving from the " Preview" tab writes the source, not what the design view could give.
    const QString path = scratchFile("deep.htm");
    w.Text2->setText(path);
    w.SSTab1->setTab(FrmWeb::TabPreview);
    ui.expectMsgBox("nests its elements too deeply for the design view", mb::OK);
    w.mnsave_Click();
    EXPECT_EQ(QString::fromUtf8(readBytes(path)), page + "\r\n");
}

// 100,000 nested DIVs (which the parser would take minutes over) are refused at once; a page
// nested moderately goes through.
TEST_F(FrmWebDesignViewTest, APageOfManyNestedDivsIsRefusedAndAModeratelyNestedOneTaken) {
    testing_support::checkDeepDivsRefusedAndModerateOnesTaken(web(), ui);
}

}  // namespace
