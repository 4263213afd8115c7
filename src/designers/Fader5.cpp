// The text designer's window: its controls, the load step and the enabling rules.
#include "designers/Fader5.h"

#include <QPointer>
#include <QStyleOptionGroupBox>
#include <optional>
#include <tuple>

#include "platform/BoxText.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/GraphicalOption.h"
#include "platform/MultiLineTextBox.h"
#include "platform/OptionGroups.h"
#include "platform/SliderBox.h"
#include "shared/PageSurface.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace designers {

namespace ctl = platform::controls;
namespace ev = platform::events;
using platform::tw;

namespace {

const QColor kGrey(224, 224, 224);

// Gives every listed control one enabled state; this is used where many controls follow one check
// box.
void setAllEnabled(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* c : controls) c->setEnabled(on);
}

// Puts a caption-less check box over the blanks that lead a frame's caption. Where the blanks are
// narrower than the box, the box reaches left into the frame's corner instead, so that the words
// stay whole; a frame too narrow for its caption widens to show it.
void overCaptionBlanks(QCheckBox* box, QGroupBox* frame) {
    const QString title = frame->title();
    // Width in pixels of the title's blank characters, counted as the characters trimming removes;
    // "   Highlight" gives three blanks.
    const int blanks =
        frame->fontMetrics().horizontalAdvance(title.left(title.size() - title.trimmed().size()));
    const QSize size = box->sizeHint();
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = title;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // lack is how far the box, plus two pixels, is wider than the blanks. The box first moves left
    // by up to label.left() pixels. Example: label at 8, blanks 10 px, box 20 px gives lack 12,
    // left 0 and still 4, so the caption is padded 4 px to the right.
    const int lack = qMax(0, size.width() + 2 - blanks);
    const int left = qMax(0, label.left() - lack);
    if (const int still = lack - (label.left() - left); still > 0)
        frame->setStyleSheet(QStringLiteral("QGroupBox::title { padding-left: %1px; }").arg(still));
    // The caption's right end counts that padding plus six pixels; the frame can only grow here,
    // never shrink.
    const int captionRight = label.left() + frame->fontMetrics().horizontalAdvance(title) +
                             qMax(0, lack - (label.left() - left)) + 6;
    if (captionRight > frame->width()) frame->resize(captionRight, frame->height());
    // Centred on the caption line, but never above the frame's top.
    QPoint at(left, qMax(0, label.center().y() - size.height() / 2));
    // Check1 is a child of the client, not of its frame, so the frame-relative point is moved by
    // the frame's position.
    if (box->parentWidget() != frame) at += frame->pos();
    box->setGeometry(QRect(at, size));
    // Raised above its siblings so the frame and the controls inside it do not cover it.
    box->raise();
}

}  // namespace

// The build steps run in this order: the highlight and table steps lay check boxes over frames
// made before them, and wireColourSets comes after every colour trio exists.
Fader5::Fader5() {
    setCaption(" Font Properties");
    buildColourModes();
    buildHighlight();
    buildTable();
    buildFontRow();
    buildOutputs();
    buildWorkingControls();
    wireColourSets();

    // The controls at their design places need a little more room than the design's outer size
    // leaves around them.
    setClientTwipsSize(9615, 6735);
    setFixedSingleBorder();
    // Centring comes after the size and border are set, so the final size is what gets centred.
    centerOnScreen();

    // Tab order follows the screen: the colour modes with their red, green and blue sliders, the
    // highlight and table groups, the font row, then the text, the buttons and the out-of-sight
    // Fade and Wavy controls.
    setTabOrder({Opt1,     RedG,     GreenG,    BlueG,        Opt2,         RedX,     GreenX,  BlueX,
                 RedZ,     GreenZ,   BlueZ,     Opt3,         RedA,         GreenA,   BlueA,   RedB,
                 GreenB,   BlueB,    RedC,      GreenC,       BlueC,        RedD,     GreenD,  BlueD,
                 RedE,     GreenE,   BlueE,     Check1,       RedF,         GreenF,   BlueF,   Check7,
                 ChkNoB,   RedJ,     GreenJ,    BlueJ,        RedH,         GreenH,   BlueH,   RedI,
                 GreenI,   BlueI,    Combo6,    HScroll1,     Combo5,       HScroll3, Combo3,  HScroll2,
                 Combo9,   HScroll4, Combo8,    HScroll5,     Option6,      Option5,  Option4, Combo1,
                 Combo2,   chkBold,  chkItalic, chkUnderline, chkStrikeout, Option1,  Option2, Option3,
                 Command6, Command9, Check2,    Text1,        Command16,    Command2, Check3,  Command7,
                 Command1, Check4});
    // The user starts with the text to dress.
    setFirstFocus(Text1);
}

void Fader5::buildColourModes() {
    Frame1 = ctl::frame(client(), "Font Color Styles", 120, 120, 4455, 2415);
    Opt1 = ctl::optionButton(Frame1, "One Color", 120, 240, 1095, 195);
    Opt2 = ctl::optionButton(Frame1, "Two Colors", 1560, 240, 1095, 195);
    Opt3 = ctl::optionButton(Frame1, "Five Color Fade", 120, 1320, 1455, 255);
    // Each caption is fitted to its text, and a button never ends up shorter than its size hint's
    // height.
    for (QRadioButton* o : {Opt1, Opt2, Opt3}) {
        ctl::fitCaption(o);
        o->resize(o->width(), qMax(o->height(), o->sizeHint().height()));
    }
    Opt1->setChecked(true);

    // Each addSet call gets a frame, a place and width in twips, and a colour with its red, green
    // and blue fields: one trio for one colour, two for two colours, five for the fade.
    TrioG = addSet(Frame1, 120, 525, 1215, FColor1, RedG, GreenG, BlueG);
    TrioX = addSet(Frame1, 1560, 525, 705, ColorX, RedX, GreenX, BlueX);
    TrioZ = addSet(Frame1, 2325, 525, 705, ColorZ, RedZ, GreenZ, BlueZ);
    // The five fade trios stand 60 twips apart, at lefts 120, 975, 1830, 2685 and 3540; the last
    // ends at 4335, inside the 4455-wide frame.
    constexpr int kFadeWidth = 795;
    constexpr int kFadeStep = kFadeWidth + 60;
    TrioA = addSet(Frame1, 120, 1605, kFadeWidth, Color1, RedA, GreenA, BlueA);
    TrioB = addSet(Frame1, 120 + kFadeStep, 1605, kFadeWidth, color2, RedB, GreenB, BlueB);
    TrioC = addSet(Frame1, 120 + 2 * kFadeStep, 1605, kFadeWidth, color3, RedC, GreenC, BlueC);
    TrioD = addSet(Frame1, 120 + 3 * kFadeStep, 1605, kFadeWidth, color4, RedD, GreenD, BlueD);
    TrioE = addSet(Frame1, 120 + 4 * kFadeStep, 1605, kFadeWidth, Color5, RedE, GreenE, BlueE);

    ev::onOptionClick(Opt1, this, [this] { Opt1_Click(); });
    ev::onOptionClick(Opt2, this, [this] { Opt2_Click(); });
    ev::onOptionClick(Opt3, this, [this] { Opt3_Click(); });
}

void Fader5::buildHighlight() {
    Frame2 = ctl::frame(client(), "   Highlight", 3240, 360, 1215, 1095);
    TrioF = addSet(Frame2, 120, 270, 975, Hcolor1, RedF, GreenF, BlueF);
    // The highlight stays disabled until Check1, created next, is ticked.
    enableHighlight(false);
    // Over the blanks that lead the frame's caption.
    Check1 = ctl::checkBox(client(), QString(), 3240, 360, 255, 255);
    overCaptionBlanks(Check1, Frame2);
    ev::onCheckClick(Check1, this, [this] { Check1_Click(); });
}

void Fader5::buildTable() {
    Frame4 = ctl::frame(client(), "     Table", 4680, 120, 4815, 2415);
    Frame7 = ctl::frame(Frame4, "   Borde Color", 480, 240, 1215, 1095);
    Frame7->setToolTip("Borde Color");
    Frame5 = ctl::frame(Frame4, "BG Color", 1920, 240, 1215, 1095);
    Frame5->setToolTip("Background Color");
    Frame6 = ctl::frame(Frame4, "Cell Color", 3360, 240, 1215, 1095);
    Frame6->setToolTip("Cell Color");
    TrioJ = addSet(Frame7, 120, 270, 975, BColor1, RedJ, GreenJ, BlueJ);
    TrioH = addSet(Frame5, 120, 270, 975, TbColor1, RedH, GreenH, BlueH);
    TrioI = addSet(Frame6, 120, 270, 975, TbColor2, RedI, GreenI, BlueI);
    // The no-border box starts ticked and disabled; enableTable enables it together with the
    // table.
    ChkNoB = ctl::checkBox(Frame7, QString(), 0, 0, 255, 255);
    ChkNoB->setChecked(true);
    ChkNoB->setEnabled(false);
    overCaptionBlanks(ChkNoB, Frame7);

    Label7 = ctl::label(Frame4, "Border:", 120, 1440, 615, 255);
    Combo6 = ctl::greyGround(ctl::textBox(Frame4, 720, 1440, 495, 285, "0"));
    // The border, spacing and padding sliders run 0..300, and the width and height sliders 0..900.
    HScroll1 = ctl::hScrollBar(Frame4, 720, 1680, 495, 135, 0, 300);
    Label6 = ctl::label(Frame4, "Cellspacing:", 1560, 1440, 855, 255);
    Combo5 = ctl::greyGround(ctl::textBox(Frame4, 2520, 1440, 495, 285, "0"));
    HScroll3 = ctl::hScrollBar(Frame4, 2520, 1680, 495, 135, 0, 300);
    Label5 = ctl::label(Frame4, "Cellpadding:", 3240, 1440, 975, 255);
    Combo3 = ctl::greyGround(ctl::textBox(Frame4, 4200, 1440, 495, 285, "0"));
    HScroll2 = ctl::hScrollBar(Frame4, 4200, 1680, 495, 135, 0, 300);
    Label3 = ctl::label(Frame4, "Width:", 360, 1920, 495, 255);
    Combo9 = ctl::greyGround(ctl::textBox(Frame4, 960, 1920, 495, 285, "0%"));
    HScroll4 = ctl::hScrollBar(Frame4, 960, 2160, 495, 135, 0, 900);
    Label2 = ctl::label(Frame4, "Height:", 1680, 1920, 615, 255);
    Combo8 = ctl::greyGround(ctl::textBox(Frame4, 2400, 1920, 495, 285, "0%"));
    HScroll5 = ctl::hScrollBar(Frame4, 2400, 2160, 495, 135, 0, 900);
    // Raised so that labels and boxes created after some of the sliders cannot cover them.
    for (QScrollBar* s : {HScroll1, HScroll3, HScroll2, HScroll4, HScroll5}) s->raise();
    // Captions whole: a label wider in this font than in the design moves left, clear of its box.
    const std::pair<QLabel*, QLineEdit*> captions[] = {
        {Label7, Combo6}, {Label6, Combo5}, {Label5, Combo3}, {Label3, Combo9}, {Label2, Combo8}};
    for (const auto& [label, box] : captions) ctl::fitCaptionBefore(label, box);
    Option6 = ctl::graphicalOptionButton(Frame4, "align_left", "Table Left", 3360, 1920);
    Option5 = ctl::graphicalOptionButton(Frame4, "align_center", "Table Center", 3670, 1920);
    Option4 = ctl::graphicalOptionButton(Frame4, "align_right", "Table Right", 3960, 1920);
    Option6->setChecked(true);

    // Over the blanks that lead the table frame's caption.
    Check7 = ctl::checkBox(Frame4, QString(), 120, 0, 255, 255);
    // The box fills its own grey background, so the frame beneath it does not show through.
    Check7->setAutoFillBackground(true);
    QPalette p = Check7->palette();
    p.setColor(QPalette::Window, kGrey);
    Check7->setPalette(p);
    overCaptionBlanks(Check7, Frame4);

    ev::onCheckClick(Check7, this, [this] { Check7_Click(); });
    ev::onCheckClick(ChkNoB, this, [this] { ChkNoB_Click(); });
    for (QLineEdit* box : {Combo6, Combo5, Combo3, Combo9, Combo8})
        ev::onTextChange(box, this, [this] { TableBox_Change(); });
    // Each slider writes its value into its box, the width and the height with "%"; the box's Change
    // then refreshes the sample, once a step.
    const std::tuple<QLineEdit*, QScrollBar*, QString> fed[] = {{Combo6, HScroll1, ""},
                                                                {Combo5, HScroll3, ""},
                                                                {Combo3, HScroll2, ""},
                                                                {Combo9, HScroll4, "%"},
                                                                {Combo8, HScroll5, "%"}};
    for (const auto& [box, slider, unit] : fed) new platform::SliderBox(box, slider, unit, this);
    for (QRadioButton* o : {Option6, Option5, Option4})
        ev::onOptionClick(o, this, [this] { Alignment_Click(); });
}

void Fader5::buildFontRow() {
    Combo1 = ctl::greyGround(ctl::typedCombo(client(), 120, 2640, 2175, 315));
    Combo1->setToolTip("Font");
    Combo1->setEditText("Arial");
    Combo2 = ctl::greyGround(ctl::typedCombo(client(), 2400, 2640, 855, 315));
    Combo2->setToolTip("Size");
    Combo2->addItems({"8", "10", "12", "14", "18", "24", "36", "Normal"});
    Combo2->setEditText("Normal");
    // The size box shows "Normal" whole: it takes what it lacks from the font box beside it.
    if (const int lack = Combo2->sizeHint().width() - Combo2->width(); lack > 0) {
        Combo2->setGeometry(Combo2->x() - lack, Combo2->y(), Combo2->width() + lack, Combo2->height());
        Combo1->resize(Combo1->width() - lack, Combo1->height());
    }

    // Arial where it is installed, otherwise the window's own family; the same choice is used for
    // the text box's font.
    const QString arial = platform::installedFamilyOr("Arial", font().family());
    // Each style button shows its letter in its own style, and a click re-runs the fade before
    // refreshing the sample.
    const auto styleBox = [&](int left, const QString& caption, const QString& tip, auto dress) {
        QToolButton* box = ctl::graphicalCheck(client(), caption, tip, left, 2640);
        QFont f(arial);
        f.setPointSizeF(11.25);
        dress(f);
        box->setFont(f);
        ev::onCheckClick(box, this, [this] { Style_Click(); });
        return box;
    };
    chkBold = styleBox(3360, "B", "Bold", [](QFont& f) { f.setBold(true); });
    chkItalic = styleBox(3645, "I", "Italic", [](QFont& f) { f.setItalic(true); });
    chkUnderline = styleBox(3960, "U", "Underline", [](QFont& f) { f.setUnderline(true); });
    chkStrikeout = styleBox(4245, "S", "Strikeout", [](QFont& f) { f.setStrikeOut(true); });

    Option1 = ctl::graphicalOptionButton(client(), "align_left", "Left", 4635, 2640);
    Option2 = ctl::graphicalOptionButton(client(), "align_center", "Center", 4935, 2640);
    Option3 = ctl::graphicalOptionButton(client(), "align_right", "Right", 5235, 2640);
    // Cell alignment starts off; enableTable turns it on and off with the table.
    setAllEnabled({Option1, Option2, Option3}, false);
    for (QRadioButton* o : {Option1, Option2, Option3})
        ev::onOptionClick(o, this, [this] { Alignment_Click(); });

    Command6 = ctl::pictureButton(client(), "link", "URL Link", 5640, 2640);
    // There is no picture, so the email button shows only "@" as text.
    Command9 = ctl::pictureButton(client(), QString(), "Email Link", 6045, 2640);
    Command9->setText("@");
    Command9->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Check2 = ctl::checkBox(client(), "paragraph.", 6600, 2640, 1095, 255);
    ctl::fitCaption(Check2);

    ev::onComboClick(Combo1, this, [this] { Combo1_Click(); });
    ev::onComboClick(Combo2, this, [this] { Combo2_Click(); });
    ev::onClick(Command6, this, [this] { Command6_Click(); });
    ev::onClick(Command9, this, [this] { Command9_Click(); });
    ev::onCheckClick(Check2, this, [this] { Check2_Click(); });

    Command4 = ctl::pictureButton(client(), "save", "Color Save", 8520, 2640);
    Command5 = ctl::pictureButton(client(), "open", "Color Load", 8850, 2640);
    ev::onClick(Command4, this, [this] { Command4_Click(); });
    ev::onClick(Command5, this, [this] { Command5_Click(); });
}

void Fader5::buildOutputs() {
    Text1 = ctl::greyGround(ctl::multiLineTextBox(client(), 120, 3000, 9375, 765));
    QFont f(platform::installedFamilyOr("Arial", font().family()));
    f.setPointSizeF(8.25);
    Text1->setFont(f);
    Frame8 = ctl::frame(client(), "View Sample", 120, 3840, 9375, 2295);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame8);
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(9135), tw(1935));

    Command16 = ctl::button(client(), "Copy", 120, 6240, 975, 375);
    Command2 = ctl::button(client(), "Add to Editor", 1200, 6240, 1215, 375);
    Command2->setToolTip("OK to add it");
    Check3 = ctl::checkBox(client(), "Close when select copy or add editor.", 2520, 6360, 3015, 255);
    ctl::fitCaption(Check3);
    Check3->setChecked(true);
    Command7 = ctl::button(client(), "Cancel", 8280, 6240, 1215, 375);
    Command7->setToolTip("Cancel");

    ev::onTextChange(Text1, this, [this] { Text1_Change(); });
    ev::onClick(Command16, this, [this] { Command16_Click(); });
    ev::onClick(Command2, this, [this] { Command2_Click(); });
    ev::onCheckClick(Check3, this, [this] { Check3_Click(); });
    ev::onClick(Command7, this, [this] { Command7_Click(); });
}

void Fader5::buildWorkingControls() {
    // Beyond the right edge: out of sight, still reached by their access keys.
    Command1 = ctl::button(client(), "&Fade", 9800, 120, 975, 375);
    Check4 = ctl::checkBox(client(), "&Wavy", 9800, 600, 975, 255);
    ev::onClick(Command1, this, [this] { Command1_Click(); });
    ev::onCheckClick(Check4, this, [this] { Check4_Click(); });

    Command15 = ctl::button(client(), "Description", 9800, 1000, 975, 375);
    Command15->hide();
    ev::onClick(Command15, this, [this] { Command15_Click(); });
}

void Fader5::Form_Load() {
    // A tick is restored only when one was stored; otherwise Check2 keeps its build state and
    // Check3 stays ticked.
    if (const auto v = shared::storedTick("Fontpro", "chk")) Check2->setChecked(*v);
    if (const auto v = shared::storedTick("Fontpro", "chk2")) Check3->setChecked(*v);

    refreshFadeAndCodes();

    // Adding the first items to the empty list selects the first font, so "Arial" is set again
    // afterwards.
    Combo1->addItems(platform::screenFonts());
    Combo1->setEditText("Arial");

    // Only the checked mode's trios stay enabled; Opt1 is checked at build time, so the two-colour
    // and five-colour trios start disabled.
    if (!Opt2->isChecked()) enableTwoColours(false);
    if (!Opt3->isChecked()) enableFiveColours(false);
    // The table group follows its box; the cell alignment and the border box keep their design state.
    setAllEnabled(
        {Frame5, Frame6, Frame7,  Combo3,  Combo5,  Combo6,   Label5,   Label6,   Label7,   Label3,  Label2,
         Combo9, Combo8, Option6, Option5, Option4, HScroll1, HScroll2, HScroll3, HScroll4, HScroll5},
        Check7->isChecked());

    // The QPointer becomes null if the window is destroyed during either browser call; a check
    // after each call keeps the rest from running on a deleted window.
    QPointer<Fader5> self(this);
    WebBrowser1->Navigate("about:blank");
    if (!self) return;
    WebBrowser1->setDesignMode(false);
    if (!self) return;
    // The selection is imported last, once the browser shows a blank page and is out of design
    // mode.
    importSelection();
}

// True only while the open Fader5 that Forms finds is this window.
bool Fader5::stillOpen() const { return platform::Forms::find<Fader5>() == this; }

void Fader5::setText1(const QString& text) {
    QString plain = text;
    // CR LF is turned into LF before lone CRs are, or each CR LF would become two line ends.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(u'\r', u'\n');
    // The box is written only when its text differs, so the same text never rewrites it.
    if (plain != Text1->toPlainText()) platform::setMultiLineText(Text1, plain);
}

// The raw text keeps non-breaking spaces; its paragraph and line separators are line ends.
QString Fader5::text1() const { return platform::boxText(Text1); }

// --- Enabling -------------------------------------------------------------------------------------

void Fader5::enableOneColour(bool on) { TrioG->setEnabled(on); }

void Fader5::enableTwoColours(bool on) {
    for (platform::ColorSet* trio : {TrioX, TrioZ}) trio->setEnabled(on);
}

void Fader5::enableFiveColours(bool on) {
    for (platform::ColorSet* trio : {TrioA, TrioB, TrioC, TrioD, TrioE}) trio->setEnabled(on);
}

void Fader5::enableHighlight(bool on) {
    Frame2->setEnabled(on);
    TrioF->setEnabled(on);
}

// This list also covers the cell alignment (Option1..3) and the no-border box, which Form_Load
// leaves alone.
void Fader5::enableTable(bool on) {
    setAllEnabled({Frame5,  Frame6,   Frame7,   Combo3,   Combo5,   Combo6,   Label5,  Label6,  Label7,
                   Label3,  Label2,   Combo9,   Combo8,   Option6,  Option5,  Option4, Option1, Option2,
                   Option3, HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, ChkNoB},
                  on);
    // Without the table there is no cell to align; the table keeps its alignment.
    if (!on) platform::clearGroup(Option1);
}

// --- Small handlers -------------------------------------------------------------------------------

void Fader5::Opt1_Click() {
    // Each mode handler refreshes the sample first, then enables its own trios and disables those
    // of the other two modes.
    refreshSample();
    enableOneColour(true);
    enableTwoColours(false);
    enableFiveColours(false);
}

void Fader5::Opt2_Click() {
    refreshSample();
    enableTwoColours(true);
    enableOneColour(false);
    enableFiveColours(false);
}

void Fader5::Opt3_Click() {
    refreshSample();
    enableFiveColours(true);
    enableOneColour(false);
    enableTwoColours(false);
}

void Fader5::Check1_Click() {
    refreshSample();
    enableHighlight(Check1->isChecked());
}

// The sample is refreshed twice: once for the new tick, and again after enableTable may have
// cleared the cell alignment.
void Fader5::Check7_Click() {
    refreshSample();
    enableTable(Check7->isChecked());
    refreshSample();
}

void Fader5::ChkNoB_Click() {
    // The no-border box toggles only TrioJ's sliders; the border frame itself follows the table's
    // enabled state.
    TrioJ->setSlidersEnabled(ChkNoB->isChecked());
    refreshSample();
}

// Stored under "Fontpro" as "chk" here and "chk2" below, the keys Form_Load reads back.
void Fader5::Check2_Click() { shared::storeTick("Fontpro", "chk", Check2->isChecked()); }

void Fader5::Check3_Click() { shared::storeTick("Fontpro", "chk2", Check3->isChecked()); }

// Wavy re-runs only the fade; this handler does not refresh the sample.
void Fader5::Check4_Click() { fade(); }

void Fader5::Style_Click() {
    fade();
    refreshSample();
}

void Fader5::Combo1_Click() {
    fade();
    refreshSample();
}

// A size change refreshes the sample without a new fade, unlike a font or style change.
void Fader5::Combo2_Click() { refreshSample(); }

void Fader5::TableBox_Change() { refreshSample(); }

void Fader5::Alignment_Click() { refreshSample(); }

// Every edit of the text refreshes the sample.
void Fader5::Text1_Change() { refreshSample(); }

}  // namespace designers
