/*
 * Builds the horizontal rule dialog and keeps its sample page in step with the controls: every
 * colour, width, size or alignment change ends in refreshSample, which writes the tag from ruleTag
 * as the page. Colour changes first copy the colour set's code into Text11, because ruleTag reads
 * the colour from there. Copy and Add to Editor hand on that same tag, and the close-after tick
 * persists under the HRpro section.
 */
#include "elements/FrmHR.h"

#include "elements/RuleMarkup.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/PresetFiles.h"
#include "shared/Settings.h"

namespace elements {

using platform::tw;
namespace controls = platform::controls;
namespace events = platform::events;

namespace {
// Settings section for the close-after tick, read in Form_Load and written by Check3_Click.
constexpr char kSection[] = "HRpro";
}

FrmHR::FrmHR() {
    setCaption("Horizontal Rule Properties");

    Frame3 = controls::frame(client(), "Line Color", 120, 120, 2415, 735);
    // The swatch on the left, the sliders beside it.
    TrioG = new platform::ColorSet(Frame3, {120, 240, 735, 375, 960, 240, 1335}, this);
    TrioG->exposeAs(FColor1, RedG, GreenG, BlueG);

    Label3 = controls::label(client(), "Width:", 2640, 480, 495, 255);
    // A little wider than laid out, so that "100%" shows whole in this toolkit's font.
    Text1 = controls::textBox(client(), 3240, 480, 585, 285, "100%");
    platform::controls::setGreyGround(Text1);
    // The width slider runs from 0 to 500 and starts at 100, matching the box's 100%; the size
    // slider below also starts at 0, like its box.
    HScroll1 = controls::hScrollBar(client(), 3240, 720, 495, 135, 0, 500, 100);
    Label1 = controls::label(client(), "Size:", 3840, 480, 375, 255);
    Text3 = controls::textBox(client(), 4320, 480, 495, 285, "0");
    platform::controls::setGreyGround(Text3);
    HScroll2 = controls::hScrollBar(client(), 4320, 720, 495, 135, 0, 500, 0);
    platform::controls::fitCaptionBefore(Label3, Text1);
    platform::controls::fitCaptionBetween(Label1, Text1, {Text3, HScroll2});
    Option5 = platform::controls::graphicalOptionButton(client(), "align_left", "Left", 5040, 480, 375, 375);
    Option4 =
        platform::controls::graphicalOptionButton(client(), "align_center", "Center", 5400, 480, 375, 375);
    Option3 =
        platform::controls::graphicalOptionButton(client(), "align_right", "Right", 5760, 480, 375, 375);
    Option5->setChecked(true);

    Frame7 = controls::frame(client(), "View Sample", 120, 960, 8295, 2055);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame7);
    // The form becomes the browser object's parent, while its widget is placed inside the sample
    // frame.
    WebBrowser1->setParent(this);
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(8055), tw(1695));

    Command1 = controls::button(client(), "Copy", 120, 3120, 1095, 495);
    Command6 = controls::button(client(), "Add to Editor", 1320, 3120, 1335, 495);
    Command6->setToolTip("OK");
    Check3 = controls::checkBox(client(), "Close when select copy or add editor.", 2760, 3360, 3015, 255);
    Check3->setChecked(true);
    Command7 = controls::button(client(), "Cancel", 7200, 3120, 1215, 495);
    Command7->setToolTip("Cancel");

    setTabOrder({Text1, HScroll1, Text3, HScroll2, Option5, Option4, Option3, RedG, GreenG, BlueG, Command1,
                 Command6, Check3, Command7});
    setFirstFocus(Text1);

    connect(TrioG, &platform::ColorSet::changed, this, [this] {
        // The code comes first: refreshSample builds the tag from Text11, so the reverse order
        // would show the previous colour.
        refreshCode();
        refreshSample();
    });
    // A slider writes its box, and the box's Change refreshes the sample: once a step, as for typing.
    new platform::SliderBox(Text1, HScroll1, "%", this);
    // The size box takes no suffix, so it shows a bare number.
    new platform::SliderBox(Text3, HScroll2, "", this);
    events::onTextChange(Text1, this, [this] { refreshSample(); });
    events::onTextChange(Text3, this, [this] { refreshSample(); });
    // Only a mouse pick refreshes the sample; the arrow keys select without it.
    for (QAbstractButton* option : {Option3, Option4, Option5})
        events::onMouseUp(option, [this](const platform::MouseArgs&) { refreshSample(); });
    Command9 = controls::pictureButton(client(), "save", "Save Colors", 7800, 480);
    Command10 = controls::pictureButton(client(), "open", "Load Colors", 8130, 480);
    events::onClick(Command9, this, [this] { Command9_Click(); });
    events::onClick(Command10, this, [this] { Command10_Click(); });
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command6, this, [this] { Command6_Click(); });
    events::onClick(Command7, this, [this] { Command7_Click(); });

    setClientTwipsSize(8505, 3750);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmHR::Form_Load() {
    // With no stored value, the tick keeps the checked state set in the constructor.
    if (const auto ticked = shared::storedTick(kSection, "chk3")) Check3->setChecked(*ticked);
    // Connected after loading: reading the setting writes nothing back.
    events::onCheckClick(Check3, this, [this] { Check3_Click(); });
    // The sample starts from a blank page, which refreshSample then fills with the tag.
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(false);
    refreshSample();
}

void FrmHR::Command5_Click() { refreshCode(); }
void FrmHR::Command8_Click() { refreshSample(); }

void FrmHR::refreshCode() { Text11 = TrioG->hexCode(); }

QString FrmHR::ruleTag() const {
    // Left wins over Center, and Right is taken whenever neither is checked; with the defaults
    // 100%, 0, #000000 and Left, the call is RuleTag("100%", "0", "#000000", "Left").
    const QString align = Option5->isChecked() ? "Left" : Option4->isChecked() ? "Center" : "Right";
    return RuleTag(Text1->text(), Text3->text(), Text11, align);
}

void FrmHR::refreshSample() { WebBrowser1->writePage(ruleTag()); }

void FrmHR::Command1_Click() {
    // Check3 is handed on with the tag; its tick is the close-after choice.
    platform::deliverFragment(*this, ruleTag(), platform::Deliver::ToClipboard, Check3);
}

void FrmHR::Command6_Click() {
    platform::deliverFragment(*this, ruleTag(), platform::Deliver::AtCaret, Check3);
}

void FrmHR::Command7_Click() { Unload(); }

// Writes the tick at once, so the choice holds the next time the dialog opens.
void FrmHR::Check3_Click() { shared::storeTick(kSection, "chk3", Check3->isChecked()); }

namespace {
const std::vector<shared::PresetKey> kPresetKeys = {{"Fcolor1"}};
}  // namespace

void FrmHR::Command9_Click() {
    // The colour is stored as its numeric value under the single key Fcolor1.
    platform::savePresetFile("1HRcolor", "HR", kPresetKeys, QStringList{QString::number(TrioG->value())});
}

void FrmHR::Command10_Click() {
    // When no values come back, nothing changes.
    const auto values = platform::loadPresetFile("HR", kPresetKeys);
    if (!values) return;
    // The swatch, its code and the sample, so that the sample shows what Copy and Add to Editor give;
    // the sliders stay as they are.
    TrioG->setValue(values->at(0).toInt());
    refreshCode();
    refreshSample();
}

}  // namespace elements
