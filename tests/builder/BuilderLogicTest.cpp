// The builder's widget-free parts: hidden lists, the checks before page 2, the schematic's steps
// and painting, and colour scheme names.
#include <gtest/gtest.h>

#include <cstring>

#include "builder/ColorSchemes.h"
#include "builder/HiddenList.h"
#include "builder/NextChecks.h"
#include "builder/Schematic.h"

using namespace builder;

// Gives gtest a readable form for a QString in failure messages: the text between double quotes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

TEST(HiddenListTest, TicksInOrderAndOtherEntryReplacedNotDuplicated) {
    HiddenList list;
    list.ToggleListItem("PayPal", true);
    list.ToggleListItem("BidPay", true);
    // Unticking drops PayPal from the list, so ticking it again appends it after BidPay instead of
    // restoring its first place.
    list.ToggleListItem("PayPal", false);
    list.ToggleListItem("PayPal", true);  // ticked again: moves to the end
    EXPECT_EQ(list.items(), QStringList({"BidPay", "PayPal"}));

    list.setOther("Cash");
    list.setOther("Cash");  // a second Next with the same text
    // Setting the same text twice leaves a single "Cash" entry, placed after the ticked boxes.
    EXPECT_EQ(list.items(), QStringList({"BidPay", "PayPal", "Cash"}));
    list.setOther("Gold");
    // A new "Other:" text takes the place of the previous one at the end rather than adding a
    // second entry.
    EXPECT_EQ(list.items(), QStringList({"BidPay", "PayPal", "Gold"}));
    list.setOther("");
    // An empty "Other:" text removes the entry altogether; no blank item is kept.
    EXPECT_EQ(list.items(), QStringList({"BidPay", "PayPal"}));

    // An "Other:" text equal to a box's text goes with the box when it is unticked.
    list.setOther("BidPay");
    list.ToggleListItem("BidPay", false);
    EXPECT_EQ(list.items(), QStringList({"PayPal"}));
}

// firstNextRefusal returns the message of the first check that fails, or an empty string when all
// pass. Cases that break two inputs at once pin the order: title before description, description
// before payments.
TEST(NextChecksTest, FirstFailingCheckInOrder) {
    NextInput ok;
    ok.title = "Lamp";
    ok.description = "Old";
    ok.anyPaymentTicked = true;
    ok.buyerPays = true;
    ok.shippingDollars = "1";
    ok.shippingCents = "00";
    EXPECT_EQ(firstNextRefusal(ok), "");

    struct Case {
        const char* name;
        void (*change)(NextInput&);
        const char* message;
    } cases[] = {
        {"no title, nothing else either", [](NextInput& in) { in = NextInput{}; },
         "Please enter what item you sell ?"},
        {"blank title passes", [](NextInput& in) { in.title = " "; }, ""},
        {"no description, no payment",
         [](NextInput& in) { in.description.clear(), in.anyPaymentTicked = false; },
         "Please enter Description:"},
        {"no payment", [](NextInput& in) { in.anyPaymentTicked = false; },
         "Please enter What methods of payment do you accept ?"},
        {"regions option, none ticked", [](NextInput& in) { in.regionsOption = true; },
         "Please check ship to the United States and the following regions: (Check all that apply)"},
        {"regions option, one ticked", [](NextInput& in) { in.regionsOption = in.anyRegionTicked = true; },
         ""},
        {"0 and 00", [](NextInput& in) { in.shippingDollars = "0"; },
         "Please enter Shipping and Handling costs:"},
        {"0 and 0", [](NextInput& in) { in.shippingDollars = "0", in.shippingCents = "0"; }, ""},
        {"00 and 00", [](NextInput& in) { in.shippingDollars = "00"; }, ""},
        {"empty dollars", [](NextInput& in) { in.shippingDollars = ""; }, ""},
        {"zip code", [](NextInput& in) { in.shippingDollars = "0", in.zipCode = true; }, ""},
        {"seller pays", [](NextInput& in) { in.shippingDollars = "0", in.buyerPays = false; }, ""},
    };
    // Every case starts from the passing input, so only its own change can cause a refusal. The
    // shipping cases show the cost check works on the texts: dollars "0" with cents "00" is
    // refused, while "0" and "0", "00" and "00", or empty dollars pass, and a zip-code or
    // seller-pays choice lifts it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextInput in = ok;
        c.change(in);
        EXPECT_EQ(firstNextRefusal(in), c.message);
    }
}

TEST(NextChecksTest, PictureAddressesAndOfferedStyles) {
    EXPECT_EQ(pictureAddresses({"http://", "", " http://a", "HTTP://", "http://b/c.jpg", "http://"}),
              QStringList({" http://a", "HTTP://", "http://b/c.jpg"}));
    // One picture offers all four styles; two or more, 2 and 6 alike, offer only the second and
    // fourth.
    EXPECT_EQ(offeredPictureStyles(1), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(offeredPictureStyles(2), (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(offeredPictureStyles(6), (std::array<bool, 4>{false, true, false, true}));
}

namespace {

// The schematic fields that the layout steps change, gathered so one comparison checks a whole
// state.
struct Geometry {
    int line1X1, line1X2, label8Top, label7Left, label7Top, label7Width, shape5Top;
    bool shape4, line8, shape5, line9;
};
Geometry geometry(const Schematic& s) {
    return {s.line(1).x1,      s.line(1).x2,       s.label(8).top,   s.label(7).left,
            s.label(7).top,    s.label(7).width,   s.shape(5).top,   s.shape(4).visible,
            s.line(8).visible, s.shape(5).visible, s.line(9).visible};
}
bool operator==(const Geometry& a, const Geometry& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
void PrintTo(const Geometry& g, std::ostream* os) {
    *os << "Line1 " << g.line1X1 << ".." << g.line1X2 << " Label8 top " << g.label8Top << " Label7 "
        << g.label7Left << "," << g.label7Top << " w" << g.label7Width << " Shape5 top " << g.shape5Top
        << " shown " << g.shape4 << g.line8 << g.shape5 << g.line9;
}

}  // namespace

TEST(SchematicTest, StepsWriteTheirGeometryAndVisibility) {
    Schematic s;
    EXPECT_EQ(geometry(s), (Geometry{600, 2040, 1320, 840, 840, 1095, 840, false, false, false, false}));
    // Steps stay within layouts 0 to 3: back from 0, forward from 3 and a negative start are
    // refused.
    EXPECT_FALSE(s.stepBack(0));
    EXPECT_FALSE(s.stepForward(3));
    EXPECT_FALSE(s.stepForward(-1));

    // Each step from the previous state, as the arrows go.
    const struct {
        bool forward;
        int from;
        Geometry after;
    } steps[] = {
        // 0 to 1 moves nothing: the two share the narrow set.
        {true, 0, {600, 2040, 1320, 840, 840, 1095, 840, true, true, false, false}},
        // 1 to 2 leaves the description as it was.
        {true, 1, {120, 2400, 1440, 840, 840, 1095, 840, true, true, false, false}},
        {true, 2, {120, 2400, 1440, 120, 720, 2295, 720, true, true, true, true}},
        {false, 3, {120, 2400, 1440, 840, 840, 995, 840, true, true, false, false}},
        {false, 2, {600, 1920, 1320, 840, 840, 995, 840, true, true, false, false}},
        {false, 1, {600, 1920, 1320, 840, 840, 995, 840, false, false, false, false}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.forward ? "forward from " : "back from ") + std::to_string(step.from));
        ASSERT_TRUE(step.forward ? s.stepForward(step.from) : s.stepBack(step.from));
        EXPECT_EQ(geometry(s), step.after);
    }
    EXPECT_EQ(s.line(7).y1, 3000);
    EXPECT_EQ(s.label(7).height, 255);
}

TEST(SchematicTest, PaintingFromTheSlotsAndFromPicks) {
    ColorSlots colors = defaultColorSlots();
    colors[SlotBorder] = "#FF0000";  // red: 0x0000FF
    colors[SlotLine] = "#00FF00";
    colors[SlotDescription] = "#0000FF";
    colors[SlotCell] = "#123456";
    colors[SlotCellName] = "";

    for (int layout : {1, 2, 3}) {
        SCOPED_TRACE(layout);
        Schematic s;
        s.ApplyPreviewColors(colors, layout);
        // A slot's "#RRGGBB" text comes back with its bytes reversed: "#FF0000" gives 0x0000FF,
        // "#123456" gives 0x563412.
        EXPECT_EQ(s.shape(1).outline, 0x0000FF);
        EXPECT_EQ(s.line(8).color, 0x0000FF);
        EXPECT_EQ(s.line(1).color, layout == 2 ? 0x0000FF : 0x00FF00);
        EXPECT_EQ(s.label(8).back, 0x563412);
        EXPECT_EQ(s.label(8).fore, 0);  // empty slot: black
        const bool three = layout == 3;
        // Label 7 takes the cell colours only in layout 3; otherwise it stays white with the
        // description colour as its text.
        EXPECT_EQ(s.label(7).back, three ? 0x563412 : 0xFFFFFF);
        EXPECT_EQ(s.label(7).fore, three ? 0 : 0xFF0000);
        EXPECT_EQ(s.line(9).color, three ? 0xFF0000 : 0);
        EXPECT_EQ(s.LineDe[0], 0);  // only a loaded scheme paints these
    }
    Schematic loaded;
    // The third argument marks a loaded scheme; only then are the LineDe entries painted,
    // LineDe[11] with the description colour.
    loaded.ApplyPreviewColors(colors, 0, true);
    EXPECT_EQ(loaded.LineDe[11], 0xFF0000);

    Schematic picked;
    ASSERT_TRUE(picked.paintPick("Border:", 0x0000FF, 1));
    EXPECT_EQ(picked.line(1).color, 0);  // the line colour outside layouts 2 and 3
    ASSERT_TRUE(picked.paintPick("Border:", 0x0000FF, 3));
    EXPECT_EQ(picked.line(1).color, 0x0000FF);
    ASSERT_TRUE(picked.paintPick("Description:", 0x00FF00, 3));
    EXPECT_EQ(picked.label(7).fore, 0);
    EXPECT_EQ(picked.LineDe[5], 0);
    EXPECT_EQ(picked.line(10).color, 0x00FF00);
    ASSERT_TRUE(picked.paintPick("Background:", 0x0000FF, 0));
    EXPECT_EQ(picked.shape(1).fill, 0x0000FF);
    EXPECT_EQ(picked.label(7).back, 0x0000FF);
    // "Pick lists" names no pick, so nothing is painted and false comes back.
    EXPECT_FALSE(picked.paintPick("Pick lists", 0, 0));
    EXPECT_EQ(slotsOfPick("Background:"), QList<int>({4, 2}));
}

TEST(ColorSchemesTest, NamesAndCodes) {
    const struct {
        const char* name;
        bool storable;
    } names[] = {{"Blue", true}, {"a, b", true},  {"  ", false},  {"[x", false},
                 {"x]", false},  {"a\nb", false}, {"a\rb", false}};
    // A storable name is not blank and has no bracket or line break; commas are allowed.
    for (const auto& n : names) EXPECT_EQ(isStorableSchemeName(n.name), n.storable) << n.name;
    // The lookup ignores case and gives the index of the match, or -1 when none matches.
    EXPECT_EQ(findSchemeName({"red", "blue"}, "Blue"), 1);
    EXPECT_EQ(findSchemeName({"red", "blue"}, "green"), -1);
    // A colour code is "#" followed by exactly six hex digits of either case; anything else,
    // markup included, is refused.
    for (const char* code : {"#000000", "#ffAA09"}) EXPECT_TRUE(isHtmlColorCode(code)) << code;
    for (const char* code : {"", "000000", "#00000", "#0000000", "#GG0000", "red><script>"})
        EXPECT_FALSE(isHtmlColorCode(code)) << code;
}
