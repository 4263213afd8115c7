#pragma once

#include <QString>
#include <array>

#include "builder/BuildModel.h"
#include "shared/SharedRoutines.h"

namespace builder {

// Page 2's small drawing of the chosen layout: where each piece stands (twips inside the "Design
// Styles" frame), whether it shows, and its colours. Widget-free; a view paints it.
struct SchematicShape {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    ColorValue outline = 0;
    ColorValue fill = 0xFFFFFF;  // painted on the page's rectangle only
};
struct SchematicLabel {
    QString caption;
    int left = 0, top = 0, width = 0, height = 255;
    bool centred = false;
    ColorValue fore = 0;
    ColorValue back = 0xFFFFFF;
};
struct SchematicLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = true;
    ColorValue color = 0;
};

class Schematic {
  public:
    Schematic();  // the drawing as the window is created: layout 0 in the design colours

    // Shape1..Shape5, Label6..Label10, Line1..Line10 by their numbers.
    SchematicShape& shape(int n) { return shapes_[n - 1]; }
    SchematicLabel& label(int n) { return labels_[n - 6]; }
    SchematicLine& line(int n) { return lines_[n - 1]; }
    const SchematicShape& shape(int n) const { return shapes_[n - 1]; }
    const SchematicLabel& label(int n) const { return labels_[n - 6]; }
    const SchematicLine& line(int n) const { return lines_[n - 1]; }
    // The text lines beside the picture icons of the four arrangements (three each, 0..11).
    std::array<ColorValue, 12> LineDe{};

    // One layout step from the layout `from`; the new layout's positions and visibility.
    // False (and nothing changed) when there is no step from there.
    bool stepForward(int from);
    bool stepBack(int from);

    // Paints every piece from the colour colors for a layout. loadPainting also paints LineDe with
    // the description colour outside layout 3, as loading a colour scheme does.
    void ApplyPreviewColors(const ColorSlots& colors, int layout, bool loadPainting = false);
    // Paints what one "Pick lists" item stands for with a colour; false for an unknown item.
    bool paintPick(const QString& item, ColorValue color, int layout);

  private:
    void narrowSet();
    void wideSet();
    void plainDescription();
    void style3Description();
    void showStyle1Pieces(bool shown);
    void showStyle3Pieces(bool shown);

    std::array<SchematicShape, 5> shapes_;
    std::array<SchematicLabel, 5> labels_;
    std::array<SchematicLine, 10> lines_;
};

// The colors a "Pick lists" item sets (one, or two for "Background:"); empty for an unknown item.
QList<int> slotsOfPick(const QString& item);

}  // namespace builder
