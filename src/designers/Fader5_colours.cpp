// The text designer's twelve colour sets: sliders, swatches and the colour codes that follow them.
#include "designers/Fader5.h"
#include "platform/Colors.h"
#include "shared/SharedRoutines.h"

namespace designers {

using platform::tw;

platform::ColorSliderTrio* Fader5::addSet(QWidget* container, int left, int top, int width, QLabel*& swatch,
                                          QScrollBar*& red, QScrollBar*& green, QScrollBar*& blue) {
    // The swatch on top, then red, green and blue, all as wide as the set.
    swatch = platform::createSwatch(container);
    swatch->setGeometry(tw(left), tw(top), tw(width), tw(240));
    red = platform::createColorSlider(container);
    green = platform::createColorSlider(container);
    blue = platform::createColorSlider(container);
    int sliderTop = top + 285;
    for (QScrollBar* slider : {red, green, blue}) {
        slider->setGeometry(tw(left), tw(sliderTop), tw(width), tw(135));
        sliderTop += 150;
    }
    auto* trio = new platform::ColorSliderTrio(red, green, blue, swatch, this);
    trio->enableSwatchPicker();
    return trio;
}

void Fader5::wireColourSets() {
    // The fade colours: their sliders fade, then the sample follows.
    for (platform::ColorSliderTrio* trio : {TrioA, TrioB, TrioC, TrioD, TrioE}) {
        connect(trio, &platform::ColorSliderTrio::changed, this, [this] {
            Command1_Click();
            Command8_Click();
        });
        connect(trio, &platform::ColorSliderTrio::picked, this, [this] { Command8_Click(); });
    }

    // The coded colours: the code box follows the swatch, also after a colour dialog's choice that
    // moved no slider, so that the fragment always carries the colour the swatch shows.
    const std::pair<platform::ColorSliderTrio*, void (Fader5::*)()> refreshed[] = {
        {TrioF, &Fader5::Command3_Click},  {TrioG, &Fader5::Command10_Click},
        {TrioH, &Fader5::Command11_Click}, {TrioI, &Fader5::Command12_Click},
        {TrioJ, &Fader5::Command13_Click},
    };
    for (const auto& [trio, refresher] : refreshed) {
        const auto followUp = [this, refresher = refresher] {
            (this->*refresher)();
            Command8_Click();
        };
        connect(trio, &platform::ColorSliderTrio::changed, this, followUp);
        connect(trio, &platform::ColorSliderTrio::picked, this, followUp);
    }

    const std::pair<platform::ColorSliderTrio*, QLineEdit*> twoColours[] = {{TrioX, TxtC1}, {TrioZ, TxtC2}};
    for (const auto& [trio, codeBox] : twoColours) {
        const auto followUp = [this, trio = trio, codeBox = codeBox] {
            codeBox->setText(GetHexColor(platform::toColorValue(platform::swatchColor(trio->swatch()))));
            Command8_Click();
        };
        connect(trio, &platform::ColorSliderTrio::changed, this, followUp);
        connect(trio, &platform::ColorSliderTrio::picked, this, followUp);
    }
}

void Fader5::Command3_Click() { platform::refreshHexText(Hcolor1, Text5); }
void Fader5::Command10_Click() { platform::refreshHexText(FColor1, Text8); }
void Fader5::Command11_Click() { platform::refreshHexText(TbColor1, Text13); }
void Fader5::Command12_Click() { platform::refreshHexText(TbColor2, Text17); }
void Fader5::Command13_Click() { platform::refreshHexText(BColor1, Text20); }

}  // namespace designers
