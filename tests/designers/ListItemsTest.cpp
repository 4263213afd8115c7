// The list dialog's items: each keeps the font it was added with, and the list HTML holds exactly
// the items there are after any run of adds and clears.
#include <functional>

#include "designers/ListItems.h"
#include "support/Fixture.h"

namespace {

using namespace designers;

// Fields run face, size, colour, opening style tags, closing style tags; "Pears" and "a < b" are
// both added with this pick, so both must render in it.
const FontPick kVerdana{"Verdana", "4", "#0000FF", "<B>", "</B>"};

TEST(ListItems, TheListHtmlHoldsExactlyTheItemsAfterEachStep) {
    struct Step {
        const char* what;
        std::function<void(ListItems&)> apply;
        ListKind kind;
        QString color;
        // The expected item lines joined in order, each ending in CRLF, as listHtml takes them.
        QString itemLines;  // the expected items' lines
    };
    const QString apples = listItemHtml({}, "Red apples") + "\r\n";
    const QString pears = listItemHtml(kVerdana, "Pears") + "\r\n";
    const QString plums = listItemHtml(kVerdana, "a < b") + "\r\n";
    // All steps run on one list, so each expectation depends on what earlier steps left. "kind and
    // colour only" adds nothing: kind and colour are arguments to html and are not stored. "two at
    // once" calls add twice through the comma operator.
    const Step steps[] = {
        {"empty", [](ListItems&) {}, ListKind::Bulleted, "#000000", ""},
        {"first item", [](ListItems& l) { l.add("Red apples", {}); }, ListKind::Bulleted, "#000000", apples},
        {"second in its own font", [](ListItems& l) { l.add("Pears", kVerdana); }, ListKind::Bulleted,
         "#000000", apples + pears},
        {"kind and colour only", [](ListItems&) {}, ListKind::Numbered, "#008000", apples + pears},
        {"cleared", [](ListItems& l) { l.clear(); }, ListKind::Numbered, "#008000", ""},
        {"one after a clear", [](ListItems& l) { l.add("a < b", kVerdana); }, ListKind::Square, "#008000",
         plums},
        {"two at once", [](ListItems& l) { l.add("Red apples", {}), l.add("Pears", kVerdana); },
         ListKind::Square, "#008000", plums + apples + pears},
    };
    ListItems items;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply(items);
        // Both sides get the same kind and colour, so only the item lines can differ.
        EXPECT_EQ(items.html(step.kind, step.color), listHtml(step.kind, step.color, step.itemLines));
    }
    // After the clear, three items remain in insertion order: "a < b", "Red apples", "Pears". An
    // item added with an empty pick keeps the default FontPick.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0), (ListItem{"a < b", kVerdana}));
    EXPECT_EQ(items.at(1), (ListItem{"Red apples", FontPick{}}));
}

}  // namespace
