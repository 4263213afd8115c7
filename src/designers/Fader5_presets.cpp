// The text designer's colour presets: the ten swatches in a preset file.
#include "designers/Fader5.h"
#include "platform/PresetFiles.h"

namespace designers {

namespace {
const std::vector<shared::PresetKey> kPresetKeys = {{"color1"},   {"color2"},  {"color3"},  {"color4"},
                                                    {"color5"},   {"Hcolor1"}, {"Fcolor1"}, {"Bcolor1"},
                                                    {"Tbcolor1"}, {"Tbcolor2"}};
}  // namespace

void Fader5::Command4_Click() {
    QStringList values;
    for (const QLabel* swatch :
         {Color1, color2, color3, color4, Color5, Hcolor1, FColor1, BColor1, TbColor1, TbColor2})
        values << QString::number(platform::swatchValue(swatch));
    platform::savePresetFile("1color", "Fader5", kPresetKeys, values);
}

void Fader5::Command5_Click() {
    const auto values = platform::loadPresetFile("Fader5", kPresetKeys);
    if (!values) return;
    QLabel* swatches[] = {Color1,  color2,  color3,  color4,   Color5,
                          Hcolor1, FColor1, BColor1, TbColor1, TbColor2};
    for (int i = 0; i < 10; ++i) platform::setSwatchValue(swatches[i], values->at(i).toInt());
    // The fade and the codes follow the loaded colours, and the sample with them, so that it shows
    // what Copy and Add to Editor give; the sliders stay where they are.
    refreshFadeAndCodes();
    refreshSample();
}

}  // namespace designers
