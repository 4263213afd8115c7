#include "editor/color.h"

#include "editor/SourceColouring.h"
#include "files/ProfileFile.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "shared/Settings.h"
#include "shared/SharedRoutines.h"

namespace editor {

namespace {
// One slider set: its swatch above, then red, green and blue, each as wide as the column.
constexpr int kColumnWidth = 855;
constexpr int kColumnGap = 60;
constexpr int kFrameTop = 60;
constexpr int kFrameHeight = 1440;

QGroupBox* frame(QWidget* parent, const QString& caption, int left, int columns) {
    return platform::controls::frame(parent, caption, left, kFrameTop,
                                     2 * kColumnGap + columns * kColumnWidth + (columns - 1) * kColumnGap,
                                     kFrameHeight);
}
}  // namespace

color::color() {
    setCaption("Editor Color highlight");

    Frame1 = frame(client(), "BackColor", 120, 1);
    Frame2 = frame(client(), "FontColor", 120 + Frame1->width() * 15 + 30, 4);
    TrioE = addSet(Frame1, kColumnGap, Color5, RedE, GreenE, BlueE);
    const int step = kColumnWidth + kColumnGap;
    TrioA = addSet(Frame2, kColumnGap, Color1, RedA, GreenA, BlueA);
    TrioB = addSet(Frame2, kColumnGap + step, color2, RedB, GreenB, BlueB);
    TrioC = addSet(Frame2, kColumnGap + 2 * step, color3, RedC, GreenC, BlueC);
    TrioD = addSet(Frame2, kColumnGap + 3 * step, color4, RedD, GreenD, BlueD);

    Command1 = platform::controls::button(client(), "OK", 2520, 1545, 1095, 345);
    Command2 = platform::controls::button(client(), "Cancel", 3750, 1545, 1095, 345);
    platform::events::onClick(Command1, this, [this] { Command1_Click(); });
    platform::events::onClick(Command2, this, [this] { Command2_Click(); });
    // OK first in the tab order.
    setTabOrder({Command1, Command2});
    setFirstFocus(Command1);

    setClientTwipsSize(4965, 1935);
    setFixedSingleBorder();
}

platform::ColorSet* color::addSet(QWidget* frame, int left, QLabel*& swatch, QScrollBar*& red,
                                  QScrollBar*& green, QScrollBar*& blue) {
    const int swatchLeft = left + (kColumnWidth - 495) / 2;
    auto* set =
        new platform::ColorSet(frame, {swatchLeft, 270, 495, 375, left, 720, kColumnWidth, 210, 225}, this);
    set->exposeAs(swatch, red, green, blue);
    return set;
}

void color::Form_Load() {
    platform::StayOnTop(this);
    centerOnScreen();
    // Each stored colour on its own: one that is missing or unusable leaves only its swatch black.
    // The sliders stay at 0 whatever the swatches show.
    const QString ini = shared::settingsFile();
    const std::pair<const char*, platform::ColorSet*> sets[] = {
        {"one", TrioA}, {"two", TrioB}, {"three", TrioC}, {"four", TrioD}, {"back", TrioE}};
    for (const auto& [key, set] : sets)
        if (const auto stored = colourSetting(ReadINI("Color", key, ini))) set->setValue(*stored);
}

void color::Command1_Click() {
    const QString ini = shared::settingsFile();
    const std::pair<const char*, const platform::ColorSet*> sets[] = {
        {"one", TrioA}, {"two", TrioB}, {"three", TrioC}, {"four", TrioD}, {"Back", TrioE}};
    // One rewrite: the stored colours are never partly those of an earlier OK.
    QList<QPair<QString, QString>> keys;
    for (const auto& [key, set] : sets) keys.append({key, QString::number(set->value())});
    files::ProfileFile(ini).writeSection("Color", keys);
    Unload();
}

void color::Command2_Click() { Unload(); }

}  // namespace editor
