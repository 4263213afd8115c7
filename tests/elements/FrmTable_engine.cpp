// The table designer's sample view in the real browser engine.
#include <QTest>

#include "editor/FrmWeb.h"
#include "elements/FrmTable.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using elements::FrmTable;

namespace {

// The fixture adds nothing of its own; the test uses the base's engine switch, its editor window
// and its message-box queue.
class FrmTableEngineTest : public testing_support::GavelryTest {};

TEST_F(FrmTableEngineTest, TheSampleShowsTheTableAsBuilt) {
    // The engine browsers are switched on before the toolbar click opens the designer.
    useEngineBrowsers();
    web().Toolbar1->click(editor::FrmWeb::ButtonTable);
    FrmTable& w = platform::Forms::get<FrmTable>();
    EXPECT_FALSE(w.WebBrowser1->designMode());
    w.Text1->setText("Item <b>new</b>");
    w.Text2->setText("Blue mug");
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    const QString shown = w.WebBrowser1->DocumentHtml();
    EXPECT_TRUE(shown.contains("Blue mug")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("<TABLE", Qt::CaseInsensitive)) << shown.toStdString();
    // The typed tag reaches the sample as markup, not as escaped text.
    EXPECT_TRUE(shown.contains("<b>new</b>", Qt::CaseInsensitive)) << shown.toStdString();

    // The answer is queued before the click that raises it; Yes lets the list clear, so the row's
    // text leaves the sample.
    ui.expectMsgBox("Are you sure you wish list clear ?", platform::mb::Yes);
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    EXPECT_FALSE(w.WebBrowser1->DocumentHtml().contains("Blue mug"));
}

}  // namespace
