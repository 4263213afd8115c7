// The list fragments, letter for letter.
#include "designers/ListMarkup.h"
#include "support/Fixture.h"

namespace {

using namespace designers;

// The same pick as the list items' test uses, bold around a blue Verdana size 4.
const FontPick verdanaBold{"Verdana", "4", "#0000FF", "<B>", "</B>"};

TEST(ListMarkup, ListOfItemsInTheirOwnFontsForEachKind) {
    // A default FontPick renders as black Arial size 3. An item has no closing li, and its style
    // tags sit outside its Font.
    const QStringList items = {listItemHtml(FontPick{}, "Red apples"), listItemHtml(verdanaBold, "Pears")};
    EXPECT_EQ(items[0], "<li><Font face=Arial size=3 color=#000000>Red apples</Font>");
    EXPECT_EQ(items[1], "<li><B><Font face=Verdana size=4 color=#0000FF>Pears</Font></B>");
    struct Case {
        ListKind kind;
        QString open;
        QString close;
    };
    // The kinds differ only in the list tag. The colour is a Font wrapped around the whole list.
    const Case cases[] = {
        {ListKind::Numbered, "<Font color=#008000><ol>", "</ol>"},
        {ListKind::Bulleted, "<Font color=#008000><ul>", "</ul>"},
        {ListKind::Square, "<Font color=#008000><ul type=square>", "</ul>"},
    };
    // Each item line ends in CRLF.
    const QString lines = items[0] + "\r\n" + items[1] + "\r\n";
    for (const Case& c : cases) {
        // The whole list is the opener, CRLF, the item lines, the closer, CRLF, then the colour's
        // closing Font and CRLF.
        const QString whole = c.open + "\r\n" + lines + c.close + "\r\n</Font>\r\n";
        // listHtmlPieces takes bare items and adds the line ends itself, and joined it must equal
        // listHtml of the lines already ended.
        EXPECT_EQ(listHtmlPieces(c.kind, "#008000", items).join(QString()), whole);
        EXPECT_EQ(listHtml(c.kind, "#008000", lines), whole);
    }
    // An empty list still writes its opener and closer.
    EXPECT_EQ(listHtmlPieces(ListKind::Bulleted, "#000000", {}).join(QString()),
              "<Font color=#000000><ul>\r\n</ul>\r\n</Font>\r\n");
    EXPECT_EQ(listHtml(ListKind::Bulleted, "#000000", {}),
              "<Font color=#000000><ul>\r\n</ul>\r\n</Font>\r\n");
}

TEST(ListMarkup, ItemTextsAreTakenAsTyped) {
    // The text is not escaped, so markup characters go into the item as they are.
    EXPECT_EQ(listItemHtml(FontPick{}, "a < b & c"),
              "<li><Font face=Arial size=3 color=#000000>a < b & c</Font>");
}

TEST(ListMarkup, StyleTagsCloseInTheOrderTheyOpen) {
    // Closers come in the same order as the openers, not reversed.
    EXPECT_EQ(styleTags(true, true, true).open, "<B><I><U>");
    EXPECT_EQ(styleTags(true, true, true).close, "</B></I></U>");
    EXPECT_EQ(styleTags(true, false, true).close, "</B></U>");
    EXPECT_TRUE(styleTags(false, false, false).open.isEmpty());
    // The sample uses an upper-case FONT tag and the fixed text AaBbCcDd.
    EXPECT_EQ(fontSampleHtml(FontPick{"Arial", "3", "#000000", "<B>", "</B>"}),
              "<B><FONT face=Arial size=3 color=#000000>AaBbCcDd</FONT></B>");
}

TEST(ListMarkup, SpecialCharacterLines) {
    const FontPick title{"Arial", "5", "#FF0000", "<B>", "</B>"};
    // The title is padded with a non-breaking space on each side and ends in BR and CRLF.
    EXPECT_EQ(specialTitleLine(title, "Fruit"),
              "<B><FONT face=Arial size=5 color=#FF0000>&nbsp;Fruit&nbsp;</FONT></B><BR>\r\n");
    Bullet bullet;
    // A default Bullet writes "4" in black Webdings size 3, then the item in its own Font.
    EXPECT_EQ(specialItemLine(bullet, FontPick{}, "Apples"),
              "&nbsp;<FONT face=Webdings size=3 color=#000000>4</FONT><FONT face=Arial size=3 "
              "color=#000000>&nbsp;Apples&nbsp;</FONT><BR>\r\n");
    // Font names with blanks stay one value.
    const FontPick dejaVu{"DejaVu Sans", "3", "#000000", "", ""};
    // Bullet fields run character, face, size, colour, bold. Any face holding a blank is quoted.
    EXPECT_EQ(specialItemLine(Bullet{"l", "Wingdings 2", "3", "#000000", false}, dejaVu, "A"),
              "&nbsp;<FONT face=\"Wingdings 2\" size=3 color=#000000>l</FONT><FONT face=\"DejaVu Sans\" "
              "size=3 color=#000000>&nbsp;A&nbsp;</FONT><BR>\r\n");
    EXPECT_EQ(listItemHtml(dejaVu, "A"), "<li><Font face=\"DejaVu Sans\" size=3 color=#000000>A</Font>");
    EXPECT_EQ(fontSampleHtml(dejaVu), "<FONT face=\"DejaVu Sans\" size=3 color=#000000>AaBbCcDd</FONT>");
    bullet.bold = true;
    bullet.size.clear();  // a size box text the size table does not know
    // Bold wraps only the bullet's FONT, and an empty size writes "size=" with no value.
    EXPECT_EQ(specialItemLine(bullet, FontPick{}, "Apples"),
              "&nbsp;<B><FONT face=Webdings size= color=#000000>4</FONT></B><FONT face=Arial size=3 "
              "color=#000000>&nbsp;Apples&nbsp;</FONT><BR>\r\n");
    // All the lines at once are the lines one after the other.
    const QStringList items = {"Apples", "", "a < b"};
    // An empty item text still makes a whole line, and an empty list makes an empty string.
    EXPECT_EQ(specialItemLines(bullet, verdanaBold, items),
              specialItemLine(bullet, verdanaBold, items[0]) +
                  specialItemLine(bullet, verdanaBold, items[1]) +
                  specialItemLine(bullet, verdanaBold, items[2]));
    EXPECT_EQ(specialItemLines(bullet, verdanaBold, {}), "");
}

}  // namespace
