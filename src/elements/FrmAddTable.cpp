/*
 * Lays out the Add Table window and turns its settings into a quick table fragment. Clicking a
 * cell of the 5 by 5 grid paints the block from the top left to that cell and writes its row and
 * column counts in txtRows and txtColls. Each colour set, on every change, refreshes a one-blank
 * fade and keeps its colour code in Text4 or Text13; Form_Load fills both before any change. Three
 * sliders feed the border, cellpadding and cellspacing boxes, and Create reads every box into a
 * QuickTable and delivers its fragment at the caret.
 */
#include "elements/FrmAddTable.h"

#include <algorithm>

#include "elements/QuickTableMarkup.h"
#include "platform/AlignButtons.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/SliderBox.h"
#include "shared/FadeEngine.h"

namespace elements {

using platform::tw;
namespace controls = platform::controls;
namespace events = platform::events;

namespace {
constexpr ColorValue kPureBlue = 16711680;
constexpr ColorValue kOutsideBlock = -2147483639;  // system colour 9
constexpr ColorValue kInsideBlock = -2147483635;   // system colour 13, the selection highlight

QLineEdit* greyBox(QWidget* parent, int left, int top) {
    QLineEdit* box = controls::textBox(parent, left, top, 495, 285, "0");
    platform::controls::setGreyGround(box);
    return box;
}

// Option buttons in one row: when a caption does not fit in the wider stand-in font, the row closes
// up so that every caption shows whole before rightLimit.
void fitOptionsBefore(std::initializer_list<QRadioButton*> options, int rightLimit) {
    // When every option already fits its preferred width, the layout is left as placed.
    bool fits = true;
    for (const QRadioButton* o : options) fits = fits && o->sizeHint().width() <= o->width();
    if (fits) return;
    int needed = 0;
    // The sum of the preferred widths is the room the captions need.
    for (const QRadioButton* o : options) needed += o->sizeHint().width();
    const int left = (*options.begin())->x();
    // The leftover room is shared among the gaps and held to 0 to 8; e.g. left 8, rightLimit 190,
    // needed 170 over three buttons gives (190-8-170)/2 = 6. A negative leftover gives 0, so the
    // buttons touch.
    const int gap = std::clamp((rightLimit - left - needed) / int(options.size() - 1), 0, 8);
    int x = left;
    for (QRadioButton* o : options) {
        // Each button takes its preferred width, placed right after the one before it.
        o->setGeometry(x, o->y(), o->sizeHint().width(), o->height());
        x += o->width() + gap;
    }
}

// The refresh step of a colour set: the swatch's colour as a one-blank fade, its code taken from it.
void refreshFadeCode(const platform::ColorSet* set, const QString& blank, QString& markup, QString& code) {
    const ColorValue c = platform::toColorValue(set->color());
    // With both ends in the same colour the fade is one flat colour, and the code is read back
    // from that markup.
    markup = FadeTwoColors(c, c, blank, false);
    code = CodeFromFadeMarkup(markup);
}
}  // namespace

FrmAddTable::FrmAddTable() {
    setCaption("Add Table");

    Frame1 = controls::frame(client(), QString(), 240, 120, 1935, 2055);
    for (int number = 1; number <= 25; ++number) {
        // Numbers 1 to 25 run along rows: e.g. 7 gives row 1, column 1, both counted from 0.
        const int row = (number - 1) / 5;
        const int column = (number - 1) % 5;
        QLabel* cell = new QLabel(Frame1);
        cell->setGeometry(tw(120 + 360 * column), tw(240 + 360 * row), tw(255), tw(255));
        cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Picture[number] = cell;
        // Every cell starts in this colour until the first click.
        setGridColor(number, kPureBlue);
        events::onMouseUp(cell, [this, number](const platform::MouseArgs& args) {
            // Only a mouse-up of button 1 picks a block.
            if (args.button == 1) Picture_Click(number);
        });
    }

    Label1 = controls::label(client(), "Rows:", 120, 2400, 495, 255);
    txtRows = greyBox(client(), 600, 2400);
    Label2 = controls::label(client(), "Column:", 1200, 2400, 615, 255);
    txtColls = greyBox(client(), 1800, 2400);
    Option1 = controls::optionButton(client(), "Left", 120, 2880, 615, 255);
    Option2 = controls::optionButton(client(), "Center", 840, 2880, 855, 255);
    Option3 = controls::optionButton(client(), "Right", 1680, 2880, 735, 255);
    // One option is ticked from the start, so Create always has an alignment choice.
    Option1->setChecked(true);

    TrioA = platform::ColorSet::framed(client(), "Borde Color", 2520, 240, this);
    TrioA->exposeAs(Frame2, BColor1, RedA, GreenA, BlueA);
    TrioH = platform::ColorSet::framed(client(), "BG Color", 3960, 240, this);
    TrioH->exposeAs(Frame5, TbColor1, RedH, GreenH, BlueH);

    Label7 = controls::label(client(), "Border:", 2400, 1440, 495, 255);
    Combo2 = greyBox(client(), 3000, 1440);
    HScroll1 = controls::hScrollBar(client(), 3000, 1680, 495, 135, 0, 300, 0);
    Label8 = controls::label(client(), "Cellspacing:", 3600, 1440, 855, 255);
    Combo4 = greyBox(client(), 4560, 1440);
    HScroll3 = controls::hScrollBar(client(), 4560, 1680, 495, 135, 0, 300, 0);
    Label9 = controls::label(client(), "Cellpadding:", 2880, 1920, 855, 255);
    Combo3 = greyBox(client(), 3840, 1920);
    HScroll2 = controls::hScrollBar(client(), 3840, 2160, 495, 135, 0, 300, 0);

    // Captions whole, each ending before the box it names and clear of the box before it.
    platform::controls::fitCaptionBefore(Label1, txtRows);
    // Label2 must fit between txtRows and txtColls, not only before its own box.
    platform::controls::fitCaptionBetween(Label2, txtRows, {txtColls});
    platform::controls::fitCaptionBefore(Label7, Combo2);
    platform::controls::fitCaptionBetween(Label8, Combo2, {Combo4, HScroll3});
    platform::controls::fitCaptionBefore(Label9, Combo3);

    Command1 = controls::button(client(), "Create", 2880, 2640, 975, 375);
    Command2 = controls::button(client(), "Cancel", 4200, 2640, 975, 375);
    // Command1 must exist first, since its left edge is the limit; the 3 keeps a small space
    // before it.
    fitOptionsBefore({Option1, Option2, Option3}, Command1->x() - 3);  // Create stands on their row

    // Tab order goes from the counts through the colours and the sliders to the two buttons.
    setTabOrder({txtRows, txtColls, Option1, RedA, GreenA, BlueA, RedH, GreenH, BlueH, Combo2, HScroll1,
                 Combo4, HScroll3, Combo3, HScroll2, Command1, Command2});

    // Each change of a set refreshes its code, so Text4 and Text13 follow the swatches.
    connect(TrioA, &platform::ColorSet::changed, this, [this] { refreshBorderCode(); });
    connect(TrioH, &platform::ColorSet::changed, this, [this] { refreshBackgroundCode(); });
    // The boxes only show their sliders' values; the table reads the boxes at Create.
    new platform::SliderBox(Combo2, HScroll1, "", this);
    // HScroll2 drives Combo3 (Cellpadding) and HScroll3 drives Combo4 (Cellspacing), each slider
    // under its box.
    new platform::SliderBox(Combo3, HScroll2, "", this);
    new platform::SliderBox(Combo4, HScroll3, "", this);
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });

    setClientTwipsSize(5430, 3270);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmAddTable::Form_Load() {
    // Fills both codes before any slider moves, so a Create with untouched colours still has them.
    refreshBorderCode();
    refreshBackgroundCode();
}

void FrmAddTable::setGridColor(int number, ColorValue color) {
    // Keeps the value beside the painted cell.
    gridColors_[number] = color;
    QLabel* cell = Picture[number];
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, platform::toQColor(color));
    cell->setPalette(p);
    // Without auto-fill the label would not paint its Window colour.
    cell->setAutoFillBackground(true);
}

void FrmAddTable::CleanUp() {
    // Resets all 25 cells, so a smaller block after a larger one leaves no old cells marked.
    for (int number = 1; number <= 25; ++number) setGridColor(number, kOutsideBlock);
}

// The chosen block always starts at the top left cell.
void FrmAddTable::Picture_Click(int number) {
    // Example: cell 13 gives row 3, column 3; cells 1-3, 6-8 and 11-13 are marked and both boxes
    // read 3.
    const int row = (number - 1) / 5 + 1;
    const int column = (number - 1) % 5 + 1;
    CleanUp();
    for (int r = 1; r <= row; ++r)
        for (int c = 1; c <= column; ++c) setGridColor(5 * (r - 1) + c, kInsideBlock);
    txtRows->setText(QString::number(row));
    txtColls->setText(QString::number(column));
}

// Same refresh as a change of the border set.
void FrmAddTable::Command6_Click() { refreshBorderCode(); }
void FrmAddTable::Command11_Click() { refreshBackgroundCode(); }

// Text5 is the blank text, Text3 receives the fade markup and Text4 the colour code.
void FrmAddTable::refreshBorderCode() { refreshFadeCode(TrioA, Text5, Text3, Text4); }
// Text12 is the blank text, Text14 receives the markup and Text13 the code.
void FrmAddTable::refreshBackgroundCode() { refreshFadeCode(TrioH, Text12, Text14, Text13); }

void FrmAddTable::Command1_Click() {
    QuickTable table;
    table.align = platform::checkedAlign(Option1, Option2, Option3);
    // The box texts are taken as they stand, whether set by the sliders and grid or typed.
    table.border = Combo2->text();
    table.borderColor = Text4;
    table.cellSpacing = Combo4->text();
    table.cellPadding = Combo3->text();
    table.bgColor = Text13;
    table.rows = txtRows->text();
    table.columns = txtColls->text();
    // Create does not call Unload itself, unlike Cancel.
    platform::deliverFragment(*this, QuickTableFragment(table), platform::Deliver::AtCaret, nullptr);
}

// Cancel closes without delivering anything.
void FrmAddTable::Command2_Click() { Unload(); }

}  // namespace elements
