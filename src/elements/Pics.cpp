/*
 * A picture-properties dialog that turns an address, an optional width and height, a border and an
 * optional aligned paragraph into a picture fragment. The constructor lays out the controls in
 * twips, links each size box to its slider and connects the buttons. Form_Load restores two stored
 * ticks before it connects their handlers. Every sample refresh goes through refreshSample, which
 * reads pictureTag and writes the page only for a usable address. Copy and Add to Editor share
 * deliverable, which warns and returns an empty string when the address is not usable.
 */
#include "elements/Pics.h"

#include "platform/AlignButtons.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/SliderBox.h"
#include "platform/Ui.h"
#include "shared/Settings.h"

namespace elements {

using platform::tw;
namespace controls = platform::controls;
namespace events = platform::events;
namespace mb = platform::mb;

namespace {
// The settings section that holds the two stored ticks, "chk3" and "chkp".
constexpr char kSection[] = "Picpro";
// The size boxes stand a little further right than designed: the stand-in font's "Specify size:"
// is wider and would otherwise run into "Width:".
constexpr int kSizeRow = 240;
}  // namespace

Pics::Pics() {
    setCaption("Picture Properties");

    // Positions and sizes are in twips, the same unit as setClientTwipsSize; tw converts them
    // wherever a pixel geometry is set directly.
    Label1 = controls::label(client(), "Enter the URL Address:", 120, 120, 1935, 255);
    controls::fitCaption(Label1);  // room enough before the label on its right
    Label5 = controls::label(client(), "Press Enter to view sample", 4680, 120, 1935, 255);
    // The label is fitted to end at the right edge of its laid-out box, 4680 + 1935 = 6615 twips.
    platform::controls::fitCaptionBefore(Label5, tw(4680 + 1935));
    Text1 = controls::textBox(client(), 120, 360, 6495, 285, "http://");
    platform::controls::setGreyGround(Text1);
    Check1 = controls::checkBox(client(), "Specify size:", 120, 720, 1215, 255);
    Label2 = controls::label(client(), "Width:", kSizeRow + 1440, 720, 495, 255);
    combo1 = controls::textBox(client(), kSizeRow + 1920, 720, 495, 285, "250");
    platform::controls::setGreyGround(combo1);
    HScroll2 = controls::hScrollBar(client(), kSizeRow + 1920, 960, 495, 135, 0, 900, 100);
    // Disabled until Specify size is ticked; Form_Load runs enableSize to set the state of the
    // whole group.
    HScroll2->setEnabled(false);
    Label3 = controls::label(client(), "Height:", kSizeRow + 2520, 720, 495, 255);
    combo2 = controls::textBox(client(), kSizeRow + 3120, 720, 495, 285, "200");
    platform::controls::setGreyGround(combo2);
    HScroll3 = controls::hScrollBar(client(), kSizeRow + 3120, 960, 495, 135, 0, 900, 88);
    HScroll3->setEnabled(false);
    Label4 = controls::label(client(), "Border:", kSizeRow + 3720, 720, 615, 255);
    // A little wider than laid out, so that "200" shows whole in this toolkit's font.
    combo3 = controls::textBox(client(), kSizeRow + 4320, 720, 465, 285, "0");
    platform::controls::setGreyGround(combo3);
    // The border slider is never disabled, because the border is used whether or not a size is
    // specified.
    HScroll1 = controls::hScrollBar(client(), kSizeRow + 4320, 960, 375, 135, 0, 200, 0);
    // The labels are fitted after their boxes exist, because each one is sized to end before its
    // box.
    platform::controls::fitCaptionBefore(Label2, combo1);
    platform::controls::fitCaptionBefore(Label3, combo2);
    platform::controls::fitCaptionBefore(Label4, combo3);
    ChkP = controls::checkBox(client(), "paragraph.", 5160, 720, 1095, 255);
    Option1 =
        platform::controls::graphicalOptionButton(client(), "align_left", QString(), 5160, 960, 300, 300);
    Option2 =
        platform::controls::graphicalOptionButton(client(), "align_center", QString(), 5460, 960, 300, 300);
    Option3 =
        platform::controls::graphicalOptionButton(client(), "align_right", QString(), 5760, 960, 300, 300);
    // Centre alignment is the default pick.
    Option2->setChecked(true);

    Frame8 = controls::frame(client(), "View Sample", 120, 1320, 6495, 5055);
    WebBrowser1 = platform::createBrowser(platform::BrowserRole::SampleView, Frame8);
    WebBrowser1->setParent(this);
    // The view is inset by 120 × 240 twips inside the 6495 × 5055 frame.
    WebBrowser1->widget()->setGeometry(tw(120), tw(240), tw(6255), tw(4695));

    Check3 = controls::checkBox(client(), "Close when select copy or add editor.", 120, 6480, 3015, 255);
    // Ticked by default; a stored tick in Form_Load replaces this.
    Check3->setChecked(true);
    Command1 = controls::button(client(), "Copy", 120, 6840, 1215, 495);
    Command4 = controls::button(client(), "Add to Editor", 1440, 6840, 1335, 495);
    Command4->setToolTip("ok to add it");
    Command5 = controls::button(client(), "Cancel", 5400, 6840, 1215, 495);
    Command5->setToolTip("Cancel");

    setTabOrder({Text1, Check1, combo1, HScroll2, combo2, HScroll3, combo3, HScroll1, ChkP, Option1, Option2,
                 Option3, Check3, Command1, Command4, Command5});
    // The address starts with "http://", which the user goes on typing after.
    setFirstFocus(Text1, FirstText::CaretAtEnd);

    events::onKeyPress(Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
    // Each SliderBox is parented to the form, and any change of value refreshes the sample.
    for (auto* sized : {new platform::SliderBox(combo3, HScroll1, "", this),
                        new platform::SliderBox(combo1, HScroll2, "", this),
                        new platform::SliderBox(combo2, HScroll3, "", this)})
        connect(sized, &platform::SliderBox::changed, this, [this] { refreshSample(); });
    // Only a mouse pick refreshes the sample; the arrow keys select without it.
    for (QAbstractButton* option : {Option1, Option2, Option3})
        events::onMouseUp(option, [this](const platform::MouseArgs&) { refreshSample(); });
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command4, this, [this] { Command4_Click(); });
    events::onClick(Command5, this, [this] { Command5_Click(); });

    // A fixed client area of 6765 × 7425 twips with a single fixed border, centred on the screen.
    setClientTwipsSize(6765, 7425);
    setFixedSingleBorder();
    centerOnScreen();
}

void Pics::Form_Load() {
    // A missing setting leaves the default tick in place.
    if (const auto ticked = shared::storedTick(kSection, "chk3")) Check3->setChecked(*ticked);
    if (const auto ticked = shared::storedTick(kSection, "chkp")) ChkP->setChecked(*ticked);
    // With Check1 unticked by default, the size boxes and their sliders start disabled; alignment
    // follows the restored paragraph tick.
    enableSize(Check1->isChecked());
    enableAlignment(ChkP->isChecked());
    // Connected after loading: reading the settings writes nothing back.
    events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    events::onCheckClick(ChkP, this, [this] { ChkP_Click(); });
    events::onCheckClick(Check3, this, [this] { Check3_Click(); });
    // Starts from a blank page with design mode off before any sample is written.
    WebBrowser1->Navigate("about:blank");
    WebBrowser1->setDesignMode(false);
}

PictureTag Pics::pictureTag() const {
    PictureTag tag;
    tag.address = Text1->text();
    tag.sized = Check1->isChecked();
    tag.width = combo1->text();
    tag.height = combo2->text();
    tag.border = combo3->text();
    tag.paragraph = ChkP->isChecked();
    tag.align = platform::checkedAlign(Option1, Option2, Option3);
    return tag;
}

void Pics::Text1_KeyPress(int& KeyAscii) {
    // Enter does nothing unless the address is usable; when it is, the key code is set to 0 and
    // the sample is refreshed.
    if (KeyAscii != 13 || !UsableAddress(Text1->text())) return;
    KeyAscii = 0;
    refreshSample();
}

// The sample shows the size before the boxes become usable.
void Pics::Check1_Click() {
    refreshSample();
    enableSize(Check1->isChecked());
}

void Pics::ChkP_Click() {
    // Only the paragraph and close ticks are stored; Specify size is not.
    shared::storeTick(kSection, "chkp", ChkP->isChecked());
    enableAlignment(ChkP->isChecked());
}

void Pics::Check3_Click() { shared::storeTick(kSection, "chk3", Check3->isChecked()); }

void Pics::Command2_Click() { refreshSample(); }

void Pics::refreshSample() {
    const PictureTag tag = pictureTag();
    // An unusable address returns silently here, while deliverable warns.
    if (!UsableAddress(tag.address)) return;
    WebBrowser1->writePage(PictureSample(tag));
}

QString Pics::deliverable() {
    const PictureTag tag = pictureTag();
    if (!UsableAddress(tag.address)) {
        platform::MsgBox("Cannot add to editor because no URL address.", mb::OKOnly | mb::Information,
                         "Error");
        // The empty string tells Copy and Add to Editor to deliver nothing.
        return {};
    }
    return PictureFragment(tag);
}

void Pics::Command1_Click() {
    const QString fragment = deliverable();
    if (fragment.isEmpty()) return;
    // Check3, the close-after-delivery option, is handed over together with the fragment.
    platform::deliverFragment(*this, fragment, platform::Deliver::ToClipboard, Check3);
}

void Pics::Command4_Click() {
    const QString fragment = deliverable();
    if (fragment.isEmpty()) return;
    platform::deliverFragment(*this, fragment, platform::Deliver::AtCaret, Check3);
}

void Pics::Command5_Click() { Unload(); }

void Pics::Command6_Click() {
    // The typed address is wrapped as a link tag and stored in Hlink.
    Hlink = PictureLinkTag(platform::InputBox("Enter the Internet Address.", "Edit Hyperlink", "http://"));
}

void Pics::enableSize(bool on) {
    // Each pointer is cast to QWidget so the line edits and scroll bars fit in one initializer
    // list.
    for (QWidget* w : {static_cast<QWidget*>(combo1), static_cast<QWidget*>(combo2),
                       static_cast<QWidget*>(HScroll2), static_cast<QWidget*>(HScroll3)})
        w->setEnabled(on);
}

void Pics::enableAlignment(bool on) {
    for (QAbstractButton* option : {Option1, Option2, Option3}) option->setEnabled(on);
}

}  // namespace elements
