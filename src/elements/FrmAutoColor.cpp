#include "elements/FrmAutoColor.h"

#include "elements/FrmTable.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Forms.h"

namespace elements {

using namespace platform::controls;
namespace events = platform::events;
using platform::tw;

FrmAutoColor::FrmAutoColor() {
    setCaption("Two Cell Colors");
    QWidget* c = client();
    const auto colorSet = [c](const QString& caption, int left, QGroupBox*& box, QLabel*& swatch,
                              QScrollBar*& red, QScrollBar*& green, QScrollBar*& blue) {
        box = frame(c, caption, left, 120, 1215, 1095);
        swatch = platform::createSwatch(box);
        swatch->setGeometry(tw(240), tw(240), tw(735), tw(375));
        QScrollBar** sliders[] = {&red, &green, &blue};
        for (int i = 0; i < 3; ++i) {
            *sliders[i] = platform::createColorSlider(box);
            (*sliders[i])->setGeometry(tw(120), tw(600 + 120 * i), tw(975), tw(135));
        }
    };
    colorSet("First Color", 120, Frame1, BColor1, RedA, GreenA, BlueA);
    colorSet("Second Color", 1440, Frame5, TbColor1, RedH, GreenH, BlueH);
    Command1 = button(c, "OK", 120, 1320, 1095, 375);
    Command2 = button(c, "Cancel", 1560, 1320, 1095, 375);

    // The sliders only repaint their swatch; the colours leave this window at OK.
    setA = new platform::ColorSliderTrio(RedA, GreenA, BlueA, BColor1, this);
    setH = new platform::ColorSliderTrio(RedH, GreenH, BlueH, TbColor1, this);
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });

    // A little wider than laid out, so that a window manager's title bar shows the caption whole
    // beside its buttons.
    setClientTwipsSize(3120, 1830);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmAutoColor::Command1_Click() {
    FrmTable& table = platform::Forms::get<FrmTable>();
    platform::refreshHexText(BColor1, table.TxtAuto);
    platform::refreshHexText(TbColor1, table.TxtAuto2);
    table.Check1->setChecked(true);
    for (QScrollBar* slider : {table.RedI, table.GreenI, table.BlueI}) slider->setEnabled(false);
    table.Command13->click();
    Hide();
}

void FrmAutoColor::Command2_Click() { Unload(); }

void FrmAutoColor::Form_Unload(bool& cancel) {
    (void)cancel;
    platform::Forms::get<FrmTable>().Check1->setChecked(false);
}

}  // namespace elements
