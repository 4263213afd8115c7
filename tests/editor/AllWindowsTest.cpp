// Every window of the program, opened through the registry as the program opens it: its caption,
// its client size, no dialog on the way, and a clean close. A new window adds one row.
#include <QTimer>
#include <functional>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "builder/FrmPop.h"
#include "builder/FrmTerms.h"
#include "designers/Fader5.h"
#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "editor/About.h"
#include "editor/Find.h"
#include "editor/FrmHelp.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "editor/Wait.h"
#include "editor/color.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmAutoColor.h"
#include "elements/FrmBody.h"
#include "elements/FrmColorcode.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "elements/Pics.h"
#include "support/Fixture.h"

namespace {

using platform::Forms;

// One window's expectations: how to reach it, how to ask whether it is still loaded, and the
// caption and client size it must show.
struct WindowRow {
    const char* name;
    // Returns the registry's own form by reference, so the checks act on the window the program
    // uses and not on a copy.
    std::function<platform::Form&()> open;
    // Asked only after the window's unload, where it must answer false.
    std::function<bool()> loaded;
    QString caption;
    int clientWidth;  // twips
    int clientHeight;
};

// Builds a row for window type T; both lambdas capture nothing and reach T only through the Forms
// registry, so one template serves every window.
template <class T>
WindowRow row(const char* name, const QString& caption, int width, int height) {
    // Without std::ref the lambda's return type would be deduced as a Form by value; the reference
    // wrapper lets the std::function hand back the registry's form itself.
    return {name,
            [] { return std::ref(static_cast<platform::Form&>(Forms::get<T>())); },
            [] { return Forms::isLoaded<T>(); },
            caption,
            width,
            height};
}

// Adds nothing to the shared fixture; it exists so TEST_F can use the fixture's ui, web() and
// processEvents().
class AllWindowsTest : public testing_support::GavelryTest {};

TEST_F(AllWindowsTest, EachWindowOpensWithItsCaptionAndSizeAndClosesCleanly) {
    // Each row is checked in turn, so each window opens with the main window present and every
    // earlier window already unloaded.
    const WindowRow rows[] = {
        row<editor::Find>("Find", "Find and Sreach", 4320, 2640),
        row<editor::FrmWord>("FrmWord", "Quick-Word", 4440, 4035),
        row<editor::FrmHelp>("FrmHelp", "Help", 10815, 8940),
        row<editor::About>("About", "About Gavelry 1.0", 6090, 3045),
        row<editor::Wait>("Wait", "loading...", 4620, 705),
        row<editor::color>("color", "Editor Color highlight", 4965, 1935),
        row<builder::FrmBuild1>("FrmBuild1", "Gavelry Create 1 of 2", 8805, 4785),
        row<builder::FrmBuild2>("FrmBuild2", "Gavelry Create 2 of 2 ", 7440, 4200),
        row<builder::FrmTerms>("FrmTerms", "Terms of Lists", 9570, 5625),
        row<builder::FrmPop>("FrmPop", "Popup", 4680, 15),  // a menu bar over a client of one pixel
        row<elements::FrmAddTable>("FrmAddTable", "Add Table", 5430, 3270),
        row<elements::FrmBody>("FrmBody", "Body Attributes", 3660, 4110),
        row<elements::FrmColorcode>("FrmColorcode", "Color HTML Code", 3195, 1965),
        row<elements::FrmHR>("FrmHR", "Horizontal Rule Properties", 8505, 3750),
        row<elements::FrmTable>("FrmTable", "Two Table Properties", 12240, 7170),
        row<elements::FrmAutoColor>("FrmAutoColor", "Two Cell Colors", 3120, 1830),
        row<elements::Pics>("Pics", "Picture Properties", 6765, 7425),
        row<designers::Fader5>("Fader5", " Font Properties", 9615, 6735),
        row<designers::FrmListChoose>("FrmListChoose", "Which you wish to choose ?", 3525, 1380),
        row<designers::FrmList>("FrmList", "List Properties", 11940, 5535),
        row<designers::FrmList2>("FrmList2", "List Special Character Properties", 10620, 6555),
        row<designers::FrmFonts>("FrmFonts", "Font", 4680, 2415),
        row<designers::FrmChar>("FrmChar", "Special Characters", 7410, 6030),
    };
    web();  // the main window is always there while the others run
    for (const WindowRow& r : rows) {
        SCOPED_TRACE(r.name);
        platform::Form& form = r.open();
        form.Show();
        // Events are processed before reading caption and size, so that the window has been shown.
        processEvents();
        EXPECT_EQ(form.caption(), r.caption);
        // Sizes are written in twips and converted with platform::tw before being compared with
        // the client.
        EXPECT_EQ(form.client()->width(), platform::tw(r.clientWidth));
        EXPECT_EQ(form.client()->height(), platform::tw(r.clientHeight));
        // Unload must report success, and once events are processed the registry must no longer
        // count the form loaded.
        EXPECT_TRUE(form.Unload());
        processEvents();
        EXPECT_FALSE(r.loaded());
    }
    // No dialog may have appeared for any window; on failure the last prompt shown is printed.
    EXPECT_TRUE(ui.shown().empty()) << ui.last().prompt.toStdString();
}

}  // namespace
