/*
 * Holds the positions, visibility and colours of a small preview of the listing page, made of
 * numbered shapes, labels and lines, and moves them between layouts. The constructor sets up the
 * layout 0 picture. stepForward and stepBack move one layout at a time from the layout they are
 * given, so the caller has to pass the layout currently shown. ApplyPreviewColors paints all nine
 * colour slots onto the pieces, and paintPick repaints the pieces tied to one picked item.
 */
#include "builder/Schematic.h"

namespace builder {

namespace {
constexpr ColorValue kWhite = 0xFFFFFF;
// Red and green at full, blue at zero.
constexpr ColorValue kYellow = 0x00FFFF;  // 0x00BBGGRR

void placeLine(SchematicLine& l, int x1, int y1, int x2, int y2) {
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
}
void placeBox(SchematicShape& s, int left, int top, int width, int height) {
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
}
void placeBox(SchematicLabel& s, int left, int top, int width, int height) {
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
}
}  // namespace

Schematic::Schematic() {
    placeBox(shape(1), 120, 240, 2295, 3015);
    placeBox(shape(2), 600, 1920, 1455, 255);
    placeBox(shape(3), 600, 2520, 1455, 255);
    placeBox(shape(4), 600, 1320, 1455, 1815);
    placeBox(shape(5), 120, 840, 2295, 375);
    for (int n = 2; n <= 5; ++n) shape(n).visible = false;

    label(6) = {"Title:", 1080, 360, 495, 255, true, 0, kWhite};
    label(7) = {" Description:", 840, 840, 1095, 255, false, 0, kWhite};
    label(8) = {" Payment:", 600, 1320, 1455, 255, false, 0, kYellow};
    label(9) = {" Location Shipping:", 600, 1920, 1455, 255, false, 0, kYellow};
    label(10) = {" Pays Shipping:", 600, 2520, 1455, 255, false, 0, kYellow};

    placeLine(line(1), 600, 720, 2040, 720);
    placeLine(line(2), 720, 1680, 1200, 1680);
    placeLine(line(3), 720, 1800, 1200, 1800);
    placeLine(line(4), 720, 2280, 1200, 2280);
    placeLine(line(5), 720, 2400, 1200, 2400);
    placeLine(line(6), 720, 2880, 1200, 2880);
    placeLine(line(7), 720, 3000, 1200, 3000);
    placeLine(line(8), 600, 1560, 2040, 1560);
    placeLine(line(9), 1080, 1080, 1560, 1080);
    placeLine(line(10), 1080, 1200, 1560, 1200);
    line(8).visible = line(9).visible = line(10).visible = false;
}

void Schematic::narrowSet() {
    placeLine(line(1), 600, 720, 1920, 720);
    placeBox(label(8), 600, 1320, 1455, 255);
    placeBox(label(9), 600, 1920, 1455, 255);
    placeBox(label(10), 600, 2520, 1455, 255);
    placeBox(shape(4), 600, 1320, 1455, 1815);
    placeLine(line(8), 600, 1560, 2040, 1560);
    placeBox(shape(2), 600, 1920, 1455, 255);
    placeBox(shape(3), 600, 2520, 1455, 255);
    placeLine(line(2), 720, 1680, 1200, 1680);
    placeLine(line(3), 720, 1800, 1200, 1800);
    placeLine(line(4), 720, 2280, 1200, 2280);
    placeLine(line(5), 720, 2400, 1200, 2400);
    placeLine(line(6), 720, 2880, 1200, 2880);
    placeLine(line(7), 720, 3000, 1200, 3000);
}

// The layout 2 and 3 geometry: boxes span from 120 across 2295 units, every row moves 120 lower
// (label 8 goes from 1320 to 1440), and list lines move left to 240..720.
void Schematic::wideSet() {
    placeLine(line(1), 120, 720, 2400, 720);
    placeBox(label(8), 120, 1440, 2295, 255);
    placeBox(label(9), 120, 2040, 2295, 255);
    placeBox(label(10), 120, 2640, 2295, 255);
    placeBox(shape(4), 120, 1440, 2295, 1815);
    placeLine(line(8), 120, 1680, 2400, 1680);
    placeBox(shape(2), 120, 2040, 2295, 255);
    placeBox(shape(3), 120, 2640, 2295, 255);
    placeLine(line(2), 240, 1800, 720, 1800);
    placeLine(line(3), 240, 1920, 720, 1920);
    placeLine(line(4), 240, 2400, 720, 2400);
    placeLine(line(5), 240, 2520, 720, 2520);
    placeLine(line(6), 240, 3000, 720, 3000);
    placeLine(line(7), 240, 3120, 720, 3120);
}

// The label's height stays as created.
void Schematic::plainDescription() {
    placeBox(shape(5), 120, 840, 2295, 375);
    label(7).left = 840;
    label(7).top = 840;
    label(7).width = 995;
}

// Moves the description band up to top 720 and stretches it to the full 2295 width.
void Schematic::style3Description() {
    placeBox(shape(5), 120, 720, 2295, 255);
    label(7).left = 120;
    label(7).top = 720;
    label(7).width = 2295;
}

void Schematic::showStyle1Pieces(bool shown) {
    shape(2).visible = shape(3).visible = shape(4).visible = shown;
    line(8).visible = shown;
}

void Schematic::showStyle3Pieces(bool shown) {
    shape(5).visible = shown;
    line(9).visible = line(10).visible = shown;
}

// from is the layout currently shown. 0 to 1 only reveals the layout 1 pieces; 1 to 2 widens the
// geometry; 2 to 3 widens again, moves the description and reveals the layout 3 pieces. Any other
// from returns false and changes nothing.
bool Schematic::stepForward(int from) {
    if (from == 0) {
        showStyle1Pieces(true);
    } else if (from == 1) {
        wideSet();
    } else if (from == 2) {
        wideSet();
        style3Description();
        showStyle3Pieces(true);
    } else {
        return false;
    }
    return true;
}

// From 3, the wide geometry stays for layout 2, but the plain description comes back and the
// layout 3 pieces are hidden. From 1 and from 2, the preview returns to the narrow set; only from
// 1 also hides the layout 1 pieces.
bool Schematic::stepBack(int from) {
    if (from == 1) {
        showStyle1Pieces(false);
        narrowSet();
        plainDescription();
    } else if (from == 2) {
        narrowSet();
        plainDescription();
    } else if (from == 3) {
        wideSet();
        plainDescription();
        showStyle3Pieces(false);
    } else {
        return false;
    }
    return true;
}

void Schematic::ApplyPreviewColors(const ColorSlots& colors, int layout, bool loadPainting) {
    // Slot numbers are 1-based, so slot(5) reads colors[4]; HtmlToColor converts the stored HTML
    // text.
    auto slot = [&colors](int n) { return HtmlToColor(colors[n - 1]); };
    shape(1).outline = slot(1);
    line(8).color = slot(1);
    for (int n = 2; n <= 5; ++n) shape(n).outline = slot(1);

    shape(1).fill = slot(2);
    label(6).back = slot(2);
    if (layout == 3) {
        label(7).back = slot(3);
        label(7).fore = slot(6);
    } else {
        label(7).back = slot(2);
    }
    for (int n = 8; n <= 10; ++n) {
        label(n).back = slot(3);
        label(n).fore = slot(6);
    }
    line(1).color = layout == 2 ? slot(1) : slot(5);
    label(6).fore = slot(8);
    if (layout == 3) {
        line(9).color = line(10).color = slot(7);
    } else {
        label(7).fore = slot(7);
        if (loadPainting) LineDe.fill(slot(7));
    }
    for (int n = 2; n <= 7; ++n) line(n).color = slot(9);
}

// Item texts have to match exactly, including the colon. An unknown item returns false and paints
// nothing. The layout chooses which pieces a pick reaches, following the same rules as
// ApplyPreviewColors.
bool Schematic::paintPick(const QString& item, ColorValue c, int layout) {
    const bool three = layout == 3;
    if (item == "Title:") {
        label(6).fore = c;
    } else if (item == "Line:") {
        line(1).color = c;
    } else if (item == "Description:") {
        if (!three) {
            label(7).fore = c;
            LineDe.fill(c);
        }
        line(9).color = line(10).color = c;
    } else if (item == "Cell:") {
        for (int n = 8; n <= 10; ++n) label(n).back = c;
        if (three) label(7).back = c;
    } else if (item == "Cell Name:") {
        if (three) label(7).fore = c;
        for (int n = 8; n <= 10; ++n) label(n).fore = c;
    } else if (item == "Border:") {
        for (int n = 1; n <= 5; ++n) shape(n).outline = c;
        line(8).color = c;
        if (layout == 2 || three) line(1).color = c;
    } else if (item == "Background:") {
        shape(1).fill = c;
        label(6).back = c;
        if (!three) label(7).back = c;
    } else if (item == "Lists:") {
        for (int n = 2; n <= 7; ++n) line(n).color = c;
    } else {
        return false;
    }
    return true;
}

// Returns 1-based slot numbers, the same numbering as slot(n) in ApplyPreviewColors. "Background:"
// returns two slots, 4 then 2, that is colors[3] and colors[1]. An unknown item returns an empty
// list.
QList<int> slotsOfPick(const QString& item) {
    if (item == "Title:") return {8};
    if (item == "Line:") return {5};
    if (item == "Description:") return {7};
    if (item == "Cell:") return {3};
    if (item == "Cell Name:") return {6};
    if (item == "Border:") return {1};
    if (item == "Background:") return {4, 2};
    if (item == "Lists:") return {9};
    return {};
}

}  // namespace builder
