// The text designer driven as a user does: opening it, its enabling rules, the sample following
// every change, Copy, Add to Editor, the links, the description sections and the colour sets.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <functional>

#include "designers/Fader5.h"
#include "editor/FrmWeb.h"
#include "platform/ColorSliderTrio.h"
#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "shared/FadeEngine.h"
#include "shared/SharedRoutines.h"
#include "support/WindowTest.h"

using designers::Fader5;
using editor::FrmWeb;
using platform::Forms;
using platform::ParsedBrowser;
namespace mb = platform::mb;

namespace {

const QString kAbc = "<Font face=Arial size=3 color=#000000>abc</FONT>";

class Fader5Test : public testing_support::WindowTest<Fader5> {
  protected:
    // Opened from the main window's toolbar, as the user does.
    Fader5& open() {
        web().Toolbar1->click(FrmWeb::ButtonText);
        return Forms::get<Fader5>();
    }
    // The static_cast relies on the window's browser being a ParsedBrowser in this test program;
    // with any other Browser the reference would be undefined behaviour.
    static ParsedBrowser& browser(platform::Browser* b) { return *static_cast<ParsedBrowser*>(b); }
    static void type(QWidget* box, const QString& text) {
        // Focus comes first so the key clicks reach the box as typing would, with any handlers
        // that react to focus or to key events.
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // A pick from a combo box's list: the list opens, the item becomes current, Enter takes it.
    static void pick(QComboBox* combo, const QString& item) {
        // MatchExactly keeps "24" from matching an item such as "240". A missing item fails
        // through ASSERT_GE, which ends only this helper; the calling test goes on with its later
        // steps.
        const int row = combo->findText(item, Qt::MatchExactly);
        ASSERT_GE(row, 0) << item.toStdString();
        // Opening the popup and committing with Return on its view makes the combo report an
        // activated pick, as a user's choice does; setCurrentIndex on the combo itself would
        // change the item without that signal.
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(row, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }
    // Swatches are QLabels with no click signal of their own, so a left press and release on the
    // label stands for the user's click.
    static void clickSwatch(QLabel* swatch) { QTest::mouseClick(swatch, Qt::LeftButton); }
    // The same web.ini that the tests seed with WriteINI and read back with ReadINI to see what
    // the window stored.
    QString ini() const { return programFile("web.ini"); }
};

// --- Opening ---------------------------------------------------------------------------------------

TEST_F(Fader5Test, OpensOnDesignValuesWithNothingSelected) {
    // Seeded so the test can show that opening the window leaves the clipboard alone.
    QApplication::clipboard()->setText("kept");
    Fader5& w = open();
    EXPECT_TRUE(w.isVisible());
    // The caption's leading blank is part of the expected text.
    EXPECT_EQ(w.caption(), " Font Properties");
    EXPECT_EQ(w.Text1->toPlainText(), "");
    EXPECT_EQ(sample(w), "");  // blank until the first change
    EXPECT_EQ(browser(w.WebBrowser1).locationUrl(), "about:blank");
    EXPECT_FALSE(w.WebBrowser1->designMode());
    EXPECT_EQ(clipboard(), "kept");
    // Opening alone creates no settings file; only later clicks on the stored boxes write one.
    EXPECT_FALSE(QFile::exists(ini()));

    // The design defaults: one-colour mode, no paragraph, close after output, the border colour in
    // use and the table aligned left.
    EXPECT_TRUE(w.Opt1->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_TRUE(w.Check3->isChecked());
    EXPECT_TRUE(w.ChkNoB->isChecked());
    EXPECT_TRUE(w.Option6->isChecked());
    EXPECT_EQ(w.Combo1->currentText(), "Arial");
    QStringList fonts;
    for (int i = 0; i < w.Combo1->count(); ++i) fonts << w.Combo1->itemText(i);
    // The font list matches the screen fonts item for item and in the same order.
    EXPECT_EQ(fonts, platform::screenFonts());
    EXPECT_EQ(w.Combo2->currentText(), "Normal");
    // All seven colour codes start at black, the value every later expected sample is built on.
    for (const QString& code : {w.oneColourCode, w.twoColourCode1, w.twoColourCode2, w.highlightColourCode,
                                w.tableColourCode, w.cellColourCode, w.borderColourCode})
        EXPECT_EQ(code, "#000000");
    // The width box shows a percent sign and the border box shows a bare number; both start at
    // zero.
    EXPECT_EQ(w.Combo9->text(), "0%");
    EXPECT_EQ(w.Combo6->text(), "0");

    // Every control of the window lies inside it.
    const QList<QWidget*> visible = {w.Frame1, w.Frame4, w.Combo1,    w.Combo2, w.Check2,
                                     w.Text1,  w.Frame8, w.Command16, w.Check3, w.Command7};
    for (QWidget* c : visible)
        EXPECT_TRUE(w.client()->rect().contains(c->geometry())) << c->metaObject()->className();
}

// Where a text's glyphs are drawn: the bounding rectangle of the pixels in which two renderings,
// one with the text in its colour and one with it in the background's, differ.
QRect inkBetween(const QImage& withText, const QImage& without) {
    // Each differing pixel is united in as a 1x1 rectangle, so the result grows to their bounding
    // box: pixels at (3,5) and (10,7) give QRect(3,5,8,3). Equal images give an empty rectangle.
    // Both images must have the same size, since the loops follow withText's size only.
    QRect ink;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if (withText.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A frame as drawn on screen, without its children; with hideText its caption is drawn in the
// colour of the ground.
QImage frameImage(QGroupBox* frame, bool hideText) {
    // The frame's own palette is kept so it can be put back, leaving the widget on screen as it
    // was.
    const QPalette shown = frame->palette();
    if (hideText) {
        QPalette hidden = shown;
        // Every colour group and every text role takes the Window colour, so the caption
        // disappears whatever state the frame is in and whichever role the style draws titles
        // with.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                hidden.setColor(group, role, shown.color(group, QPalette::Window));
        frame->setPalette(hidden);
    }
    // A transparent start means both renderings begin from the same ground, and only what the
    // frame draws can differ.
    QImage image(frame->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The flags leave out DrawChildren, so the check boxes lying over the caption are not drawn;
    // the only difference between the two images is the caption's glyphs.
    frame->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    frame->setPalette(shown);
    return image;
}

// How wide a text's glyphs are when drawn on their own in a font.
int inkWidth(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    // The canvas is 20 pixels wider than the advance and 4 taller, with the text drawn at x=10, so
    // glyphs that overhang their advance are not clipped. An advance of 50 with a height of 16
    // gives a 70x20 image.
    const QSize size(metrics.horizontalAdvance(text) + 20, metrics.height() + 4);
    QImage with(size, QImage::Format_ARGB32), without(size, QImage::Format_ARGB32);
    with.fill(Qt::white);
    // The second image stays plain white, so every pixel the text darkens counts as ink.
    without.fill(Qt::white);
    QPainter painter(&with);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(10, metrics.ascent() + 2), text);
    painter.end();
    return inkBetween(with, without).width();
}

// The caption-less boxes stand over the blanks that lead their frames' captions: the caption's words
// as drawn stay whole, and no box covers them.
TEST_F(Fader5Test, BoxesOverFrameCaptionsLeaveTheWordsWhole) {
    Fader5& w = open();
    const std::pair<QCheckBox*, QGroupBox*> boxes[] = {
        {w.Check1, w.Frame2}, {w.Check7, w.Frame4}, {w.ChkNoB, w.Frame7}};
    for (const auto& [box, frame] : boxes) {
        SCOPED_TRACE(frame->title().toStdString());
        // The caption's ink is found by comparing the frame drawn as it is with the frame whose
        // caption is painted in the ground colour.
        const QRect words = inkBetween(frameImage(frame, false), frameImage(frame, true));
        ASSERT_FALSE(words.isEmpty()) << "no caption drawn";
        // Drawn whole: as wide as the words drawn on their own, give or take where a glyph lands
        // between pixels.
        EXPECT_NEAR(words.width(), inkWidth(frame->title().trimmed(), frame->font()), 1) << "the words cut";
        // The box's top-left corner is mapped through the client area into the frame's
        // coordinates, since the box and the frame need not share a parent.
        const QRect boxInFrame(frame->mapFrom(w.client(), box->mapTo(w.client(), QPoint(0, 0))), box->size());
        EXPECT_FALSE(boxInFrame.intersects(words)) << "the box covers the words";
        // Together these place the box inside the frame, ending left of the words, with its height
        // overlapping the caption's line.
        EXPECT_LT(boxInFrame.right(), words.left());  // before the words
        EXPECT_GE(boxInFrame.left(), 0);
        EXPECT_TRUE(boxInFrame.top() <= words.bottom() && boxInFrame.bottom() >= words.top())
            << "not on the caption's line";
    }
}

TEST_F(Fader5Test, StoredBoxesCountOnlyAsZeroOrOne) {
    // Each case holds the two stored values and the states expected from them. Only "1" ticks the
    // paragraph box and only "0" clears the close box; empty, "2", "yes", "-1" and "1.0" all leave
    // the defaults, paragraph off and close on.
    const struct {
        const char* chk;
        const char* chk2;
        bool paragraph;
        bool close;
    } cases[] = {
        {"1", "0", true, false},   {"0", "1", false, true},    {"", "", false, true},
        {"2", "yes", false, true}, {"-1", "1.0", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1/%2").arg(c.chk, c.chk2).toStdString());
        // The values are written before opening so that the window reads them when it opens.
        WriteINI("Fontpro", "chk", c.chk, ini());
        WriteINI("Fontpro", "chk2", c.chk2, ini());
        Fader5& w = open();
        EXPECT_EQ(w.Check2->isChecked(), c.paragraph);
        EXPECT_EQ(w.Check3->isChecked(), c.close);
        // Opening writes nothing of its own.
        EXPECT_EQ(ReadINI("Fontpro", "chk", ini()), c.chk);
        EXPECT_EQ(ReadINI("Fontpro", "chk2", ini()), c.chk2);
        // Cancel closes the window before the next case opens it with different stored values.
        w.Command7->click();
        ASSERT_TRUE(closed());
    }

    Fader5& w = open();
    // Each click stores its box at once as "1" or "0", with no need to close the window first.
    w.Check2->click();
    EXPECT_EQ(ReadINI("Fontpro", "chk", ini()), "1");
    w.Check3->click();
    EXPECT_EQ(ReadINI("Fontpro", "chk2", ini()), "0");
    w.Check2->click();
    EXPECT_EQ(ReadINI("Fontpro", "chk", ini()), "0");
    EXPECT_EQ(sample(w), "");  // the two boxes do not refresh the sample
}

// --- Enabling --------------------------------------------------------------------------------------

TEST_F(Fader5Test, EnablingFollowsModesHighlightAndTable) {
    Fader5& w = open();
    const QList<QWidget*> one = {w.FColor1, w.RedG, w.GreenG, w.BlueG};
    const QList<QWidget*> two = {w.ColorX, w.RedX, w.GreenX, w.BlueX, w.ColorZ, w.RedZ, w.GreenZ, w.BlueZ};
    const QList<QWidget*> five = {w.Color1, w.color2, w.color3, w.color4, w.Color5, w.RedA,   w.GreenA,
                                  w.BlueA,  w.RedB,   w.GreenB, w.BlueB,  w.RedC,   w.GreenC, w.BlueC,
                                  w.RedD,   w.GreenD, w.BlueD,  w.RedE,   w.GreenE, w.BlueE};
    const QList<QWidget*> highlight = {w.Frame2, w.Hcolor1, w.RedF, w.GreenF, w.BlueF};
    const QList<QWidget*> table = {w.Frame5,   w.Frame6,   w.Frame7,   w.Combo3,   w.Combo5,   w.Combo6,
                                   w.Label5,   w.Label6,   w.Label7,   w.Label3,   w.Label2,   w.Combo9,
                                   w.Combo8,   w.Option6,  w.Option5,  w.Option4,  w.HScroll1, w.HScroll2,
                                   w.HScroll3, w.HScroll4, w.HScroll5, w.TbColor1, w.TbColor2, w.BColor1};
    const QList<QWidget*> cell = {w.Option1, w.Option2, w.Option3, w.ChkNoB};
    const QList<QWidget*> border = {w.RedJ, w.GreenJ, w.BlueJ};
    // The mode buttons, the highlight and table boxes and the frames around them stay usable
    // whatever else is on.
    const QList<QWidget*> always = {w.Frame1, w.Opt1, w.Opt2, w.Opt3, w.Check1, w.Check7, w.Frame4};

    // After each action every widget in the on groups must be enabled and every widget in the off
    // groups disabled; a group listed in neither is not checked at that step.
    struct Step {
        const char* name;
        std::function<void()> act;
        QList<QList<QWidget*>> on;
        QList<QList<QWidget*>> off;
    };
    // The steps run in order and each one starts from the state the previous ones left. For
    // example, the border box cleared at "border colour off" is still clear when the table is
    // turned on again, so its sliders stay disabled.
    const Step steps[] = {
        {"opened", [] {}, {one, always}, {two, five, highlight, table, cell, border}},
        {"two colours", [&] { w.Opt2->click(); }, {two, always}, {one, five}},
        {"five colours", [&] { w.Opt3->click(); }, {five}, {one, two}},
        {"one colour", [&] { w.Opt1->click(); }, {one}, {two, five}},
        {"highlight on", [&] { w.Check1->click(); }, {highlight}, {}},
        {"highlight off", [&] { w.Check1->click(); }, {}, {highlight}},
        {"table on", [&] { w.Check7->click(); }, {table, cell, border, always}, {}},
        {"border colour off", [&] { w.ChkNoB->click(); }, {table, cell}, {border}},
        {"table off", [&] { w.Check7->click(); }, {always}, {table, cell, border}},
        {"table on again: the border sliders follow their box",
         [&] { w.Check7->click(); },
         {table, cell},
         {border}},
        {"border colour on", [&] { w.ChkNoB->click(); }, {border}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        for (const auto& group : s.on)
            for (QWidget* c : group) EXPECT_TRUE(c->isEnabled()) << c->metaObject()->className();
        for (const auto& group : s.off)
            for (QWidget* c : group) EXPECT_FALSE(c->isEnabled()) << c->metaObject()->className();
    }
}

TEST_F(Fader5Test, TableOffClearsTheCellAlignmentButKeepsTheTableAlignment) {
    // Shows which alignment survives turning the table off: Option2 sets the cell to centre and
    // Option4 sets the table to right.
    Fader5& w = open();
    w.Check7->click();
    w.Option2->click();
    w.Option4->click();
    EXPECT_TRUE(
        sample(w).contains(" Align=right bgcolor=#000000 border=0><TBODY><TR><TD align=center bgColor="));
    // Table off clears all three cell buttons but keeps Option4 checked; turned on again, the
    // table is still right-aligned while its cell has no align attribute.
    w.Check7->click();
    EXPECT_FALSE(w.Option1->isChecked() || w.Option2->isChecked() || w.Option3->isChecked());
    EXPECT_TRUE(w.Option4->isChecked());
    EXPECT_FALSE(sample(w).contains("TABLE"));
    w.Check7->click();
    EXPECT_TRUE(sample(w).contains(" Align=right bgcolor=#000000 border=0><TBODY><TR><TD bgColor="));
}

// The cell alignment is one group: a click on another button moves the choice to it, a click on the
// set one keeps it, and the colour mode and the table alignment, groups of their own, keep theirs.
TEST_F(Fader5Test, CellAlignmentButtonsAreOneGroupOfTheirOwn) {
    Fader5& w = open();
    // Mouse clicks rather than click() go through the real press and release on each radio button.
    type(w.Text1, "abc");
    QTest::mouseClick(w.Check7, Qt::LeftButton);
    ASSERT_TRUE(w.Check7->isChecked());
    // Option3 is clicked twice: the second click lands on the button already set, and it stays
    // set.
    for (QRadioButton* o : {w.Option1, w.Option3, w.Option3}) QTest::mouseClick(o, Qt::LeftButton);
    EXPECT_FALSE(w.Option1->isChecked());
    EXPECT_FALSE(w.Option2->isChecked());
    EXPECT_TRUE(w.Option3->isChecked());
    // The colour mode and table alignment groups keep their defaults through the cell clicks.
    EXPECT_TRUE(w.Opt1->isChecked());
    EXPECT_TRUE(w.Option6->isChecked());
    // Copy's output shows both alignments at once: the cell right and the table left.
    QTest::mouseClick(w.Command16, Qt::LeftButton);
    EXPECT_TRUE(clipboard().contains("<TD align=right bgColor=#000000>")) << clipboard().toStdString();
    EXPECT_TRUE(clipboard().contains(" Align=left bgcolor=")) << clipboard().toStdString();
}

// --- The sample follows every change ---------------------------------------------------------------

TEST_F(Fader5Test, SampleFollowsEachChange) {
    Fader5& w = open();
    type(w.Text1, "abc");
    // Typing alone already writes the sample.
    EXPECT_EQ(sample(w), kAbc);

    struct Step {
        const char* name;
        std::function<void()> act;
        QString expected;  // the whole sample
    };
    // The sample inside the frame table, from its attributes as the steps leave them and its cell.
    const auto framed = [](const QString& height, const QString& spacing, const QString& padding,
                           const QString& width, const QString& align, const QString& border,
                           const QString& cell) {
        return "<TABLE borderColor=#000000 height=" + height + " cellSpacing=" + spacing +
               " cellPadding=" + padding + " width=" + width + " Align=" + align +
               " bgcolor=#000000 border=" + border + "><TBODY><TR>" + cell + "</TR></TBODY></TABLE>";
    };
    const QString cell = "<TD bgColor=#000000>" + kAbc + "</TD>";
    const QString right = "<TD align=right bgColor=#000000>";
    const QString highlight = "<FONT style=\"background-color: #000000\">";
    const QString twoColourTag = R"(<Font face=Arial size=3 color="#000000">)";
    const QString fiveColourChar = R"(<Font Color="#000000">%1</Font>)";
    // Every step starts from the state the earlier ones left. Sizes map as shown: "Normal" gives
    // size=3, "24" gives 6 and "36" gives 7.
    const Step steps[] = {
        {"bold", [&] { w.chkBold->click(); }, "<B>" + kAbc + "</B>"},
        {"size picked", [&] { pick(w.Combo2, "24"); },
         "<B><Font face=Arial size=6 color=#000000>abc</FONT></B>"},
        {"size typed: no refresh",
         [&] {
             w.Combo2->lineEdit()->selectAll();
             type(w.Combo2->lineEdit(), "36");
         },
         "<B><Font face=Arial size=6 color=#000000>abc</FONT></B>"},
        {"the next change reads it", [&] { w.chkBold->click(); },
         "<Font face=Arial size=7 color=#000000>abc</FONT>"},
        {"font picked",
         [&] {
             // A face added to the list keeps the test independent of installed fonts; because its
             // name holds spaces, the sample quotes it.
             w.Combo1->addItem("Gavelry Test Face");
             pick(w.Combo1, "Gavelry Test Face");
         },
         "<Font face=\"Gavelry Test Face\" size=7 color=#000000>abc</FONT>"},
        {"table on",
         [&] {
             // The size goes back to Normal and the face is picked, then only the edit text is set
             // to Arial. The refresh caused by the table box reads that text, which is why
             // face=Arial appears unquoted.
             pick(w.Combo2, "Normal");
             pick(w.Combo1, "Gavelry Test Face");
             w.Combo1->setEditText("Arial");
             w.Check7->click();
         },
         "<TABLE borderColor=#000000 height=0% cellSpacing=0 cellPadding=0 width=0% Align=left "
         "bgcolor=#000000 "
         "border=0><TBODY><TR><TD bgColor=#000000>" +
             kAbc + "</TD></TR></TBODY></TABLE>"},
        {"width slider",
         [&] {
             // The width slider also copies its value, with a percent sign, into its box.
             w.HScroll4->setValue(250);
             EXPECT_EQ(w.Combo9->text(), "250%");
         },
         framed("0%", "0", "0", "250%", "left", "0", cell)},
        {"height slider", [&] { w.HScroll5->setValue(900); },
         framed("900%", "0", "0", "250%", "left", "0", cell)},
        {"border slider",
         [&] {
             w.HScroll1->setValue(7);
             EXPECT_EQ(w.Combo6->text(), "7");
         },
         framed("900%", "0", "0", "250%", "left", "7", cell)},
        {"spacing slider", [&] { w.HScroll3->setValue(300); },
         framed("900%", "300", "0", "250%", "left", "7", cell)},
        {"padding slider", [&] { w.HScroll2->setValue(1); },
         framed("900%", "300", "1", "250%", "left", "7", cell)},
        {"typed border",
         [&] {
             // Typed border text goes into the sample as typed, so "abc" becomes border=abc.
             w.Combo6->selectAll();
             type(w.Combo6, "abc");
         },
         framed("900%", "300", "1", "250%", "left", "abc", cell)},
        {"table centre", [&] { w.Option5->click(); },
         framed("900%", "300", "1", "250%", "center", "abc", cell)},
        {"cell right", [&] { w.Option3->click(); },
         framed("900%", "300", "1", "250%", "center", "abc", right + kAbc + "</TD>")},
        {"highlight", [&] { w.Check1->click(); },
         framed("900%", "300", "1", "250%", "center", "abc", right + highlight + kAbc + "</FONT></TD>")},
        // The odd third character leaves the last tag empty; four pair closers and one more follow.
        {"two colours", [&] { w.Opt2->click(); },
         framed("900%", "300", "1", "250%", "center", "abc",
                right + highlight + twoColourTag + "a" + twoColourTag + "b" + twoColourTag + "c" +
                    twoColourTag + QString("</FONT>").repeated(5) + "</TD>")},
        {"five colours", [&] { w.Opt3->click(); },
         framed("900%", "300", "1", "250%", "center", "abc",
                right + highlight + "<Font face=Arial size=3>" + fiveColourChar.arg("a") +
                    fiveColourChar.arg("b") + fiveColourChar.arg("c") + "</FONT></FONT></TD>")},
    };
    // Each step compares the whole sample, so any stray or missing tag fails that step by name.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(sample(w), s.expected);
    }
}

// A step of a table slider writes the sample once, as a key typed into its box does.
TEST_F(Fader5Test, ATableSliderStepWritesTheSampleOnce) {
    Fader5& w = open();
    type(w.Text1, "abc");
    QTest::mouseClick(w.Check7, Qt::LeftButton);  // the table on
    const ParsedBrowser& view = browser(w.WebBrowser1);
    int before = view.writes();
    // A click just inside the right end lands on the step arrow in common styles, moving the
    // border by one step from 0 to 1.
    QTest::mouseClick(w.HScroll1, Qt::LeftButton, {},
                      QPoint(w.HScroll1->width() - 2, w.HScroll1->height() / 2));
    EXPECT_EQ(w.Combo6->text(), "1");
    // The slider's change and the text it copies into the box together cause exactly one write of
    // the sample.
    EXPECT_EQ(view.writes() - before, 1);
    before = view.writes();
    // One key typed into the box also writes exactly once.
    type(w.Combo6, "2");
    EXPECT_EQ(view.writes() - before, 1);
}

TEST_F(Fader5Test, WavyFadesAtOnceAndShowsAtTheNextChange) {
    Fader5& w = open();
    type(w.Text1, "abcd");
    w.Opt3->click();
    const QString before = sample(w);
    // Ticking Wavy recomputes the fade markup at once, with the wave flag set, while the visible
    // sample waits for the next change.
    w.Check4->click();
    EXPECT_EQ(w.fadeMarkup, FadeFiveColors(0, 0, 0, 0, 0, "abcd", true));
    EXPECT_EQ(sample(w), before);
    // Italic is the next change; the wave tags then show in the sample, falling across the colour
    // tags as the expected text shows.
    w.chkItalic->click();
    EXPECT_TRUE(
        sample(w).contains(R"(<Font Color="#000000"><sup>a</Font><Font Color="#000000"></sup>b</Font>)"))
        << sample(w).toStdString();
}

// The working "&Wavy" box and "&Fade" button lie outside the visible area: their access keys do
// nothing, so typing goes on in the text and no wave tags appear.
TEST_F(Fader5Test, AccessKeysOfControlsOutOfSightDoNothing) {
    Fader5& w = open();
    // The window must be active so the Alt keys go to its shortcut handling.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Both controls lie wholly outside the client area.
    ASSERT_FALSE(w.client()->rect().intersects(w.Check4->geometry()));
    ASSERT_FALSE(w.client()->rect().intersects(w.Command1->geometry()));
    w.Opt3->click();
    type(w.Text1, "ab");
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_F}) {
        // Each Alt key goes to the focused widget, which is the text box after the typing.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        // An access key would press its control at once (it stays down a moment, then clicks).
        EXPECT_FALSE(w.Check4->isDown() || w.Command1->isDown());
    }
    QTest::keyClicks(QApplication::focusWidget(), "cdef");
    QTest::qWait(200);  // room for a click that should not come
    // Focus stayed in the text, the letters typed after the keys went into it, and the fade was
    // built without the wave flag.
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    EXPECT_EQ(w.Text1->toPlainText(), "abcdef");
    EXPECT_FALSE(w.Check4->isChecked());
    EXPECT_EQ(w.fadeMarkup, FadeFiveColors(0, 0, 0, 0, 0, "abcdef", false));
    EXPECT_FALSE(sample(w).contains("<sup>"));
}

TEST_F(Fader5Test, AWholePageFades) {
    Fader5& w = open();
    w.Opt3->click();
    // 2000 lines of 78 letters, each ending in a line feed that goes out as CR LF: 80 characters
    // per line and 160000 colour tags in all.
    w.Text1->setPlainText((QString("x").repeated(78) + "\n").repeated(2000));
    // Every character takes its colour, the line ends (CR LF) included.
    EXPECT_EQ(w.fadeMarkup.count("<Font Color="), 2000 * 80);
    // The last tags are for the final CR and LF, followed by the closing tag of the outer face and
    // size tag.
    EXPECT_TRUE(sample(w).endsWith(
        "x</Font><Font Color=\"#000000\">\r</Font><Font Color=\"#000000\">\n</Font></FONT>"));
}

// --- Copy, Add to Editor, Cancel -------------------------------------------------------------------

TEST_F(Fader5Test, CopyPutsTheFragmentOnTheClipboard) {
    // Each case gives the box states and the expected clipboard. The paragraph box wraps the
    // fragment in P tags, CR LF is always appended, and empty text still gives an empty font tag.
    const struct {
        const char* text;
        bool paragraph;
        bool close;
        QString expected;
    } cases[] = {
        {"abc", false, false, kAbc + "\r\n"},
        {"abc", true, true, "<P>" + kAbc + "</P>\r\n"},
        {"", false, true, "<Font face=Arial size=3 color=#000000></FONT>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QApplication::clipboard()->setText("before");
        Fader5& w = open();
        // Boxes are toggled only when they differ, since each click stores its value and the next
        // case opens with what the previous one left.
        if (w.Check2->isChecked() != c.paragraph) w.Check2->click();
        if (w.Check3->isChecked() != c.close) w.Check3->click();
        type(w.Text1, c.text);
        w.Command16->click();
        EXPECT_EQ(clipboard(), c.expected);
        // Whether the window closes follows the close box alone.
        EXPECT_EQ(closed(), c.close);
        if (!c.close) {
            w.Command7->click();
            ASSERT_TRUE(closed());
        }
    }
}

// The preview's refusal is a row of the dialogs' refusal table (PreviewRefusalTest).
TEST_F(Fader5Test, AddToEditorByTab) {
    // Each case gives the tab, the text and the box states, then the expected message, the source
    // afterwards and whether the window closes. On the editor tab the selected X is replaced and
    // the fragment ends in CR LF. The Internet tab changes nothing and keeps the window open; with
    // empty text the editor and preview tabs show the message and keep it open.
    const struct {
        const char* name;
        int tab;
        const char* text;
        bool paragraph;
        bool close;
        const char* message;  // expected message box, or none
        QString source;       // the source afterwards
        bool closes;
    } cases[] = {
        {"editor", FrmWeb::TabEditor, "abc", false, true, nullptr, "<P>" + kAbc + "\r\n</P>", true},
        {"editor, paragraph, stays open", FrmWeb::TabEditor, "abc", true, false, nullptr,
         "<P><P>" + kAbc + "</P>\r\n</P>", false},
        {"internet", FrmWeb::TabInternet, "abc", false, true, nullptr, "<P>X</P>", false},
        {"no word, editor", FrmWeb::TabEditor, "", false, true, "Cannot add to editor because no word.",
         "<P>X</P>", false},
        {"no word, preview", FrmWeb::TabPreview, "", false, true, "Cannot add to editor because no word.",
         "<P>X</P>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmWeb& main = web();
        // The editor tab is set first so the text and the selection are made on the editor; only
        // then is the case's tab chosen.
        main.SSTab1->setTab(FrmWeb::TabEditor);
        main.RichTextBox1->setText("<P>X</P>");
        // "<P>" is three characters long, so position 3 with length 1 selects the X.
        main.RichTextBox1->select(3, 1);  // the X
        main.SSTab1->setTab(c.tab);
        QApplication::clipboard()->setText("before");
        Fader5& w = open();
        if (w.Check2->isChecked() != c.paragraph) w.Check2->click();
        if (w.Check3->isChecked() != c.close) w.Check3->click();
        type(w.Text1, c.text);
        // The expected message box is registered before the click, since the click raises it.
        if (c.message) ui.expectMsgBox(c.message, mb::OK);
        w.Command2->click();
        if (c.message) {
            EXPECT_EQ(ui.last().title, "Error");
            EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Information);
        }
        EXPECT_EQ(main.RichTextBox1->Text(), c.source);
        // Add to Editor never uses the clipboard.
        EXPECT_EQ(clipboard(), "before");
        EXPECT_EQ(closed(), c.closes);
        if (!c.closes) {
            // Cancel closes the window left open so the next case can open it afresh.
            Forms::get<Fader5>().Command7->click();
            ASSERT_TRUE(closed());
        }
    }
}

TEST_F(Fader5Test, AddToEditorTwiceWhenTheWindowStaysOpen) {
    FrmWeb& main = web();
    Fader5& w = open();
    // The close box is cleared so the window stays open for the second click.
    w.Check3->click();
    type(w.Text1, "abc");
    w.Command2->click();
    w.Command2->click();
    // The second fragment follows the first, and the caret ends after both.
    EXPECT_EQ(main.RichTextBox1->Text(), kAbc + "\r\n" + kAbc + "\r\n");
    EXPECT_EQ(main.RichTextBox1->SelStart(), main.RichTextBox1->TextLength());
    EXPECT_FALSE(closed());
}

// Copy and Add to Editor write what the window held when clicked: a timer due meanwhile (here one
// that ticks "paragraph.") runs only after the output is written, in every colour mode.
TEST_F(Fader5Test, OutputsLetNoOtherEventInUntilWritten) {
    const struct {
        const char* name;
        // Pointers to members let each case name its colour mode and its output button on the
        // window it opens.
        QRadioButton* Fader5::*mode;
        QPushButton* Fader5::*button;
    } cases[] = {
        {"Copy, one colour", &Fader5::Opt1, &Fader5::Command16},
        {"Copy, five colours", &Fader5::Opt3, &Fader5::Command16},
        {"Add to Editor, one colour", &Fader5::Opt1, &Fader5::Command2},
        {"Add to Editor, five colours", &Fader5::Opt3, &Fader5::Command2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        web().RichTextBox1->setText("");
        QApplication::clipboard()->setText("before");
        Fader5& w = open();
        if (w.Check2->isChecked()) w.Check2->click();
        if (w.Check3->isChecked()) w.Check3->click();  // stays open
        (w.*c.mode)->click();
        type(w.Text1, "abcdefgh");
        // The expected fragment is taken before the click, while the paragraph box is still clear.
        const QString fragment = w.ComposeTextHtml(true) + "\r\n";

        bool ran = false;
        // A zero-delay timer is due at the next pass of the event loop. If the output let events
        // in before writing, the timer would run first and its paragraph click would change the
        // output.
        QTimer::singleShot(0, &w, [&] {
            ran = true;
            w.Check2->click();
        });
        QTest::mouseClick(w.*c.button, Qt::LeftButton);
        EXPECT_FALSE(ran);
        // Copy is checked on the clipboard, Add to Editor on the editor's text.
        EXPECT_EQ(c.button == &Fader5::Command16 ? clipboard() : web().RichTextBox1->Text(), fragment);
        // Draining the events runs the pending timer only now, after the output.
        processEvents();
        EXPECT_TRUE(ran);  // it was due all along

        w.Command7->click();
        ASSERT_TRUE(closed());
    }
}

// The box's no-break spaces go into the fragment as they are; its line ends become CR LF.
TEST_F(Fader5Test, NoBreakSpacesGoOutAsTheBoxHoldsThem) {
    Fader5& w = open();
    const QString nbsp = QString::fromUtf8("\u00A0");
    type(w.Text1, "a" + nbsp + "b");
    // Return starts a new paragraph in the box, which goes out as CR LF.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    type(w.Text1, nbsp + "c");
    w.Command16->click();
    EXPECT_EQ(clipboard(),
              "<Font face=Arial size=3 color=#000000>a" + nbsp + "b\r\n" + nbsp + "c</FONT>\r\n");
}

TEST_F(Fader5Test, CancelLeavesClipboardAndSourceAlone) {
    // Seeds both outputs so Cancel can be shown to leave them alone.
    web().RichTextBox1->setText("<P>page</P>");
    QApplication::clipboard()->setText("before");
    Fader5& w = open();
    type(w.Text1, "abc");
    w.Command7->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(clipboard(), "before");
    EXPECT_EQ(web().RichTextBox1->Text(), "<P>page</P>");
}

// --- Links -----------------------------------------------------------------------------------------

TEST_F(Fader5Test, LinksComeFromTheirInputBoxes) {
    Fader5& w = open();
    type(w.Text1, "abc");
    struct Step {
        const char* name;
        bool url;
        QString answer;
        QString open;  // the link's opening tag afterwards
    };
    const Step steps[] = {
        {"url", true, "http://example.com/a b", "<a href=http://example.com/a b>"},
        {"default address removes it", true, "http://", ""},
        {"other letter case is an address", true, "HTTP://", "<a href=HTTP://>"},
        {"cancel removes it", true, "", ""},
        {"e-mail", false, "me@example.com", "<a href=mailto:me@example.com>"},
        {"cancelled e-mail keeps it", false, "", "<a href=mailto:me@example.com>"},
        {"url replaces e-mail", true, "info.htm", "<a href=info.htm>"},
        {"cancelled e-mail keeps a url", false, "", "<a href=info.htm>"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The answer is registered before the click that asks for it.
        ui.expectInput(s.url ? "Enter the URL Address." : "Enter your email address.", s.answer);
        const QString before = sample(w);
        (s.url ? w.Command6 : w.Command9)->click();
        EXPECT_EQ(ui.last().title, s.url ? "Edit Hyperlink" : "Edit E-Mail");
        EXPECT_EQ(ui.last().defaultText, s.url ? "http://" : "");
        EXPECT_EQ(w.linkOpen, s.open);
        EXPECT_EQ(w.linkClose, s.open.isEmpty() ? "" : "</a>");
        EXPECT_EQ(sample(w), before);  // shown at the next change
    }
    // The next change shows the last link around the underline and font tags.
    w.chkUnderline->click();
    EXPECT_EQ(sample(w), "<a href=info.htm><U>" + kAbc + "</U></a>");
}

// --- Description -----------------------------------------------------------------------------------

TEST_F(Fader5Test, DescriptionRewritesEverySectionOnThePreviewTab) {
    const QString start = "<!-- Body-description -->";
    const QString end = "<!-- Body-description2 -->";
    // Each case gives a source page and what it becomes. Every section's content becomes the
    // fragment plus CR LF, and its start marker is written in the standard form; the end marker
    // keeps the case it had. Pages without a complete section stay as they are.
    const struct {
        const char* name;
        QString page;
        QString expected;  // with F for the fragment
    } cases[] = {
        {"two sections",
         "<BODY>" + start + "old" + end + "<P>mid</P>" + start + "\r\nold 2\r\n" + end + "</BODY>",
         "<BODY>" + start + "F\r\n" + end + "<P>mid</P>" + start + "F\r\n" + end + "</BODY>"},
        {"one section, markers in other case", "<!-- BODY-description -->x<!-- body-DESCRIPTION2 -->",
         start + "F\r\n<!-- body-DESCRIPTION2 -->"},
        {"no section", "<BODY><P>plain</P></BODY>", "<BODY><P>plain</P></BODY>"},
        {"a start marker without an end", "<BODY>" + start + "old</BODY>", "<BODY>" + start + "old</BODY>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmWeb& main = web();
        main.SSTab1->setTab(FrmWeb::TabEditor);
        main.RichTextBox1->setText(c.page);
        // The caret is placed at 9 to show it is put back after the rewrite.
        main.RichTextBox1->setSelStart(9);
        Fader5& w = open();
        type(w.Text1, "abc");
        // The border colour goes in even with its box off.
        w.Check7->click();
        w.ChkNoB->click();
        const QString fragment =
            "<TABLE borderColor=#000000 height=0% cellSpacing=0 cellPadding=0 width=0% Align=left "
            "bgcolor=#000000 "
            "border=0><TBODY><TR><TD bgColor=#000000>" +
            kAbc + "</TD></TR></TBODY></TABLE>";

        // Nothing happens on the other tabs.
        for (int tab : {FrmWeb::TabEditor, FrmWeb::TabInternet}) {
            main.SSTab1->setTab(tab);
            w.Command15->click();
            EXPECT_FALSE(closed());
            main.SSTab1->setTab(FrmWeb::TabEditor);
            EXPECT_EQ(main.RichTextBox1->Text(), c.page);
        }

        main.SSTab1->setTab(FrmWeb::TabPreview);
        w.Command15->click();
        QString expected = c.expected;
        // The expected page is made by putting the real fragment in place of each F.
        expected.replace("F\r\n", fragment + "\r\n");
        EXPECT_EQ(main.RichTextBox1->Text(), expected);
        EXPECT_EQ(main.RichTextBox1->SelStart(), 9);
        EXPECT_EQ(main.RichTextBox1->SelLength(), 0);
        // Both browsers of the main window receive the rewritten page.
        EXPECT_EQ(browser(main.WebBrowser1).writtenHtml(), expected);
        EXPECT_EQ(browser(main.WebBrowser3).writtenHtml(), expected);
        // On the preview tab the window closes even when no section was rewritten.
        EXPECT_TRUE(closed());
    }
}

TEST_F(Fader5Test, DescriptionKeepsAColouredSourceColoured) {
    WriteINI("Color", "one", "255", ini());  // tags red
    FrmWeb& main = web();
    main.RichTextBox1->setText("<BODY><!-- Body-description -->old<!-- Body-description2 --><P>x</P></BODY>");
    // Colouring the source ticks the main window's box; the tag colour is read at the first "<"
    // and the plain colour at the text x.
    main.munhighlight->trigger();
    ASSERT_TRUE(main.Check1->isChecked());
    const QColor tag = main.RichTextBox1->textColorAt(0);
    const QColor plain = main.RichTextBox1->textColorAt(main.RichTextBox1->Text().indexOf("x</P>"));
    ASSERT_NE(tag, plain);
    Fader5& w = open();
    type(w.Text1, "abc");
    main.SSTab1->setTab(FrmWeb::TabPreview);
    w.Command15->click();
    const QString text = main.RichTextBox1->Text();
    // After the rewrite the inserted tags take the tag colour and their text the plain colour, so
    // the colouring is applied again.
    EXPECT_EQ(main.RichTextBox1->textColorAt(text.indexOf("<Font face")), tag);
    EXPECT_EQ(main.RichTextBox1->textColorAt(text.indexOf("abc</FONT>")), plain);
}

// --- Colour sets -----------------------------------------------------------------------------------

TEST_F(Fader5Test, SlidersSetSwatchesAndCodes) {
    Fader5& w = open();
    type(w.Text1, "abc");
    const struct {
        int red, green, blue;
        const char* code;
    } colours[] = {{255, 0, 0, "#FF0000"}, {10, 11, 12, "#0A0B0C"}, {0, 0, 0, "#000000"}};
    struct Set {
        const char* name;
        platform::ColorSliderTrio* trio;
        const QString* code;
        std::function<void()> enable;
        QString attribute;  // how the sample shows the code
    };
    // The sets run in order and their enabling actions add up: highlight on, then table on (which
    // also makes the cell and border sets usable, the border box being on), then two-colour mode
    // for X and Z. Each attribute pattern finds the code inside the sample.
    const Set sets[] = {
        {"G", w.TrioG, &w.oneColourCode, [] {}, " color=%1>"},
        {"F", w.TrioF, &w.highlightColourCode, [&] { w.Check1->click(); }, "background-color: %1\""},
        {"H", w.TrioH, &w.tableColourCode, [&] { w.Check7->click(); }, " bgcolor=%1 "},
        {"I", w.TrioI, &w.cellColourCode, [] {}, " bgColor=%1>"},
        {"J", w.TrioJ, &w.borderColourCode, [] {}, "<TABLE borderColor=%1 "},
        {"X", w.TrioX, &w.twoColourCode1, [&] { w.Opt2->click(); }, "color=\"%1\">a"},
        {"Z", w.TrioZ, &w.twoColourCode2, [] {}, "color=\"%1\">b"},
    };
    for (const Set& s : sets) {
        SCOPED_TRACE(s.name);
        s.enable();
        for (const auto& c : colours) {
            s.trio->red()->setValue(c.red);
            s.trio->green()->setValue(c.green);
            s.trio->blue()->setValue(c.blue);
            EXPECT_EQ(platform::swatchColor(s.trio->swatch()), QColor(c.red, c.green, c.blue));
            EXPECT_EQ(*s.code, c.code);
            EXPECT_TRUE(sample(w).contains(s.attribute.arg(c.code))) << sample(w).toStdString();
        }
    }
}

TEST_F(Fader5Test, FadeSlidersFadeByChangeAndByScrollAlike) {
    Fader5& w = open();
    type(w.Text1, "abcdefgh");
    w.Opt3->click();
    w.RedA->setValue(200);
    w.GreenC->setValue(100);
    w.BlueE->setValue(255);
    const QString byChange = w.fadeMarkup;
    // Packed colours put red in the low byte, green shifted by 8 and blue by 16: green 100 gives
    // 25600 and blue 255 gives 16711680, for the first, third and fifth fade colours.
    EXPECT_EQ(byChange, FadeFiveColors(200, 0, 100 << 8, 0, 255 << 16, "abcdefgh", false));
    EXPECT_TRUE(sample(w).contains(byChange));

    // The window is closed and opened again, so the second run starts from black fade sliders.
    w.Command7->click();
    ASSERT_TRUE(closed());
    Fader5& again = open();
    type(again.Text1, "abcdefgh");
    again.Opt3->click();
    for (QScrollBar* slider : {again.RedA, again.GreenC, again.BlueE}) {
        const int to = slider == again.RedA ? 200 : slider == again.GreenC ? 100 : 255;
        // While the thumb is held down, the position moves but value() stays at 0, so a matching
        // fade can only come from the position changes.
        slider->setSliderDown(true);
        slider->setSliderPosition(to);  // the thumb is dragged: Scroll
        EXPECT_EQ(slider->value(), 0);
    }
    EXPECT_EQ(again.fadeMarkup, byChange);
    EXPECT_TRUE(sample(again).contains(byChange));
}

TEST_F(Fader5Test, SwatchClickSetsSwatchSlidersAndCode) {
    Fader5& w = open();
    type(w.Text1, "abc");

    // Cancelled: nothing changes and the sample is not written again.
    const QString before = sample(w);
    // A marker is appended to the written document; if the cancelled pick rewrote the sample, the
    // marker would be gone.
    static_cast<ParsedBrowser*>(w.WebBrowser1)->writeDocument("|marker");
    // No colour is returned, as when the colour dialog is cancelled.
    ui.expectColor(std::nullopt);
    clickSwatch(w.FColor1);
    EXPECT_EQ(sample(w), before + "|marker");
    EXPECT_EQ(w.oneColourCode, "#000000");

    // A choice sets the swatch, the three sliders and the code, then the sample.
    ui.expectColor(QColor(0x12, 0x34, 0x56));
    clickSwatch(w.FColor1);
    EXPECT_EQ(platform::swatchColor(w.FColor1), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(w.RedG->value(), 0x12);
    EXPECT_EQ(w.GreenG->value(), 0x34);
    EXPECT_EQ(w.BlueG->value(), 0x56);
    EXPECT_EQ(w.oneColourCode, "#123456");
    EXPECT_EQ(sample(w), "<Font face=Arial size=3 color=#123456>abc</FONT>");

    // A disabled set takes no clicks.
    clickSwatch(w.ColorX);
    EXPECT_EQ(platform::swatchColor(w.ColorX), QColor(Qt::black));

    // Border colour off: its swatch still picks, and sets its disabled sliders and its code.
    w.Check7->click();
    w.ChkNoB->click();
    ui.expectColor(QColor(0, 255, 0));
    clickSwatch(w.BColor1);
    EXPECT_EQ(w.GreenJ->value(), 255);
    EXPECT_EQ(w.borderColourCode, "#00FF00");

    // A fade colour: the fade follows.
    w.Opt3->click();
    ui.expectColor(QColor(255, 0, 0));
    clickSwatch(w.color3);
    EXPECT_EQ(w.RedC->value(), 255);
    // The chosen red lands in the third fade slot as 255.
    EXPECT_EQ(w.fadeMarkup, FadeFiveColors(0, 0, 255, 0, 0, "abc", false));
    EXPECT_TRUE(sample(w).contains(w.fadeMarkup));
}

TEST_F(Fader5Test, SwatchClickWithTheSlidersColourStillWritesTheCode) {
    Fader5& w = open();
    type(w.Text1, "abc");
    w.Check7->click();
    // Swatches showing another colour than their sliders and codes, as a preset load leaves them.
    const struct {
        QLabel* swatch;
        const QString* code;
        const char* attribute;
    } sets[] = {{w.TbColor1, &w.tableColourCode, " bgcolor=#000000 "},
                {w.TbColor2, &w.cellColourCode, " bgColor=#000000>"},
                {w.BColor1, &w.borderColourCode, "borderColor=#000000 "},
                {w.FColor1, &w.oneColourCode, " color=#000000>"}};
    for (const auto& s : sets) {
        SCOPED_TRACE(s.attribute);
        // The swatch is made to show 9,9,9 while its sliders and code stay black.
        platform::setSwatchColor(s.swatch, QColor(9, 9, 9));
        EXPECT_EQ(*s.code, "#000000");
        // Picking black moves no slider, yet the swatch, the code and the sample are all written
        // again.
        ui.expectColor(QColor(Qt::black));  // what the sliders already show: no slider moves
        clickSwatch(s.swatch);
        EXPECT_EQ(platform::swatchColor(s.swatch), QColor(Qt::black));
        EXPECT_EQ(*s.code, "#000000");
        EXPECT_TRUE(sample(w).contains(s.attribute));
        // And a colour one component away moves just that slider.
        ui.expectColor(QColor(0, 0, 7));
        clickSwatch(s.swatch);
        EXPECT_EQ(*s.code, "#000007");
    }
}

TEST_F(Fader5Test, DisabledSetsKeepTheirColours) {
    Fader5& w = open();
    // The two-colour sets are given red and blue, then the mode goes back to one colour, where the
    // one-colour set changes; the disabled sets keep both their codes and their swatches.
    w.Opt2->click();
    w.RedX->setValue(255);
    w.BlueZ->setValue(255);
    w.Opt1->click();
    w.RedG->setValue(9);
    EXPECT_EQ(w.twoColourCode1, "#FF0000");
    EXPECT_EQ(w.twoColourCode2, "#0000FF");
    w.Opt2->click();
    EXPECT_EQ(platform::swatchColor(w.ColorX), QColor(255, 0, 0));
    EXPECT_EQ(platform::swatchColor(w.ColorZ), QColor(0, 0, 255));
    EXPECT_EQ(w.oneColourCode, "#090000");
}

}  // namespace
