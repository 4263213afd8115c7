// Section selection by marker comments, the section buttons by layout, and the section menus.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <functional>

#include "builder/FrmPop.h"
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "shared/Sections.h"
#include "support/Fixture.h"

using builder::FrmPop;
using editor::FrmWeb;
using platform::Forms;
using shared::SectionMarkerPair;
using shared::TextSelection;
namespace sections = shared::sections;

namespace {

// Each case runs sectionSelection with the Title pair and compares the start and length it
// returns. The start marker is 19 characters, so in the first case the title begins at 2 + 19 = 21
// and "Title" is 5 long.
TEST(SectionSelection, SelectsBetweenTheLastStartMarkerAndTheNextEndMarker) {
    struct Case {
        QString text;
        TextSelection expected;
    };
    // The end marker is one character longer than the start marker (20 against 19), which is where
    // the 20s in the expected offsets come from.
    const QString s = "<!-- Body-title -->", e = "<!-- Body-title2 -->";
    // The letter-case case shows that the selection keeps the line ends: "\r\nT\r\n" is 5
    // characters and starts right after the 19-character marker.
    const Case cases[] = {
        {"ab" + s + "Title" + e + "cd", {21, 5}},
        // Two pairs: the second one.
        {s + "one" + e + "x" + s + "two" + e, {19 + 3 + 20 + 1 + 19, 3}},
        // Markers touching: a caret right after the start marker.
        {"x" + s + e, {20, 0}},
        // Typed by hand in other letter case.
        {"<!-- BODY-TITLE -->\r\nT\r\n<!-- body-title2 -->", {19, 5}},
        // No start marker: the whole text, at most its first 90,000 characters.
        {"plain page", {0, 10}},
        {QString(100000, u'x'), {0, 90000}},
        {"", {0, 0}},
        // A start marker with no end marker after it: a caret after the start marker.
        {"ab" + s + "Title", {21, 0}},
        {e + "ab" + s + "Title", {20 + 2 + 19, 0}},
    };
    // Only the first 80 characters go into the failure message, so the 100,000-character case does
    // not flood the output.
    for (const Case& c : cases)
        EXPECT_EQ(shared::sectionSelection(c.text, sections::Title), c.expected)
            << c.text.left(80).toStdString();
}

// The strings are pinned word for word because the pages built below, and any page a seller
// already has, depend on these exact markers.
TEST(SectionSelection, MarkerTexts) {
    const struct {
        const SectionMarkerPair& pair;
        const char* start;
        const char* end;
    } markers[] = {
        {sections::Title, "<!-- Body-title -->", "<!-- Body-title2 -->"},
        {sections::Line, "<!-- Body-line -->", "<!-- Body-line2 -->"},
        {sections::Description, "<!-- Body-description -->", "<!-- Body-description2 -->"},
        {sections::Picture, "<!-- Body-picture -->", "<!-- Body-picture2 -->"},
        {sections::PaymentCell, "<!-- Body-Cell -->", "<!-- Body-Cell2 -->"},
        {sections::DescriptionCell, "<!-- Body4-Cell -->", "<!-- Body4-Cell2 -->"},
    };
    for (const auto& m : markers) {
        EXPECT_EQ(m.pair.start, m.start);
        EXPECT_EQ(m.pair.end, m.end);
    }
    // A layout marker is all in lower case and ends in its layout number.
    EXPECT_EQ(shared::layoutMarker(3), "<!-- body-buildvorlet3 -->");
}

// A listing page with every section marked.
QString listingPage(int layout, bool pictures) {
    // Wraps the content in the start and end markers of the given name, followed by CR LF. The
    // tests below rely on named("Body-title") and the like giving the same markers that the
    // section buttons look for.
    const auto section = [](const QString& name, const QString& content) {
        const SectionMarkerPair p = SectionMarkerPair::named(name);
        return p.start + content + p.end + "\r\n";
    };
    // The layout marker comes first in the body, and UpdateSectionButtons reads it to choose which
    // buttons to enable.
    QString page = "<HTML><BODY>" + shared::layoutMarker(layout) + "\r\n";
    page += section("Body-title", "Camera");
    // Only layouts 0 and 1 get a line section, matching the L in the expected button states for
    // those layouts.
    if (layout <= 1) page += section("Body-line", "<HR>");
    if (pictures) page += section("Body-picture", "<IMG src=\"a.jpg\">");
    page += section("Body-description", "Nice\r\ncamera");
    // Only layout 3 gets the description cell, which is the section behind the cell menu's
    // "Description:" item ('d').
    if (layout == 3) page += section("Body4-Cell", "Description:");
    // Three cell groups, each with a heading, a list and terms. The pop-up menu items select these
    // sections.
    for (const char* n : {"Body", "Body2", "Body3"}) {
        const QString name = n;
        page += section(name + "-Cell", name + " heading");
        page += section(name + "-list", name + " list");
        page += section(name + "-body", name + " terms");
    }
    return page + "</BODY></HTML>";
}

class SectionsTest : public testing_support::GavelryTest {
  protected:
    // One letter a control when it is enabled, "-" when not: Title, Line, Description, Picture,
    // Cell, Turn Select Off, and the cell menu's "Description:" item.
    static QString states(FrmWeb& w) {
        // find, not get, so that reading the states never creates the pop-up form. While it does
        // not exist, the cell item reads as off.
        FrmPop* pop = Forms::find<FrmPop>();
        const bool on[] = {w.CmdTitle->isEnabled(),        w.CmdLine->isEnabled(), w.CmdDes->isEnabled(),
                           w.CmdPic->isEnabled(),          w.CmdCell->isEnabled(), w.CmdOffLeg->isEnabled(),
                           pop && pop->muDesc->isEnabled()};
        QString out;
        // Position i in the result stands for the i-th control in on[], with its letter taken from
        // the same position in "TLDPCOd".
        for (int i = 0; i < 7; ++i) out += on[i] ? QChar(u"TLDPCOd"[i]) : QChar(u'-');
        return out;
    }
};

TEST_F(SectionsTest, ButtonsFollowTheLayoutMarker) {
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {listingPage(0, true), "TLDPCO-"},
        {listingPage(1, false), "TLD-CO-"},
        {listingPage(2, true), "T-DPCO-"},
        {listingPage(3, false), "T-D-COd"},
        // The first marker in the order 0, 1, 2, 3 decides, wherever it stands.
        {"<!-- body-buildvorlet2 -->x<!-- body-buildvorlet0 -->", "TLD-CO-"},
        // At the very first character, in capitals, with a picture marker in other case.
        {"<!-- BODY-BUILDVORLET3 --><!-- Body-Picture -->", "T-DPCOd"},
        // None: the five buttons off; the Picture button and the cell item as they were.
        {"<HTML>no marker</HTML>", "---P--d"},
    };
    FrmWeb& w = web();
    // The cases run in order on one window. The last case relies on this: the Picture button and
    // the cell item keep what the case before it left, which is why that case expects "---P--d".
    for (const Case& c : cases) {
        w.RichTextBox1->setText(c.text);
        w.RichTextBox1->setSelStart(5);
        w.UpdateSectionButtons();
        EXPECT_EQ(states(w), c.expected) << c.text.left(60).toStdString();
        // Updating the buttons must not move the caret or leave a selection behind.
        EXPECT_EQ(w.RichTextBox1->SelStart(), 5);
        EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
    }
}

// Layout 0 with pictures turns Picture on and the cell item off. The blank page then turns only
// the five buttons off, which leaves "---P---".
TEST_F(SectionsTest, NoMarkerKeepsThePictureButtonAndTheCellItem) {
    FrmWeb& w = web();
    w.RichTextBox1->setText(listingPage(0, true));
    w.UpdateSectionButtons();
    w.RichTextBox1->setText("");
    w.UpdateSectionButtons();
    EXPECT_EQ(states(w), "---P---");
    // On the blank page the Picture button selects the whole (empty) text.
    w.CmdPic->click();
    // With no start marker the whole text is selected, and for an empty text that is start 0 and
    // length 0.
    EXPECT_EQ(w.RichTextBox1->SelStart(), 0);
    EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
}

TEST_F(SectionsTest, WithTextSelectedOnlyTheSelectionIsSearched) {
    FrmWeb& w = web();
    const QString page = listingPage(0, true);
    w.RichTextBox1->setText(page);
    // The layout marker is 26 characters followed by CR LF, so marker + 40 falls inside the title
    // section. A 30-character selection from there does not hold the marker.
    const int marker = static_cast<int>(page.indexOf("<!-- body-buildvorlet0"));
    w.RichTextBox1->select(marker + 40, 30);  // away from the marker
    w.UpdateSectionButtons();
    // While text is selected, only the selection is searched for the layout marker, so no layout
    // is found here.
    EXPECT_FALSE(w.CmdTitle->isEnabled());
    EXPECT_EQ(w.RichTextBox1->SelStart(), marker + 40);
    // The update collapses the selection to a caret at its start.
    EXPECT_EQ(w.RichTextBox1->SelLength(), 0);

    // This selection starts 2 characters before the 26-character marker and takes 40, so it covers
    // the whole marker.
    w.RichTextBox1->select(marker - 2, 40);  // holding it
    w.UpdateSectionButtons();
    EXPECT_TRUE(w.CmdTitle->isEnabled());
    EXPECT_EQ(w.RichTextBox1->SelStart(), marker - 2);
    EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
}

TEST_F(SectionsTest, ButtonsSelectTheirSections) {
    FrmWeb& w = web();
    w.RichTextBox1->setText(listingPage(0, true));
    w.UpdateSectionButtons();
    const std::pair<QToolButton*, QString> buttons[] = {{w.CmdTitle, "Camera"},
                                                        {w.CmdLine, "<HR>"},
                                                        {w.CmdPic, "<IMG src=\"a.jpg\">"},
                                                        {w.CmdDes, "Nice\r\ncamera"}};
    // Each click selects the text between its section's markers, and the tooltip names the failing
    // button.
    for (const auto& [button, text] : buttons) {
        button->click();
        EXPECT_EQ(w.RichTextBox1->SelText(), text) << button->toolTip().toStdString();
    }

    // Turn Select Off: the caret at the start of the selection.
    w.RichTextBox1->select(30, 12);
    w.CmdOffLeg->click();
    EXPECT_EQ(w.RichTextBox1->SelStart(), 30);
    EXPECT_EQ(w.RichTextBox1->SelLength(), 0);

    // A title with no end marker: a caret right after its start marker.
    w.RichTextBox1->setText("<!-- Body-title -->Camera");
    w.CmdTitle->click();
    EXPECT_EQ(w.RichTextBox1->SelStart(), 19);
    EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
}

TEST_F(SectionsTest, PopMenusHoldTheirItems) {
    // The pop-up form does not exist until something asks for it. get then creates it without
    // showing it.
    EXPECT_EQ(Forms::find<FrmPop>(), nullptr);
    FrmPop& pop = Forms::get<FrmPop>();
    EXPECT_EQ(pop.caption(), "Popup");
    EXPECT_FALSE(pop.isVisible());
    EXPECT_TRUE(pop.muDesc->isEnabled());
    EXPECT_EQ(pop.mucell->title(), "CellPopUp");
    QStringList cell;
    for (QAction* a : pop.mucell->actions()) cell << a->text();
    EXPECT_EQ(cell, (QStringList{"Description:", "For payment I do accept:",
                                 "For locations of shipping I do accpet:", "Who pays for shipping?"}));
    QStringList bar;
    // The menus are listed in this fixed order so that their titles can be compared as one list.
    for (QMenu* m : {pop.mupaymentitem, pop.muSremove, pop.mucell, pop.mulistpopup, pop.mubody})
        bar << m->title();
    EXPECT_EQ(bar, (QStringList{"Paymentitem", "Shippingitem", "CellPopUp", "ListPopUp", "BodyPopUp"}));
    EXPECT_EQ(pop.muremove->text(), "Remove");
    EXPECT_EQ(pop.mubodyloca->text(), "For locations of shipping I do accpet:");
}

TEST_F(SectionsTest, PopItemsSelectTheirSections) {
    FrmWeb& w = web();
    // Layout 3 is used because only that layout's page holds the description cell that the first
    // item selects.
    w.RichTextBox1->setText(listingPage(3, false));
    FrmPop& pop = Forms::get<FrmPop>();
    const std::pair<QAction*, QString> items[] = {
        {pop.muDesc, "Description:"},          {pop.mupayment, "Body heading"},
        {pop.muloc, "Body2 heading"},          {pop.mushipping, "Body3 heading"},
        {pop.mulistpayment, "Body list"},      {pop.mulistlocation, "Body2 list"},
        {pop.mulistwhoshipping, "Body3 list"}, {pop.mubodypayment, "Body terms"},
        {pop.mubodyloca, "Body2 terms"},       {pop.mubodywho, "Body3 terms"},
    };
    for (const auto& [item, text] : items) {
        // The caret goes back to 0 before each item, so that every item starts from the same place
        // and not from the previous item's selection.
        w.RichTextBox1->setSelStart(0);
        item->trigger();
        EXPECT_EQ(w.RichTextBox1->SelText(), text) << item->text().toStdString();
    }
    // "Remove" does nothing.
    w.RichTextBox1->select(3, 4);
    pop.muremove->trigger();
    pop.muremove2->trigger();
    EXPECT_EQ(w.RichTextBox1->SelStart(), 3);
    EXPECT_EQ(w.RichTextBox1->SelLength(), 4);

    // Without its markers an item selects the whole text.
    w.RichTextBox1->setText("<P>no cells</P>");
    // With no markers for its section, an item falls back to selecting the whole text, just as the
    // buttons do.
    pop.mupayment->trigger();
    EXPECT_EQ(w.RichTextBox1->SelText(), "<P>no cells</P>");
}

TEST_F(SectionsTest, CellButtonPopsTheCellMenu) {
    FrmWeb& w = web();
    w.Show();
    w.RichTextBox1->setText(listingPage(0, false));
    w.UpdateSectionButtons();
    FrmPop* pop = Forms::find<FrmPop>();
    // UpdateSectionButtons creates the pop-up form so that it can set the cell item's state, so
    // the form exists before any menu is used.
    ASSERT_NE(pop, nullptr);                 // the update created it
    EXPECT_FALSE(pop->muDesc->isEnabled());  // greyed for layout 0
    // The menu opens at the mouse pointer.
    const QPoint pointer(120, 90);
    // Moving the pointer to a known point lets the test check where the menu opens.
    QCursor::setPos(pointer);
    w.CmdCell->click();
    EXPECT_TRUE(pop->mucell->isVisible());
    EXPECT_EQ(pop->mucell->pos(), pointer);
    // Only the menu is shown; the form that holds it stays hidden.
    EXPECT_FALSE(pop->isVisible());
    // Hiding the menu keeps it from staying open and catching input in later tests.
    pop->mucell->hide();
}

TEST_F(SectionsTest, TheSelectedSectionIsScrolledIntoView) {
    // Filler lines push each section far from the others; the box shows a few dozen lines.
    QString filler;
    for (int i = 0; i < 300; ++i) filler += "<P>line " + QString::number(i) + "</P>\r\n";
    QString longDescription;
    for (int i = 0; i < 200; ++i) longDescription += "part " + QString::number(i) + "\r\n";
    const SectionMarkerPair title = sections::Title, description = sections::Description;
    const QString page = "<HTML><BODY>" + shared::layoutMarker(3) + "\r\n" + title.start + "Camera\r\nlens" +
                         title.end + "\r\n" + filler + description.start + longDescription + description.end +
                         "\r\n" + filler + sections::PaymentCell.start + "Pay\r\nnow" +
                         sections::PaymentCell.end + "\r\n" + filler + "</BODY></HTML>";
    FrmWeb& w = web();
    w.Show();
    w.RichTextBox1->setText(page);
    w.UpdateSectionButtons();
    processEvents();
    QsciScintilla* box = w.RichTextBox1->editor();
    // Turns a character position into a document line, then into the line as shown on screen. The
    // two differ when lines wrap or are folded, and the scroll position counts shown lines.
    const auto lineOf = [&](int position) {
        const long line = box->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
        return box->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, line);
    };
    // A position is on screen when its shown line lies between the first visible line and that
    // line plus the number of lines on screen, not counting the end.
    const auto shown = [&](int position) {
        const long first = box->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        const long count = box->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
        const long line = lineOf(position);
        return line >= first && line < first + count;
    };
    FrmPop& pop = Forms::get<FrmPop>();
    struct Case {
        const char* name;
        std::function<void()> press;
        bool fromBottom;  // the page scrolled to its end before, else to its start
        bool wholeFits;
    };
    // The 200-line Description cannot fit on screen, so for it only the start of the selection is
    // checked, from both ends of the page.
    const Case cases[] = {
        {"Title from the end of the page", [&] { w.CmdTitle->click(); }, true, true},
        {"a long Description from the start", [&] { w.CmdDes->click(); }, false, false},
        {"a long Description from the end", [&] { w.CmdDes->click(); }, true, false},
        {"a cell menu entry from the end", [&] { pop.mupayment->trigger(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollBar* scroll = box->verticalScrollBar();
        // Scrolling to the far end first puts the section off screen before the press, so a pass
        // shows the press scrolled it into view.
        scroll->setValue(c.fromBottom ? scroll->maximum() : 0);
        processEvents();
        c.press();
        processEvents();
        const int start = w.RichTextBox1->SelStart();
        // A section that was not found fails here, before the scroll check could pass only by
        // chance.
        ASSERT_GT(w.RichTextBox1->SelLength(), 0);
        EXPECT_TRUE(shown(start)) << "start line " << lineOf(start) << ", first visible "
                                  << box->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        if (c.wholeFits) {
            EXPECT_TRUE(shown(start + w.RichTextBox1->SelLength()));
        }
    }
}

}  // namespace
