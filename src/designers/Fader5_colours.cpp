// The text designer's twelve colour sets: sliders, swatches and the colour codes that follow them.
#include "designers/Fader5.h"
#include "platform/Colors.h"
#include "shared/SharedRoutines.h"

namespace designers {

platform::ColorSet* Fader5::addSet(QWidget* container, int left, int top, int width, QLabel*& swatch,
                                   QScrollBar*& red, QScrollBar*& green, QScrollBar*& blue) {
    // The swatch on top, then red, green and blue, all as wide as the set.
    auto* set =
        new platform::ColorSet(container, {left, top, width, 240, left, top + 285, width, 135, 150}, this);
    set->exposeAs(swatch, red, green, blue);
    set->enableSwatchPicker();
    return set;
}

void Fader5::wireColourSets() {
    // The fade colours: their sliders fade, then the sample follows.
    for (platform::ColorSet* trio : {TrioA, TrioB, TrioC, TrioD, TrioE}) {
        connect(trio, &platform::ColorSet::changed, this, [this] {
            fade();
            refreshSample();
        });
        connect(trio, &platform::ColorSet::picked, this, [this] { refreshSample(); });
    }

    // The coded colours: the code box follows the swatch, also after a colour dialog's choice that
    // moved no slider, so that the fragment always carries the colour the swatch shows.
    const std::pair<platform::ColorSet*, void (Fader5::*)()> refreshed[] = {
        {TrioF, &Fader5::refreshHighlightCode},    {TrioG, &Fader5::refreshOneColourCode},
        {TrioH, &Fader5::refreshTableColourCode},  {TrioI, &Fader5::refreshCellColourCode},
        {TrioJ, &Fader5::refreshBorderColourCode},
    };
    for (const auto& [trio, refresher] : refreshed) {
        const auto followUp = [this, refresher = refresher] {
            (this->*refresher)();
            refreshSample();
        };
        connect(trio, &platform::ColorSet::changed, this, followUp);
        connect(trio, &platform::ColorSet::picked, this, followUp);
    }

    const std::pair<platform::ColorSet*, QString*> twoColours[] = {{TrioX, &twoColourCode1},
                                                                   {TrioZ, &twoColourCode2}};
    for (const auto& [trio, code] : twoColours) {
        const auto followUp = [this, trio = trio, code = code] {
            *code = GetHexColor(platform::toColorValue(trio->color()));
            refreshSample();
        };
        connect(trio, &platform::ColorSet::changed, this, followUp);
        connect(trio, &platform::ColorSet::picked, this, followUp);
    }
}

void Fader5::refreshHighlightCode() { highlightColourCode = TrioF->hexCode(); }
void Fader5::refreshOneColourCode() { oneColourCode = TrioG->hexCode(); }
void Fader5::refreshTableColourCode() { tableColourCode = TrioH->hexCode(); }
void Fader5::refreshCellColourCode() { cellColourCode = TrioI->hexCode(); }
void Fader5::refreshBorderColourCode() { borderColourCode = TrioJ->hexCode(); }

void Fader5::refreshFadeAndCodes() {
    fade();
    refreshHighlightCode();
    refreshOneColourCode();
    refreshTableColourCode();
    refreshCellColourCode();
    refreshBorderColourCode();
}

void Fader5::Command3_Click() { refreshHighlightCode(); }
void Fader5::Command10_Click() { refreshOneColourCode(); }
void Fader5::Command11_Click() { refreshTableColourCode(); }
void Fader5::Command12_Click() { refreshCellColourCode(); }
void Fader5::Command13_Click() { refreshBorderColourCode(); }

}  // namespace designers
