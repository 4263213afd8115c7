// Font names as the dialogs write them after "face=": bare where a parser takes them whole.
#include <gtest/gtest.h>

#include "document/DocumentHtml.h"
#include "shared/AttributeValue.h"

namespace {

TEST(AttributeValue, NamesAsWrittenAndAsAParserReadsThem) {
    const struct {
        QString name;
        QString written;
    } cases[] = {
        {"Arial", "Arial"},
        {"C059", "C059"},
        {"Noto_Sans-Bold.2", "Noto_Sans-Bold.2"},
        {"a&b", "a&b"},
        {QString::fromUtf8("Schrift\xC2\xA0"
                           "B"),
         QString::fromUtf8("Schrift\xC2\xA0"
                           "B")},
        {"", ""},
        {"DejaVu Sans", "\"DejaVu Sans\""},
        {"Times New Roman", "\"Times New Roman\""},
        {" Arial", "\" Arial\""},
        {"a\tb", "\"a\tb\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"a\fb", "\"a\fb\""},
        {"a>b", "\"a>b\""},
        {"a<b", "\"a<b\""},
        {"a=b", "\"a=b\""},
        {"a'b", "\"a'b\""},
        {"a`b", "\"a`b\""},
        {"a\"b", "\"a&quot;b\""},
        {"My \"Best\" size=2", "\"My &quot;Best&quot; size=2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(AttributeValue(c.name), c.written);
        EXPECT_EQ(ReadAttributeValue(c.written), c.name);
        if (c.name.isEmpty()) continue;  // an empty bare value is no value to a parser
        // A parser reads the same attributes as from a value quoted by the book.
        QString byTheBook = c.name;
        byTheBook.replace("&", "&amp;").replace("\"", "&quot;");
        const auto page = [](const QString& face) {
            return document::documentHtml("<body><font face=" + face + " size=3>x</font>", false);
        };
        EXPECT_EQ(page(c.written), page("\"" + byTheBook + "\""));
    }
}

}  // namespace
