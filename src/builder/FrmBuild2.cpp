/*
 * Runs page 2 of the listing builder and keeps three things in step: the choices in its controls,
 * the schematic drawn with the nine slot colours in colors, and the listing page rebuilt through
 * rebuildPage. Layout steps, colour picks from Combo3 and scheme loads only recolour and repaint
 * the schematic. Typing or sliding in the outer-table boxes and the four hidden colour buttons
 * rebuild the page at once. Page 1's answers are read through the form registry each time model()
 * is asked.
 */
#include "builder/FrmBuild2.h"

#include "builder/ColorSchemes.h"
#include "builder/FrmBuild1.h"
#include "builder/SchematicView.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/SliderBox.h"
#include "platform/Ui.h"
#include "shared/SharedRoutines.h"

namespace builder {

namespace c = platform::controls;
namespace ev = platform::events;
using platform::tw;

namespace {
// Client height in twips, shared by the constructor and setOuterWidth so that a width change never
// alters the height; Frame4, at top 7440, lies below it.
constexpr int kClientHeight = 4200;
}

FrmBuild2::FrmBuild2() {
    setCaption("Gavelry Create 2 of 2 ");
    buildStylesFrame();
    buildColorFrame();
    Command6 = c::button(client(), "Back", 3000, 1800, 1455, 375);
    Command4 = c::button(client(), "Cancel", 3000, 2280, 1455, 375);
    Frame5 = c::frame(client(), "Open with:", 3000, 2880, 1455, 1215);
    Command23 = c::pictureButton(Frame5, "open", "Open with Editor", 120, 240, 1215, 375);
    Command24 = c::pictureButton(Frame5, "go", "Open with Preview", 120, 720, 1215, 375);
    buildPictureFrame();
    buildHiddenFrame();
    wireEvents();

    // 7440 twips wide holds Frame7, which ends at 4560 + 2775 = 7335.
    setClientTwipsSize(7440, kClientHeight);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmBuild2::buildStylesFrame() {
    Frame1 = c::frame(client(), QString(), 120, 0, 2775, 4095);
    Frame2 = c::frame(Frame1, "Design Styles", 120, 120, 2535, 3375);
    view_ = new SchematicView(schematic, Frame2);
    // view_ fills Frame2 at the same 2535 x 3375 twips.
    view_->setGeometry(0, 0, tw(2535), tw(3375));
    view_->lower();
    Command1 = c::pictureButton(Frame1, "back", QString(), 120, 3600, 975, 375);
    // Shows layout_ as it is at construction; stepLayout keeps it current afterwards.
    Label11 = c::label(Frame1, QString::number(layout_), 1200, 3600, 375,
                       375);  // as tall as the arrows: centred on them
    Label11->setAlignment(Qt::AlignCenter);
    Command2 = c::pictureButton(Frame1, "forward", QString(), 1680, 3600, 975, 375);
}

void FrmBuild2::buildColorFrame() {
    Frame6 = c::frame(client(), "Color:", 3000, 0, 1455, 1695);
    Combo3 = c::typedCombo(Frame6, 60, 300, 1335, 315);
    for (const char* item :
         {"Title:", "Line:", "Description:", "Cell:", "Cell Name:", "Border:", "Background:", "Lists:"})
        Combo3->addItem(item);
    // Combo3 is typed, so this sets its edit text to a prompt that is not one of its items; cursor
    // 0 shows the text from its start.
    Combo3->setCurrentText("Pick lists");
    Combo3->lineEdit()->setCursorPosition(0);
    Command19 = c::button(Frame6, "Save Color", 60, 720, 1335, 375);
    Combo4 = c::typedCombo(Frame6, 60, 1200, 1335, 315);
    Combo4->setCurrentText("Load Color:");
    Combo4->lineEdit()->setCursorPosition(0);
}

void FrmBuild2::buildPictureFrame() {
    Frame7 = c::frame(client(), "Picture and Description Styles", 4560, 0, 2775, 4095);
    struct Place {
        const char* caption;
        int left, top, width, height;
    };
    // Twips inside Frame7; an entry's index is also its index in Frm, Chk and drawings_, and
    // PictureStyleDrawing gets it as its style.
    const Place places[4] = {{"Left Neated", 720, 360, 1455, 855},
                             {"Classic R", 1560, 1440, 975, 1335},
                             {"Right Neated", 720, 3000, 1455, 855},
                             {"Classic", 240, 1440, 975, 1320}};
    for (int i = 0; i < 4; ++i) {
        const Place& p = places[i];
        Frm[i] = c::frame(Frame7, p.caption, p.left, p.top, p.width, p.height);
        Chk[i] = c::checkBox(Frm[i], QString(), 120, 240, 255, 255);
        Chk[i]->setEnabled(false);
        drawings_[i] = new PictureStyleDrawing(schematic, i, Frm[i]);
        // The drawing sits right of the check box, 420 twips in and 240 down, leaving 120 at the
        // right and bottom; for "Classic R" (975 x 1335) it is 435 x 975 twips.
        drawings_[i]->setGeometry(tw(420), tw(240), tw(p.width - 540), tw(p.height - 360));
    }
    Chk[Classic]->setChecked(true);
}

// Out of view: only the keyboard reaches these.
void FrmBuild2::buildHiddenFrame() {
    Frame4 = c::frame(client(), "Color", 360, 7440, 2775, 2295);
    Command8 = c::pictureButton(Frame4, "bgcolor", "Border", 120, 360);
    c::label(Frame4, "Border", 480, 390, 1095, 255);
    Command18 = c::pictureButton(Frame4, "bgcolor", "TableBG", 120, 840);
    c::label(Frame4, "TableBG", 480, 870, 1095, 255);
    Command9 = c::pictureButton(Frame4, "bgcolor", "BackGround", 120, 1320);
    c::label(Frame4, "BackGround", 480, 1350, 1095, 255);
    Command17 = c::pictureButton(Frame4, "bgcolor", "Cell", 120, 1800);
    c::label(Frame4, "Cell", 480, 1830, 1095, 255);
    // Border width starts at "1" and cell spacing at "0"; values() hands both on as the typed
    // text.
    Combo6 = c::textBox(Frame4, 1680, 360, 855, 240, "1");
    HScroll1 = c::hScrollBar(Frame4, 1680, 600, 855, 240, 0, 300, 0);
    Combo5 = c::textBox(Frame4, 1680, 840, 855, 240, "0");
    HScroll3 = c::hScrollBar(Frame4, 1680, 1080, 855, 240, 0, 300, 0);
}

void FrmBuild2::wireEvents() {
    ev::onClick(Command1, this, [this] { Command1_Click(); });
    ev::onClick(Command2, this, [this] { Command2_Click(); });
    for (int i = 0; i < 4; ++i)
        ev::onMouseUp(Chk[i], [this, i](const platform::MouseArgs&) { Chk_MouseUp(i); });
    // Typing in either box rebuilds the page at once, as a slider change does.
    ev::onKeyUp(Combo5, [this](int, int) { Combo5_KeyUp(); });
    ev::onKeyUp(Combo6, [this](int, int) { Combo6_KeyUp(); });
    // The outer-table boxes take their slider's value, then the page follows.
    for (auto* set : {new platform::SliderBox(Combo5, HScroll3, QString(), this),
                      new platform::SliderBox(Combo6, HScroll1, QString(), this)})
        connect(set, &platform::SliderBox::changed, this, [this] { rebuildPage(); });
    ev::onClick(Command6, this, [this] { Command6_Click(); });
    ev::onClick(Command4, this, [this] { Command4_Click(); });
    ev::onClick(Command23, this, [this] { Command23_Click(); });
    ev::onClick(Command24, this, [this] { Command24_Click(); });
    ev::onComboClick(Combo3, this, [this] { Combo3_Click(); });
    ev::onComboClick(Combo4, this, [this] { Combo4_Click(); });
    ev::onClick(Command19, this, [this] { Command19_Click(); });
    ev::onClick(Command8, this, [this] { Command8_Click(); });
    ev::onClick(Command9, this, [this] { Command9_Click(); });
    ev::onClick(Command17, this, [this] { Command17_Click(); });
    ev::onClick(Command18, this, [this] { Command18_Click(); });
}

void FrmBuild2::setOuterWidth(int twips) {
    // The window is fixed in size, so its limits are lifted first or the new size would be clamped
    // to the old one; setFixedSize then locks the new size. The client width becomes twips minus
    // kFrameWidthTwips; the height stays kClientHeight.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setClientTwipsSize(twips - kFrameWidthTwips, kClientHeight);
    setFixedSize(size());
}

Page2Model FrmBuild2::values() const {
    Page2Model m;
    m.layout = layout_;
    for (int i = 0; i < 4; ++i) m.PictureStyle[i] = Chk[i]->isChecked();
    m.cellSpacing = Combo5->text();
    m.borderWidth = Combo6->text();
    m.colors = colors;
    return m;
}

// Page 1 is asked afresh on each call, so every rebuild uses its current answers.
BuildModel FrmBuild2::model() const { return {platform::Forms::get<FrmBuild1>().values(), values()}; }

// The scheme names come back; a first page is built in layout 0. The schematic keeps its design
// colours until a pick, a load or a step.
void FrmBuild2::Form_Load() {
    QStringList names;
    LoadListFromFile(colorSchemeListFile(), names);
    // Adding names to an empty combo makes the first one current, so the prompt is set back
    // afterwards.
    Combo4->addItems(names);
    Combo4->setCurrentText("Load Color:");
    Combo4->lineEdit()->setCursorPosition(0);
    rebuildPage();
}

void FrmBuild2::repaintSchematic() {
    view_->update();
    for (PictureStyleDrawing* d : drawings_) d->update();
}

// A step moves the schematic and repaints it; the page follows at the next rebuild.
void FrmBuild2::Command1_Click() {
    // stepBack reports whether the schematic moved; when it did not, layout_ and the label stay as
    // they are.
    if (schematic.stepBack(layout_)) stepLayout(layout_ - 1);
}

void FrmBuild2::Command2_Click() {
    if (schematic.stepForward(layout_)) stepLayout(layout_ + 1);
}

void FrmBuild2::stepLayout(int to) {
    layout_ = to;
    Label11->setText(QString::number(layout_));
    // Recolours the schematic for the new layout with the current slot colours; builtPage is not
    // rebuilt here.
    ApplyPreviewColors();
}

// A mouse choice keeps exactly one style ticked.
void FrmBuild2::Chk_MouseUp(int index) {
    for (QCheckBox* box : Chk) box->setChecked(false);
    // Example: a mouse-up on index 2 clears all four and ticks Chk[2], so clicking a ticked box
    // leaves it ticked.
    Chk[index]->setChecked(true);
}

void FrmBuild2::Combo5_KeyUp() { rebuildPage(); }
void FrmBuild2::Combo6_KeyUp() { rebuildPage(); }

void FrmBuild2::Command6_Click() {
    Unload();
    platform::Forms::get<FrmBuild1>().Show();
}

void FrmBuild2::Command4_Click() {
    if (platform::MsgBox("Are you sure you wish cancel it ?", platform::mb::YesNo, "Information") !=
        platform::mb::Yes)
        return;
    // Page 1 first, so that its choices are stored.
    if (auto* page1 = platform::Forms::find<FrmBuild1>()) page1->Unload();
    Unload();
}

void FrmBuild2::ApplyPreviewColors() {
    schematic.ApplyPreviewColors(colors, layout_);
    repaintSchematic();
}

void FrmBuild2::Combo3_Click() {
    const auto chosen = platform::Ui::get().chooseColor();
    // A cancelled colour dialog changes nothing.
    if (!chosen) return;
    const ColorValue color = platform::toColorValue(*chosen);
    const QString item = Combo3->currentText();
    // When paintPick refuses the item, colors stays unchanged and nothing repaints.
    if (!schematic.paintPick(item, color, layout_)) return;
    // One pick may cover several slots; slotsOfPick numbers them from 1, so slot 1 is colors[0].
    // The page takes the new colours only at the next rebuild.
    for (int slot : slotsOfPick(item)) colors[slot - 1] = GetHexColor(color);
    repaintSchematic();
}

void FrmBuild2::Combo4_Click() {
    // Replaces all nine slot colours with the scheme named in the box.
    colors = loadColorScheme(Combo4->currentText());
    schematic.ApplyPreviewColors(colors, layout_, true);
    repaintSchematic();
}

void FrmBuild2::Command19_Click() {
    const QString name = platform::InputBox("Enter the name of all colors.", "Save all colors", QString());
    // An empty answer ends silently.
    if (name.isEmpty()) return;
    if (!isStorableSchemeName(name)) {
        platform::MsgBox(
            "This name cannot be used for colors, please enter a name that is not blank and has no [ ] or "
            "line break.",
            platform::mb::Information, "Error");
        return;
    }
    QStringList names;
    for (int i = 0; i < Combo4->count(); ++i) names << Combo4->itemText(i);
    const bool listed = findSchemeName(names, name) >= 0;
    // Replacing an existing scheme needs a Yes; any other answer keeps the stored colours.
    if (listed &&
        platform::MsgBox("[ " + name + " ] - already exists." + "\r\n" + "Do you want to replace it ?",
                         platform::mb::YesNo | platform::mb::Information, "Information") != platform::mb::Yes)
        return;
    // A name is listed only once its colours are stored.
    if (!saveColorScheme(name, colors) || listed) return;
    // Only a new name is added, and the whole list, with the new name appended, is written back to
    // the list file.
    Combo4->addItem(name);
    Combo4->setCurrentText(name);
    SaveListToFile(colorSchemeListFile(), names << name);
}

void FrmBuild2::pickSlotColor(int slot) {
    const auto chosen = platform::Ui::get().chooseColor();
    if (!chosen) return;
    // Slots are numbered from 1: Border 1, BackGround 2, Cell 3, TableBG 4. Unlike a pick from
    // Combo3, this rebuilds the page at once.
    colors[slot - 1] = GetHexColor(platform::toColorValue(*chosen));
    rebuildPage();
}

void FrmBuild2::Command8_Click() { pickSlotColor(1); }
void FrmBuild2::Command9_Click() { pickSlotColor(2); }
void FrmBuild2::Command17_Click() { pickSlotColor(3); }
void FrmBuild2::Command18_Click() { pickSlotColor(4); }

}  // namespace builder
