// Every dialog that adds to the editor is refused while the preview is shown and stays for another
// try; on any other tab its fragment goes in and it closes (or hides, where it keeps its state).
#include <QAbstractButton>
#include <QClipboard>
#include <functional>

#include "designers/Fader5.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "editor/FrmWord.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmBody.h"
#include "elements/FrmColorcode.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "elements/Pics.h"
#include "support/WindowTest.h"

using editor::FrmWeb;
using platform::Forms;
namespace mb = platform::mb;

namespace {

const QString kRefusal =
    "Cannot add to editor because preview is open, please click tag ''Editor'' to open first.";

// One row of the table: how to reach the dialog and make it ready, what a successful add puts in,
// and how to read whether it is still loaded and shown afterwards.
struct Dialog {
    const char* name;
    // Opens the dialog from the main window as the seller does and readies it to add; gives its
    // add button.
    std::function<QAbstractButton*()> open;
    // The test expects source() to equal fragment + page, so this text must land ahead of whatever
    // the tab left in the source.
    QString fragment;  // what goes into an empty source
    // After the add, loaded() is compared with this flag: true means the form stays loaded but is
    // no longer visible; false means it must be unloaded.
    bool hides;        // hidden after adding, still loaded
    std::function<bool()> loaded;
    std::function<bool()> visible;
    // The tab shown for the second click; Fader5 passes TabEditor because it adds nothing on the
    // Internet tab.
    int addsOn = FrmWeb::TabInternet;  // another tab, on which it adds
};

// Builds a row for form type T. The loaded and visible checks ask Forms for T each time rather
// than holding a pointer, so they still answer once the form has been unloaded.
template <class T>
Dialog dialog(const char* name, std::function<void()> open, std::function<QAbstractButton*(T&)> ready,
              const QString& fragment, bool hides = false, int addsOn = FrmWeb::TabInternet) {
    return {name,
            [open, ready] {
                // The opener runs before ready, so ready fills in the instance the main window
                // just opened and returns its add button.
                open();
                return ready(Forms::get<T>());
            },
            fragment,
            hides,
            [] { return Forms::isLoaded<T>(); },
            [] { return Forms::isLoaded<T>() && Forms::find<T>()->isVisible(); },
            addsOn};
}

// The fixture adds nothing; web(), showTab, setSource, source, clipboard and ui all come from the
// base.
class PreviewRefusalTest : public testing_support::WindowTest<> {};

TEST_F(PreviewRefusalTest, EachDialogIsRefusedOnThePreviewTabAndAddsOnTheOthers) {
    using namespace elements;
    using namespace designers;
    FrmWeb& main = web();
    // The outer lambda binds the toolbar button number, so each row gets its own opener that
    // clicks that button on the main window.
    const auto toolbar = [&main](int button) { return [&main, button] { main.Toolbar1->click(button); }; };
    // The list dialogs open from the chooser the toolbar opens.
    const auto chooser = [&main](QPushButton* FrmListChoose::*button) {
        return [&main, button] {
            main.Toolbar1->click(FrmWeb::ButtonList);
            (Forms::get<FrmListChoose>().*button)->click();
        };
    };
    const Dialog dialogs[] = {
        dialog<FrmHR>(
            "FrmHR", toolbar(FrmWeb::ButtonRule), [](FrmHR& d) { return d.Command6; },
            "<HR width=100% size=0 color=#000000 align=Left>"),
        dialog<FrmColorcode>(
            "FrmColorcode", [&main] { main.muncolorcode->trigger(); },
            [](FrmColorcode& d) { return d.Command4; }, "#000000", true),
        dialog<Pics>(
            "Pics", toolbar(FrmWeb::ButtonPicture),
            [](Pics& d) {
                // Everything is selected first so the typed path replaces the field's text, which
                // makes the src in the fragment exactly "a.jpg".
                d.Text1->selectAll();
                QTest::keyClicks(d.Text1, "a.jpg");
                return d.Command4;
            },
            "<IMG src=\"a.jpg\" border=0>\r\n"),
        dialog<FrmBody>(  // at the start of the source
            "FrmBody", toolbar(FrmWeb::ButtonBody),
            [](FrmBody& d) {
                QTest::mouseClick(d.Check2, Qt::LeftButton);
                return d.Command1;
            },
            "<body text=#000000>\r\n"),
        dialog<FrmAddTable>(
            "FrmAddTable", [&main] { main.munaddtable->trigger(); },
            [](FrmAddTable& d) { return d.Command1; },
            "<TABLE Align=\"left\" Border=\"0\" bordercolor=\"#000000\" cellspacing=\"0\" cellpadding=\"0\" "
            "bgcolor=\"#000000\">\r\n</TABLE>\r\n"),
        dialog<FrmTable>(
            "FrmTable", toolbar(FrmWeb::ButtonTable),
            [](FrmTable& d) {
                // Command4 puts the row into the table, and only then does Command2 have something
                // to add.
                d.Text1->setText("x");
                QTest::mouseClick(d.Command4, Qt::LeftButton);  // the row goes into the table
                return d.Command2;
            },
            "<BODY>\r\n"
            "<TABLE width=0% height=0% align=Left borderColor=#000000 cellspacing=0 cellpadding=0 border=0 "
            "bgcolor=#000000>\r\n"
            "<TBODY>\r\n<TR>\r\n"
            "<TD bgcolor=#FFFFFF colSpan=2 width=0 height=0 align=Left><Font face=Arial size=3 "
            "color=#000000>x</FONT>\r\n"
            "</TD></TR>\r\n</TBODY>\r\n</TABLE>\r\n"),
        dialog<FrmList>(
            "FrmList", chooser(&FrmListChoose::Command1),
            [](FrmList& d) {
                // The item must be added to the list before Command6 adds the list; otherwise the
                // expected fragment would have no <li>.
                QTest::keyClicks(d.Text1, "a");
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                return d.Command6;
            },
            "<Font color=#000000><ul>\r\n<li><Font face=Arial size=3 color=#000000>a</Font>\r\n</ul>\r\n"
            "</Font>\r\n"),
        dialog<FrmList2>(
            "FrmList2", chooser(&FrmListChoose::Command2),
            [](FrmList2& d) {
                QTest::keyClicks(d.Text1, "a");
                QTest::mouseClick(d.Command3, Qt::LeftButton);
                return d.Command12;
            },
            "&nbsp;<FONT face=Webdings size=3 color=#000000>4</FONT><FONT face=Arial size=3 "
            "color=#000000>&nbsp;a&nbsp;</FONT><BR>\r\n"),
        dialog<Fader5>(  // on the Internet tab it adds nothing
            "Fader5", toolbar(FrmWeb::ButtonText),
            [](Fader5& d) {
                // Focus goes to Text1 first so the typed key lands in it.
                d.Text1->setFocus();
                QTest::keyClicks(d.Text1, "a");
                return d.Command2;
            },
            "<Font face=Arial size=3 color=#000000>a</FONT>\r\n", false, FrmWeb::TabEditor),
        dialog<editor::FrmWord>(  // the chosen word must still be chosen for the second try
            "FrmWord", [&main] { main.muQW->trigger(); },
            [](editor::FrmWord& d) {
                // Command1 fills List1 for the typed word; events are processed so visualItemRect
                // has a real geometry before the first row is clicked.
                QTest::keyClicks(d.Text1, "word");
                QTest::mouseClick(d.Command1, Qt::LeftButton);
                PreviewRefusalTest::processEvents();  // the list lays its rows out
                const QRect row = d.List1->visualItemRect(d.List1->item(0));
                QTest::mouseClick(d.List1->viewport(), Qt::LeftButton, {}, row.center());
                return d.Command4;
            },
            "word"),
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        // Each row starts on the editor tab with an empty source, so the refused click can be
        // checked against "" and the later add against fragment + page.
        showTab(FrmWeb::TabEditor);
        setSource("");
        QAbstractButton* add = d.open();

        showTab(FrmWeb::TabPreview);
        // The clipboard is seeded so the check below catches a refused add that still copied its
        // fragment.
        QApplication::clipboard()->setText("before");
        // Exactly one new message box must appear; a count taken before the click tells the
        // refusal apart from boxes shown earlier.
        const size_t asked = ui.shown().size();
        ui.expectMsgBox(kRefusal, mb::OK);
        QTest::mouseClick(add, Qt::LeftButton);
        ASSERT_EQ(ui.shown().size(), asked + 1) << "no refusal";
        EXPECT_EQ(ui.last().title, "Error");
        EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Information);
        EXPECT_EQ(source(), "");
        EXPECT_EQ(clipboard(), "before");
        // Pending events are run so a close or hide queued by the click would already have
        // happened when visibility is read.
        processEvents();
        EXPECT_TRUE(d.visible()) << "refused: the dialog stays for another try";

        showTab(d.addsOn);
        const QString page = source();  // the editor tab takes the design view's page back
        QTest::mouseClick(add, Qt::LeftButton);
        // The same button is clicked again without reopening the dialog, so the dialog's state
        // must have survived the refusal.
        EXPECT_EQ(source(), d.fragment + page);
        processEvents();
        EXPECT_FALSE(d.visible());
        // A dialog that hides must still be loaded; every other dialog must have unloaded itself.
        EXPECT_EQ(d.loaded(), d.hides);
    }
}

}  // namespace
