/*
 * Builds the colour code dialog and keeps its code box in step with it. Each change of the colour
 * set rewrites Text3, while the palette button writes only a picked colour's code there. Add to
 * Editor sends whatever Text3 holds, typed or written, to the caret.
 */
#include "elements/FrmColorcode.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/Ui.h"

namespace elements {

namespace controls = platform::controls;
namespace events = platform::events;

FrmColorcode::FrmColorcode() {
    setCaption("Color HTML Code");

    TrioB = platform::ColorSet::framed(client(), "Color", 360, 120, this);
    TrioB->exposeAs(Frame1, Hcolor2, RedB, GreenB, BlueB);

    Picture1 = controls::pictureButton(client(), "bgcolor", QString(), 2040, 240, 480, 480);
    Picture1->setIconSize(QSize(24, 24));
    Text3 = controls::textBox(client(), 1800, 840, 1095, 285, "FFFFFF");
    Command4 = controls::button(client(), "Add to Editor", 360, 1320, 1215, 495);
    Command4->setToolTip("ok to add it");
    Command1 = controls::button(client(), "Cancel", 1800, 1320, 1215, 495);
    Command1->setToolTip("Cancel");
    setTabOrder({RedB, GreenB, BlueB, Picture1, Text3, Command4, Command1});

    // Without this connection, the box would keep the code from Form_Load after the sliders move.
    connect(TrioB, &platform::ColorSet::changed, this, [this] { refreshCode(); });
    events::onClick(Picture1, this, [this] { Picture1_Click(1); });
    events::onClick(Command4, this, [this] { Command4_Click(); });
    events::onClick(Command1, this, [this] { Command1_Click(); });

    setClientTwipsSize(3195, 1965);
    setFixedSingleBorder();
    centerOnScreen();
}

// Replaces the box's initial FFFFFF with the code of the colour set's starting colour.
void FrmColorcode::Form_Load() { refreshCode(); }

void FrmColorcode::Command3_Click() { refreshCode(); }

void FrmColorcode::refreshCode() { TrioB->refreshCode(Text3); }

// The qualified name reaches the free function of the same name; unqualified, the call would find
// this static member and recurse.
QString FrmColorcode::GetHexColor(ColorValue value) { return ::GetHexColor(value); }

// The picked code only: the swatch and the sliders keep the mixed colour.
void FrmColorcode::Picture1_Click(int Index) {
    (void)Index;
    // A cancelled chooser returns nothing, and the box stays as it was.
    if (const auto chosen = platform::Ui::get().chooseColor())
        Text3->setText(GetHexColor(platform::toColorValue(*chosen)));
}

void FrmColorcode::Command4_Click() {
    // The window hides only when the delivery reports success; otherwise it stays open with the
    // code still in the box.
    if (platform::deliverFragment(Text3->text(), platform::Deliver::AtCaret)) Hide();
}

void FrmColorcode::Command1_Click() { Unload(); }

}  // namespace elements
