/*
 * Builds the List Properties dialog and keeps its sample in step with three things: the items
 * (ListItems, each keeping the font the picker last handed over), the list kind from the three
 * option buttons, and the list colour from the ColorSet. Adding an item, picking a kind or
 * changing the colour runs refreshSample, which stores the list HTML in listHtml and writes it to
 * the browser. Copy delivers that stored text, while Add to Editor builds it again. The font
 * picker calls back through Forms::get at OK, so neither dialog holds a pointer to the other.
 * Colour presets save and load three stored colours in a fixed key order.
 */
#include "designers/FrmList.h"

#include <QPainter>

#include "designers/FrmFonts.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/PresetFiles.h"
#include "platform/Ui.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace designers {

namespace controls = platform::controls;
namespace events = platform::events;
using platform::tw;

namespace {

// The three sample labels of a list kind, one below the other.
void kindSample(QGroupBox* frame, const QStringList& texts) {
    // The rows sit 240 apart starting at 240, so three labels land at 240, 480 and 720. Each is
    // 255 high, so the last one ends at 975, inside the 1095-high frame.
    int top = 240;
    for (const QString& text : texts) {
        QLabel* l = controls::label(frame, text, 120, top, 255, 255);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        top += 240;
    }
}

}  // namespace

FrmList::FrmList() {
    setCaption("List Properties");
    QWidget* c = client();

    Frame4 = controls::frame(c, "List Color", 120, 120, 1575, 2775);
    TrioA = new platform::ColorSet(Frame4, {360, 360, 855, 375, 240, 720, 1095}, this);
    // The swatch and sliders the ColorSet made are handed out under these names, so the rest of
    // the form reaches them as Lcolor1 and RedA, GreenA and BlueA.
    TrioA->exposeAs(Lcolor1, RedA, GreenA, BlueA);
    Option1 = controls::optionButton(Frame4, QString(), 120, 1200, 255, 255);
    Option2 = controls::optionButton(Frame4, QString(), 600, 1200, 255, 255);
    Option6 = controls::optionButton(Frame4, QString(), 1080, 1200, 255, 255);
    // Bulleted to start, which matches kind()'s fallback when no option is checked.
    Option1->setChecked(true);
    Frame1 = controls::frame(Frame4, QString(), 120, 1440, 375, 1095);
    kindSample(Frame1, {QStringLiteral("\u2022"), QStringLiteral("\u2022"), QStringLiteral("\u2022")});
    Frame2 = controls::frame(Frame4, QString(), 600, 1440, 375, 1095);
    kindSample(Frame2, {"1.", "2.", "3."});
    Frame6 = controls::frame(Frame4, QString(), 1080, 1440, 375, 1095);
    // The square kind's sample is three 6×6 black pixmaps at tops 360, 600 and 840 instead of
    // text.
    QPixmap square(6, 6);
    square.fill(Qt::black);
    for (int top : {360, 600, 840}) controls::label(Frame6, QString(), 120, top, 90, 90)->setPixmap(square);

    Check3 = controls::checkBox(c, "Close when select copy or add editor.", 120, 3000, 1575, 615);
    // Ticked by default; Form_Load overrides this with the stored setting when one is held.
    Check3->setChecked(true);
    Command22 = controls::button(c, "Copy", 120, 3720, 1575, 495);
    Command6 = controls::button(c, "Add to Editor", 120, 4320, 1575, 495);
    Command6->setToolTip("OK");
    Command7 = controls::button(c, "Cancel", 120, 4920, 1575, 495);
    Command7->setToolTip("Cancel");
    Command1 = controls::button(c, "Add", 1800, 240, 1215, 375);
    Command1->setToolTip("Add it list");
    Command2 = controls::button(c, "Clear list", 3120, 240, 1215, 375);
    Command2->setToolTip("Clear lists");
    Command21 =
        controls::pictureButton(c, "font", "Font color, size, name, bold, Italic and underline", 4920, 360);
    Command9 = controls::pictureButton(c, "save", "Save Colors", 4440, 60);
    Command10 = controls::pictureButton(c, "open", "Load Colors", 4440, 390);
    Text1 = controls::textBox(c, 1800, 720, 3495, 285);
    platform::controls::setGreyGround(Text1);
    List1 = controls::listBox(c, 1800, 1080, 3495, 4350);
    platform::controls::setGreyGround(List1);
    Frame7 = controls::frame(c, "View Sample", 5400, 120, 6495, 5295);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame7);
    WebBrowser1->setParent(this);
    // The view leaves a 120 margin on the left, right and bottom of Frame7 and 240 at the top. For
    // example, 120 + 6255 = 6375 of Frame7's 6495 width, and 240 + 4935 = 5175 of its 5295 height.
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(6255), tw(4935));

    // The list colour's every change also shows in the sample, so Copy always gives the colour the
    // swatch shows.
    connect(TrioA, &platform::ColorSet::changed, this, [this] {
        refreshListColourCode();
        refreshSample();
    });
    Lcolor1->setCursor(Qt::PointingHandCursor);
    events::onMouseUp(Lcolor1, [this](const platform::MouseArgs& a) {
        // Only the left button (1) opens the colour dialog.
        if (a.button == 1) Lcolor1_Click();
    });

    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onKeyPress(Text1, [this](int& key) { Text1_KeyPress(key); });
    events::onClick(Command2, this, [this] { Command2_Click(); });
    events::onClick(Command6, this, [this] { Command6_Click(); });
    events::onClick(Command7, this, [this] { Command7_Click(); });
    events::onClick(Command21, this, [this] { Command21_Click(); });
    events::onClick(Command9, this, [this] { Command9_Click(); });
    events::onClick(Command10, this, [this] { Command10_Click(); });
    events::onClick(Command22, this, [this] { Command22_Click(); });
    // kind() reads these buttons, so picking any of them rebuilds the sample in the new kind.
    for (QRadioButton* kindOption : {Option1, Option2, Option6})
        events::onOptionClick(kindOption, this, [this] { refreshSample(); });
    events::onCheckClick(Check3, this, [this] { Check3_Click(); });
    // Clicking into the text box drops any selection in the list.
    events::onMouseUp(Text1, [this](const platform::MouseArgs&) { deselectItems(); });
    events::onListMouseUp(List1, this, [this](const platform::MouseArgs&) { List1_MouseUp(); });

    setTabOrder({Text1, Command1, Command2, Command21, List1, Option1, Option2, Option6, Check3, Command22,
                 Command6, Command7});
    setClientTwipsSize(11940, 5535);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmList::Form_Load() {
    // Only what the box can hold counts; anything else leaves it ticked.
    if (const auto ticked = shared::storedTick("Listpro", "chk4")) Check3->setChecked(*ticked);
    // The codes are worked out before anything builds HTML, so the first sample uses the swatch's
    // colour and not the "#000000" start value.
    refreshColourCodes();
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(false);
}

ListKind FrmList::kind() const {
    // Numbered is checked before Square; with neither option checked the list is Bulleted.
    if (Option2->isChecked()) return ListKind::Numbered;
    if (Option6->isChecked()) return ListKind::Square;
    return ListKind::Bulleted;
}

void FrmList::Command1_Click() { addItem(); }

void FrmList::addItem() {
    // An empty text box is refused with a message and adds nothing.
    if (Text1->text().isEmpty()) {
        platform::MsgBox("No word ?", platform::mb::OKOnly | platform::mb::Information, "Error");
        return;
    }
    // The item keeps a copy of the font held now, so a later font pick changes only items added
    // after it. The text is read here, before Text1 is cleared below.
    items_.add(Text1->text(), nextItemFont_);
    showNewItems();
    Text1->clear();
    refreshSample();
}

void FrmList::Text1_KeyPress(int& keyAscii) {
    // Only Enter (13) adds. Empty text still reaches addItem, which refuses it with its message.
    if (keyAscii != 13) return;
    keyAscii = 0;
    addItem();
}

// List1 gets rows for the items it does not show yet: an added item costs one row, not a refill.
void FrmList::showNewItems() {
    // Example: the list shows 3 rows and items_ holds 4, so only row 3 is added. Clear empties
    // both, so their counts stay equal.
    for (int row = List1->ListCount(); row < items_.size(); ++row) List1->AddItem(items_.at(row).text);
}

// ListItems formats only the lines of items added since its last call; kind and colour code are
// applied to the whole list each time.
QString FrmList::listText() const { return items_.html(kind(), listColourCode); }

void FrmList::Command8_Click() { refreshSample(); }

void FrmList::refreshSample() {
    listHtml = listText();
    WebBrowser1->writePage(listHtml);
}

void FrmList::Command6_Click() {
    // Nothing is inserted from an empty list; the message says so.
    if (items_.isEmpty()) {
        platform::MsgBox("There no lists.", platform::mb::OKOnly | platform::mb::Information, "Error");
        return;
    }
    // One insertion of the whole list: the same text the pieces make one after the other.
    platform::deliverFragment(*this, listText(), platform::Deliver::AtCaret, Check3);
}

void FrmList::Command22_Click() {
    if (items_.isEmpty()) {
        platform::MsgBox("There no lists.", platform::mb::OKOnly | platform::mb::Information, "Error");
        return;
    }
    // Delivers listHtml, the sample as last built, not a fresh build. The emptiness check looks at
    // the items.
    platform::deliverFragment(*this, listHtml, platform::Deliver::ToClipboard, Check3);
}

void FrmList::Command7_Click() {
    // The question is asked only when items exist; any answer but Yes keeps the dialog open.
    if (!items_.isEmpty() &&
        platform::MsgBox("You fill out lists, Are you sure you wish cancel it ?",
                         platform::mb::YesNo | platform::mb::Information, "Information") != platform::mb::Yes)
        return;
    Unload();
}

void FrmList::Command2_Click() {
    // An empty list is left alone without a question.
    if (items_.isEmpty()) return;
    // DefaultButton2 makes No the default answer, so pressing Enter keeps the list.
    if (platform::MsgBox("Do you wish to clear the list ?",
                         platform::mb::YesNo | platform::mb::Question | platform::mb::DefaultButton2,
                         "Clear list") != platform::mb::Yes)
        return;
    // Clearing items_ also drops its joined lines, so the next build starts from the first new
    // item.
    items_.clear();
    List1->Clear();
    WebBrowser1->writePage(QString());
}

void FrmList::Command21_Click() {
    // The dialog is asked for at OK: closed meanwhile, it is made again unseen and keeps the choice.
    platform::Forms::get<FrmFonts>().openFor(FrmFonts::kListCaption, [](const FontPick& font) {
        platform::Forms::get<FrmList>().nextItemFont_ = font;
    });
}

namespace {
// The index is the meaning: 0 is the highlight colour, 1 the font colour, 2 the list colour. Save
// writes in this order and Load reads in it.
const std::vector<shared::PresetKey> kPresetKeys = {{"Hcolor1"}, {"Fcolor1"}, {"Lcolor1"}};

// The code of the colour a swatch would show for a stored value, system colours resolved.
QString shownCode(ColorValue value) {
    return SwatchHexCode(platform::toColorValue(platform::toQColor(value)));
}
}  // namespace

void FrmList::Command9_Click() {
    QStringList values;
    for (const ColorValue value : {highlightColour, fontColour, TrioA->value()})
        values << QString::number(value);
    platform::savePresetFile("1listcolor", "ListProperties", kPresetKeys, values);
}

void FrmList::Command10_Click() {
    const auto values = platform::loadPresetFile("ListProperties", kPresetKeys);
    // A cancelled or failed load changes nothing.
    if (!values) return;
    // The swatches, their codes and the sample (which Copy copies), so that the sample and Copy give
    // what Add to Editor inserts; the sliders stay as they are.
    highlightColour = values->at(0).toInt();
    // A value that does not parse as a number reads as 0.
    fontColour = values->at(1).toInt();
    TrioA->setValue(values->at(2).toInt());
    refreshColourCodes();
    refreshSample();
}

void FrmList::Command3_Click() { refreshListColourCode(); }
void FrmList::Command4_Click() { refreshHighlightColourCode(); }
void FrmList::Command5_Click() { refreshFontColourCode(); }

void FrmList::Command11_Click() {
    // Remaking an item (all of them, or the selected one) from its text and the font it was added
    // with gives the HTML it has: what is left is to show the list again.
    refreshSample();
}

void FrmList::refreshListColourCode() { listColourCode = TrioA->hexCode(); }
void FrmList::refreshHighlightColourCode() { highlightColourCode = shownCode(highlightColour); }
void FrmList::refreshFontColourCode() { fontColourCode = shownCode(fontColour); }

// The three codes do not depend on each other, so their order does not matter.
void FrmList::refreshColourCodes() {
    refreshListColourCode();
    refreshHighlightColourCode();
    refreshFontColourCode();
}

// Stored under "Listpro"/"chk4"; the special character dialog keeps its own tick as "chk3" in the
// same section.
void FrmList::Check3_Click() { shared::storeTick("Listpro", "chk4", Check3->isChecked()); }

void FrmList::Lcolor1_Click() {
    const auto chosen = platform::Ui::get().chooseColor();
    // A cancelled colour dialog changes nothing.
    if (!chosen) return;
    TrioA->setColor(*chosen);
    // The code is taken from the chosen colour itself, then the sliders are moved to match it and
    // the sample is rebuilt.
    listColourCode = GetHexColor(platform::toColorValue(*chosen));
    TrioA->setSliders(*chosen);
    refreshSample();
}

void FrmList::deselectItems() { List1->clearSelection(); }

void FrmList::List1_MouseUp() {
    // In All mode a click on the list drops the selection at once; in One mode the clicked item
    // stays selected.
    if (editMode == EditMode::All) List1->clearSelection();
}

}  // namespace designers
