#include "elements/FrmAutoColor.h"

#include "platform/Controls.h"
#include "platform/Events.h"

namespace elements {

using namespace platform::controls;
namespace events = platform::events;

FrmAutoColor::FrmAutoColor() {
    setCaption("Two Cell Colors");
    QWidget* c = client();
    // The sliders only repaint their swatch; the colours leave this window at OK.
    TrioA = platform::ColorSet::framed(c, "First Color", 120, 120, this);
    TrioA->exposeAs(Frame1, BColor1, RedA, GreenA, BlueA);
    TrioH = platform::ColorSet::framed(c, "Second Color", 1440, 120, this);
    TrioH->exposeAs(Frame5, TbColor1, RedH, GreenH, BlueH);
    Command1 = button(c, "OK", 120, 1320, 1095, 375);
    Command2 = button(c, "Cancel", 1560, 1320, 1095, 375);

    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });

    // A little wider than laid out, so that a window manager's title bar shows the caption whole
    // beside its buttons.
    setClientTwipsSize(3120, 1830);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmAutoColor::showFor(Accepted accepted, Closed closed) {
    accepted_ = std::move(accepted);
    closed_ = std::move(closed);
    Show();
}

TwoColors FrmAutoColor::colors() const { return {TrioA->color(), TrioH->color()}; }

void FrmAutoColor::setColors(const TwoColors& colors) {
    TrioA->setColorAndSliders(colors.first);
    TrioH->setColorAndSliders(colors.second);
}

void FrmAutoColor::Command1_Click() {
    // Taking the colours may open this window again for the same caller, replacing the callback.
    const Accepted accepted = accepted_;
    if (accepted) accepted(colors());
    Hide();
}

void FrmAutoColor::Command2_Click() { Unload(); }

void FrmAutoColor::Form_Unload(bool& cancel) {
    (void)cancel;
    const Closed closed = closed_;
    if (closed) closed();
}

}  // namespace elements
