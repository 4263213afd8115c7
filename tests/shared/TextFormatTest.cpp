// The style tags and alignment words the designers and the table dialog write.
#include "shared/TextFormat.h"
#include "support/Fixture.h"

namespace {

using shared::TagCase;

// The expected strings show the tags always come in the order B, I, U, S for whichever flags are
// set. Closing tags keep that same order instead of reversing it. An empty style set gives two
// empty strings.
TEST(TextFormatTest, StyleTagsCloseInTheOrderTheyOpen) {
    const struct {
        shared::FontStyles styles;
        TagCase tagCase;
        const char* open;
        const char* close;
    } cases[] = {
        {{}, TagCase::Upper, "", ""},
        {{true, true, true, true}, TagCase::Upper, "<B><I><U><S>", "</B></I></U></S>"},
        {{true, true, true, false}, TagCase::Lower, "<b><i><u>", "</b></i></u>"},
        {{false, true, false, true}, TagCase::Upper, "<I><S>", "</I></S>"},
        {{true, false, true, false}, TagCase::Lower, "<b><u>", "</b></u>"},
        {{false, false, true, false}, TagCase::Upper, "<U>", "</U>"},
    };
    for (const auto& c : cases) {
        const shared::StyleTags tags = shared::styleTags(c.styles, c.tagCase);
        EXPECT_EQ(tags.open, c.open);
        EXPECT_EQ(tags.close, c.close);
    }
}

TEST(TextFormatTest, AlignWords) {
    using shared::Align;
    EXPECT_EQ(shared::alignWord(Align::Left), "Left");
    EXPECT_EQ(shared::alignWord(Align::Center), "Center");
    EXPECT_EQ(shared::alignWord(Align::Right), "Right");
    // None maps to an empty word, not to a default alignment name.
    EXPECT_EQ(shared::alignWord(Align::None), "");
}

}  // namespace
