// The main window on an X display that offers no GL (as some remote desktops and virtual machines
// have; this test's environment turns the toolkit's GL off): the engine draws its views in software,
// the page shows in the design view and in the preview, and the program goes on with the page.
#include <Qsci/qsciscintilla.h>

#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "editor/FrmWeb.h"
#include "support/EngineView.h"
#include "support/ProgramOnX.h"
#include "support/XDisplay.h"

using editor::FrmWeb;
using testing_support::engineViewComesInto;
namespace x11 = testing_support::x11;

namespace {

const QColor kPageColour(0, 255, 0);

// Whether the screen shows the page's colour in the middle of the browser's place, as the seller
// sees it (not as the toolkit would draw the widget on request).
bool pageShownIn(const platform::Browser* browser) {
    const QWidget* view = const_cast<platform::Browser*>(browser)->widget();
    if (!view->isVisible()) return false;
    const QPoint middle = view->mapToGlobal(view->rect().center());
    const QImage shot = view->screen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage();
    return !shot.isNull() && shot.pixelColor(0, 0) == kPageColour;
}

using FrmWebWithoutGlTest = testing_support::ProgramOnXTest;

TEST_F(FrmWebWithoutGlTest, TheDesignViewAndThePreviewShowThePageAndTheSourceStays) {
    FrmWeb& w = web();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));
    QTest::mouseClick(w.RichTextBox1->editor()->viewport(), Qt::LeftButton);
    const QString page = "<BODY bgcolor=\"#00FF00\">Lamp</BODY>";
    QTest::keyClicks(w.RichTextBox1->editor(), page);
    ASSERT_EQ(w.RichTextBox1->Text(), page);

    QTabBar* tabs = w.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(FrmWeb::TabPreview).center());
    ASSERT_TRUE(engineViewComesInto(w));
    EXPECT_TRUE(x11::eventually([&] { return pageShownIn(w.WebBrowser1); })) << "the design view";

    QTest::mouseClick(w.Option2, Qt::LeftButton);  // Design Off: the preview
    EXPECT_TRUE(x11::eventually([&] { return pageShownIn(w.WebBrowser3); })) << "the preview";

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(FrmWeb::TabEditor).center());
    EXPECT_TRUE(x11::eventually([&] { return w.RichTextBox1->isVisible(); }));
    EXPECT_EQ(w.RichTextBox1->Text(), page);
}

}  // namespace
