#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <array>

#include "builder/BuildModel.h"
#include "builder/Schematic.h"
#include "platform/Browser.h"
#include "platform/Form.h"

namespace builder {

class SchematicView;
class PictureStyleDrawing;

// The second page of the listing builder: layout, picture arrangement, page colours and their
// saved schemes, and the hand-over of the built page.
class FrmBuild2 : public platform::Form {
    Q_OBJECT
  public:
    FrmBuild2();

    // Page 2's choices as they stand now.
    Page2Model values() const;
    // Both pages' answers: page 1 is asked through the registry (created, hidden, when not loaded).
    BuildModel model() const;

    // Builds the page anew from model(); every trigger that changes the page calls it.
    void rebuildPage();

    // Sets the window's outer width (twips), keeping it fixed in size.
    void setOuterWidth(int twips);

    QGroupBox* Frame1;
    QGroupBox* Frame2;              // "Design Styles": the schematic
    QToolButton* Command1;          // back arrow
    QLabel* Label11;                // shows the layout
    QToolButton* Command2;          // forward arrow
    QGroupBox* Frame6;              // "Color:"
    QComboBox* Combo3;              // "Pick lists"
    QPushButton* Command19;         // "Save Color"
    QComboBox* Combo4;              // "Load Color:"
    QPushButton* Command6;          // "Back"
    QPushButton* Command4;          // "Cancel"
    QGroupBox* Frame5;              // "Open with:"
    QToolButton* Command23;         // "Open with Editor"
    QToolButton* Command24;         // "Open with Preview"
    QGroupBox* Frame7;              // "Picture and Description Styles"
    std::array<QGroupBox*, 4> Frm;  // Frm0..Frm3
    std::array<QCheckBox*, 4> Chk;  // the picture styles, see PictureStyleIndex

    // Below the visible area: the outer-table boxes and four colour buttons.
    QGroupBox* Frame4;
    QLineEdit* Combo6;  // border width
    QScrollBar* HScroll1;
    QLineEdit* Combo5;  // cell spacing
    QScrollBar* HScroll3;
    QToolButton *Command8, *Command18, *Command9, *Command17;

    // The nine page colours, in slot order.
    ColorSlots colors = defaultColorSlots();
    // The schematic's geometry and colours.
    Schematic schematic;

    void Form_Load() override;

    void Command1_Click();
    void Command2_Click();
    void Chk_MouseUp(int index);
    void Combo5_KeyUp();
    void Combo6_KeyUp();
    void Command6_Click();   // "Back"
    void Command4_Click();   // "Cancel"
    void Command23_Click();  // "Open with Editor"
    void Command24_Click();  // "Open with Preview"

    void Combo3_Click();
    void Combo4_Click();
    void Command19_Click();  // "Save Color"
    void Command8_Click();
    void Command9_Click();
    void Command17_Click();
    void Command18_Click();
    void ApplyPreviewColors();

    // --- the page build (FrmBuild2_generate.cpp) and the hand-over (FrmBuild2_handover.cpp) ---
    // A terms file's whole text ("\weblst.ini" ...), empty when it cannot be read.
    static QString GetTermsList(const QString& fileName);
    // The page as last built, and the engine that serialised it (a parser: nothing runs, nothing
    // is fetched).
    QString builtPage;
    platform::Browser* WebBrowser1 = nullptr;
    void Form_QueryUnload(bool& cancel) override;

  private:
    void buildLayout(int layout);
    // One step to another layout: the schematic follows, the page at the next rebuild.
    void stepLayout(int to);
    void handOver(bool toPreview);
    void setBuilderInputEnabled(bool enabled);
    bool handingOver_ = false;

    void buildStylesFrame();
    void buildColorFrame();
    void buildPictureFrame();
    void buildHiddenFrame();
    void wireEvents();
    void pickSlotColor(int slot);
    void repaintSchematic();

    int layout_ = kFirstLayout;
    SchematicView* view_;
    std::array<PictureStyleDrawing*, 4> drawings_;
};

}  // namespace builder
