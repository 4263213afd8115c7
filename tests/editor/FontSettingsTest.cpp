// The editor's look as stored in [Font]: what counts as usable.
#include "editor/FontSettings.h"
#include "support/Fixture.h"

namespace {

using editor::parseFontSettings;

// Only the size text varies and every other key is empty. "1638" is taken and "1639" is not, so
// the upper bound lies between them. Spaces around a number are trimmed, and zero, negatives,
// infinities, NaN, "1e300", empty and non-numeric text all give no size.
TEST(FontSettingsTest, SizeOutsideWhatAFontTakesCountsAsMissing) {
    const struct {
        const char* text;
        std::optional<double> size;
    } cases[] = {
        {"12", 12},
        {"9.75", 9.75},
        {" 14 ", 14},
        {"1638", 1638},
        {"1639", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e300", std::nullopt},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"", std::nullopt},
        {"big", std::nullopt},
    };
    // The case text is the failure message, so a failing row names itself.
    for (const auto& c : cases) EXPECT_EQ(parseFontSettings("", c.text, "", "", "").size, c.size) << c.text;
}

TEST(FontSettingsTest, EachKeyOnItsOwn) {
    // "true" and "False" both count, so the case of these words does not matter, and a negative BG
    // within int range is kept.
    const auto all = parseFontSettings("DejaVu Serif", "10", "true", "False", "-2147483633");
    EXPECT_EQ(all.name, "DejaVu Serif");
    EXPECT_EQ(all.size, 10);
    EXPECT_EQ(all.bold, true);
    EXPECT_EQ(all.italic, false);
    EXPECT_EQ(all.back, -2147483633);

    // An empty name is missing, "1" and "yes" are not booleans, and 2147483648 is one past the
    // largest int, so every key here is missing.
    const auto none = parseFontSettings("", "", "1", "yes", "2147483648");
    EXPECT_EQ(none.name, std::nullopt);
    EXPECT_EQ(none.bold, std::nullopt);
    EXPECT_EQ(none.italic, std::nullopt);
    EXPECT_EQ(none.back, std::nullopt);
}

}  // namespace
