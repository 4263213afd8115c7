// Where a page's generator tags stand and the page with them rewritten.
#include "shared/GeneratorStamp.h"
#include "support/Fixture.h"

namespace {

using shared::stampGenerator;

TEST(GeneratorStampTest, RewritesEachGeneratorTag) {
    // Every generator tag that is found is replaced by exactly this text, whatever its content or
    // letter case.
    const QString stamp = "<META content=\"Gavelry 1.0\" name=GENERATOR>";
    EXPECT_EQ(shared::generatorStampText(), stamp);
    const struct {
        const char* name;
        QString before, after;
    } cases[] = {
        {"engine tag", "<HEAD>\r\n<META content=\"Some Engine 9\" name=GENERATOR></HEAD>",
         "<HEAD>\r\n" + stamp + "</HEAD>"},
        {"any letter case", "<meta CONTENT=\"x\" NAME=generator>", stamp},
        {"two tags", "<META content=a name=GENERATOR><P><META content=\"b c\" name=GENERATOR>",
         stamp + "<P>" + stamp},
        {"a META before the generator keeps its content",
         "<META content=\"desc\" name=description>\r\n<META content=\"x\" name=GENERATOR>",
         "<META content=\"desc\" name=description>\r\n" + stamp},
        {"an opening inside the tag goes with it", "<META content=<META content=x name=GENERATOR>!",
         stamp + "!"},
        {"no end: nothing after it either", "<META content=a name=GENERATOR><META content=b",
         stamp + "<META content=b"},
        {"no end at all", "<META content=\"x\" name=keywords>", "<META content=\"x\" name=keywords>"},
        {"end without opening", " name=GENERATOR>", " name=GENERATOR>"},
        {"no tag", "<P>plain</P>", "<P>plain</P>"},
        {"empty", "", ""},
    };
    // Text without a complete generator tag, such as a name=GENERATOR with no opening or a META
    // with no closing >, comes back unchanged.
    for (const auto& c : cases) EXPECT_EQ(stampGenerator(c.before), c.after) << c.name;
}

TEST(GeneratorStampTest, SpansAreThoseOfTheOriginalText) {
    const QString text = "ab<META content=1 name=GENERATOR>cd<meta content=22 name=generator>";
    // Spans are a start and a length in the text before stamping: the first tag starts after ab at
    // 2 and is 31 units long, so the second starts at 2 + 31 + 2 = 35 and is 32 long, one more for
    // its two-digit content.
    const std::vector<shared::TextSpan> expected = {{2, 31}, {35, 32}};
    EXPECT_EQ(shared::generatorTags(text), expected);
}

}  // namespace
