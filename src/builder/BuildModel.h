#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The listing builder's answers as plain values, without widgets. Both builder pages are views on
// these values; the page generator reads them and nothing else. Every text is handed on exactly as
// the seller left it (nothing trimmed or checked here).
namespace builder {

// Page 1: the item, pictures, payment, shipping and amounts, and the three hidden lists.
struct Page1Model {
    QString Text1;  // item title
    QString Text2;  // item description

    QStringList List1;  // payment texts, in the order the boxes were ticked, then "Other:"
    QStringList List2;  // shipping-region texts, then "Other:"
    QStringList List3;  // picture addresses, rebuilt at Next

    bool OptP2 = false;  // "Pictures" (false: "No picture", OptP1)

    bool OptLS1 = true;   // ships to the United States only
    bool OptLS2 = false;  // ships worldwide
    bool OptLS3 = false;  // ships to the United States and the ticked regions

    bool OptPS1 = false;  // seller pays shipping
    bool OptPS2 = true;   // buyer pays all shipping

    bool ChkZC = false;     // shipping calculated from the zip code
    bool ChkTR1 = false;    // tax rate line wanted
    bool ChkSlist = false;  // leave the who-pays terms text out

    QString TxSH1 = "0", TxSH2 = "00";  // shipping and handling dollars, cents
    QString TxSI1 = "0", TxSI2 = "00";  // insurance dollars, cents
    QString TxAI1 = "0", TxAI2 = "00";  // additional item dollars, cents
    QString TxST1 = "6.00";             // tax rate in percent
    QString TxST2 = "Pick here";        // the state, as typed or picked

    bool operator==(const Page1Model&) const = default;
};

// The nine page colours, in slot order 1..9 (index 0..8).
enum ColorSlotIndex {
    SlotBorder = 0,       // Txt1: outer table border
    SlotBackground = 1,   // Txt2: title, list and terms cells, picture row and table
    SlotCell = 2,         // Txt3: section heading cells
    SlotTableBG = 3,      // Txt4: outer table background
    SlotLine = 4,         // Txt5: rule under the title
    SlotCellName = 5,     // Txt6: section heading text
    SlotDescription = 6,  // Txt7: description text
    SlotTitle = 7,        // Txt8: title text
    SlotLists = 8,        // Txt9: list items and terms texts
};
using ColorSlots = std::array<QString, 9>;
inline ColorSlots defaultColorSlots() {
    return {"#000000", "#FFFFFF", "#FFFF00", "#FFFFFF", "#000000",
            "#000000", "#000000", "#000000", "#000000"};
}

// Picture and description arrangements, the index of the page's Chk boxes.
enum PictureStyleIndex { LeftNeated = 0, ClassicR = 1, RightNeated = 2, Classic = 3 };

// Page 2: layout, picture arrangement, outer table and colours.
struct Page2Model {
    // The layout 0..3 as the page shows it (Label11's caption); the generator of a layout acts only
    // when this is its own digit.
    QString DesignStyle = "0";
    // The ticked picture-style boxes; keyboard toggles may leave none or several ticked, and the
    // page then gets the block of every ticked box, in box order.
    std::array<bool, 4> PictureStyle{false, false, false, true};
    QString Combo5 = "0";                  // cell spacing of the outer table, as typed
    QString Combo6 = "1";                  // border width of the outer table, as typed
    ColorSlots Txt = defaultColorSlots();  // Txt1..Txt9

    bool operator==(const Page2Model&) const = default;
};

// Everything one page build reads.
struct BuildModel {
    Page1Model page1;
    Page2Model page2;

    bool operator==(const BuildModel&) const = default;
};

}  // namespace builder
