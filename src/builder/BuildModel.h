#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The listing builder's answers as plain values, without widgets. Both builder pages are views on
// these values; the page generator reads them and nothing else. Every text is handed on exactly as
// the seller left it (nothing trimmed or checked here).
namespace builder {

// Where the seller ships to: page 1's three location options, exactly one of them chosen.
enum class ShipsTo { UnitedStates, Worldwide, Regions };

// Who pays shipping: page 1's two options, exactly one of them chosen.
enum class ShippingPayer { Seller, Buyer };

// An amount as the seller typed its two boxes: whole dollars and cents, neither read as a number.
struct Amount {
    QString dollars, cents;

    // The boxes as they stand before the seller types anything.
    bool untouched() const { return dollars == "0" && cents == "00"; }
    bool operator==(const Amount&) const = default;
};

// Page 1: the item, pictures, payment, shipping and amounts, and the three hidden lists.
struct Page1Model {
    QString title;
    QString description;

    QStringList payments;  // payment texts, in the order the boxes were ticked, then "Other:"
    QStringList regions;   // shipping-region texts, then "Other:"
    QStringList pictures;  // picture addresses, rebuilt at Next

    bool withPictures = false;  // "Pictures" rather than "No picture"
    ShipsTo shipsTo = ShipsTo::UnitedStates;
    ShippingPayer payer = ShippingPayer::Buyer;

    bool shippingByZipCode = false;  // shipping calculated from the zip code
    bool taxLine = false;            // tax rate line wanted
    bool leaveOutPaysTerms = false;  // leave the who-pays terms text out

    Amount shipping{"0", "00"};  // shipping and handling
    Amount insurance{"0", "00"};
    Amount additionalItem{"0", "00"};  // per additional item
    QString taxRate = "6.00";          // in percent
    QString taxState = "Pick here";    // as typed or picked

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

// The page layouts, as page 2 steps through them.
constexpr int kFirstLayout = 0, kLastLayout = 3;

// Page 2: layout, picture arrangement, outer table and colours.
struct Page2Model {
    int layout = kFirstLayout;  // kFirstLayout..kLastLayout
    // The ticked picture-style boxes; keyboard toggles may leave none or several ticked, and the
    // page then gets the block of every ticked box, in box order.
    std::array<bool, 4> PictureStyle{false, false, false, true};
    QString cellSpacing = "0";  // of the outer table, as typed
    QString borderWidth = "1";  // of the outer table, as typed
    ColorSlots colors = defaultColorSlots();

    bool operator==(const Page2Model&) const = default;
};

// Everything one page build reads.
struct BuildModel {
    Page1Model page1;
    Page2Model page2;

    bool operator==(const BuildModel&) const = default;
};

}  // namespace builder
