// The listing page: the pieces of each layout, the variants of the answers, and the page as the
// HTML engine gives it back.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "builder/PageGenerator.h"
#include "document/DocumentHtml.h"
#include "support/Fixture.h"

using builder::BuildModel;

namespace {

// The layouts' pieces for typicalModel(), byte for byte as the generator writes them (CR LF line
// ends), in golden/layout<style>.htm beside this file.
QString golden(int style) {
    // The golden file's name puts the style number in place of %1, so style 2 reads layout2.htm
    // from the golden directory.
    QFile file(QStringLiteral(GAVELRY_GOLDEN_DIR "/layout%1.htm").arg(style));
    // A missing file records a non-fatal failure and gives an empty string, so the comparison that
    // follows fails as well instead of the test stopping.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    // The bytes are decoded as UTF-8 with nothing else changed, so the CR LF line ends stay as
    // they are for the byte-for-byte comparison.
    return QString::fromUtf8(file.readAll());
}

// Texts below write their line ends as "\n" (every line end of a generated page is CR LF).
QString crlf(const char* text) { return QString::fromUtf8(text).replace("\n", "\r\n"); }

// Every test starts from this model, and each variant changes only the answers it is about.
BuildModel typicalModel() {
    BuildModel m;
    m.page1.title = "Brass ship's compass";
    m.page1.description = "Working, from the 1950s.";
    m.page1.payments = {"Money Order", "Personal Check"};
    m.page1.regions = {"Canada"};
    m.page1.shipsTo = builder::ShipsTo::Regions;
    m.page1.withPictures = true;
    m.page1.pictures = {"http://pics.example/1.jpg", "http://pics.example/2.jpg"};
    m.page1.shipping = {"7", "50"};
    m.page1.insurance = {"1", "25"};
    m.page1.taxLine = true;
    m.page1.taxState = "Ohio";
    // The nine colours differ from one another, so each expected text can show which slot a colour
    // came from: #222222 is the table background, #777777 the description font, #888888 the title
    // font and #999999 the list items.
    m.page2.colors = {"#111111", "#222222", "#333333", "#444444", "#555555",
                      "#666666", "#777777", "#888888", "#999999"};
    m.page2.cellSpacing = "2";
    m.page2.borderWidth = "3";
    return m;
}

// Stands in for the terms reader, keyed by the terms file's name. Any other name gives text that
// begins with "unexpected", so a request for a wrong file shows up in the page and breaks the
// comparison.
QString typicalTerms(const QString& file) {
    if (file == "\\weblst.ini") return "<P>Pay within 7 days.</P>\r\n";
    if (file == "\\weblst2.ini") return "Ships in 2 days.\r\n";
    if (file == "\\weblst3.ini") return "<I>Buyer pays.</I>\r\n";
    return "unexpected " + file;
}

// Compares the whole output of each of the four styles, 0 to 3, with its golden file.
TEST(PageGenerator, EachLayoutWritesItsTemplate) {
    for (int style = 0; style < 4; ++style)
        EXPECT_EQ(builder::listingPieces(typicalModel(), style, typicalTerms), golden(style))
            << "layout " << style;
}

// The answers that change what a page says, each shown on the smallest model that shows it.
struct Variant {
    // Used in the failure messages, so a broken variant can be named.
    const char* name;
    // Changes a fresh copy of typicalModel() before the page is built.
    std::function<void(BuildModel&)> change;
    std::vector<const char*> present;  // texts the page holds (line ends as "\n")
    // Texts the page must not hold, searched for with the same "\n" to CR LF change as present.
    std::vector<const char*> absent;
};

// Clears all four picture boxes and then ticks only the given indices. From the variant names, 0
// is Left Neated, 1 is Classic R and 2 is Right Neated. An index above 3 would go past the four
// boxes.
void pictureStyle(BuildModel& m, std::initializer_list<int> ticked) {
    m.page2.PictureStyle = {false, false, false, false};
    for (int box : ticked) m.page2.PictureStyle[box] = true;
}

// Each entry's present texts must all be found and its absent texts must all be missing, on a page
// built with style 0.
const Variant kVariants[] = {
    {"no picture box ticked",
     [](BuildModel& m) { pictureStyle(m, {}); },
     {"<!-- Body-line2 --><TABLE borderColor=#000000 cellSpacing=0 cellPadding=2"},
     {"Body-description", "Body-picture"}},
    {"Left Neated and Classic both ticked, in box order",
     [](BuildModel& m) {
         // With boxes 0 and 3 both ticked, the Left Neated table comes before the Classic
         // description section, which follows box order.
         pictureStyle(m, {0, 3});
     },
     {"<TABLE borderColor=#000000 cellSpacing=0 cellPadding=5 align=center bgColor=#222222 border=0>"
      "<TBODY><TR><TD><!-- Body-picture --><ALIGN=MIDDLE><IMG src=\"http://pics.example/1.jpg\" border=0>"
      "<!-- Body-picture2 --></TD><TD><!-- Body-description -->\n<FONT face=Arial color=#777777 size=3>\n"
      "Working, from the 1950s.\n</FONT>\n<!-- Body-description2 "
      "-->\n</TD></TR></TBODY></TABLE><BR><BR>\n<BR>\n"
      "<!-- Body-description -->\n<P align=center>"},
     {}},
    {"Right Neated: the picture after the description",
     [](BuildModel& m) { pictureStyle(m, {2}); },
     {"<TBODY><TR><TD><!-- Body-description -->",
      "<!-- Body-description2 -->\n</TD><TD><!-- Body-picture -->"
      "<ALIGN=MIDDLE><IMG src=\"http://pics.example/1.jpg\" border=0>"
      "<!-- Body-picture2 --></TD></TR></TBODY></TABLE><BR><BR>\n"},
     {"2.jpg"}},
    {"Left Neated with No picture writes no picture",
     [](BuildModel& m) {
         // With pictures turned off, the Left Neated table keeps its left cell but leaves it
         // empty.
         pictureStyle(m, {0});
         m.page1.withPictures = false;
     },
     {"<TBODY><TR><TD></TD><TD><!-- Body-description -->"},
     {"Body-picture", "src="}},
    {"Right Neated with an empty picture list writes no picture",
     [](BuildModel& m) {
         pictureStyle(m, {2});
         // An empty picture list does the same as turning pictures off: the cell stays and holds
         // no image.
         m.page1.pictures.clear();
     },
     {"<!-- Body-description2 -->\n</TD><TD></TD></TR></TBODY></TABLE>"},
     {"Body-picture", "src="}},
    {"Classic with No picture: description, no pictures",
     [](BuildModel& m) { m.page1.withPictures = false; },
     {"<!-- Body-description2 -->\n<BR>\n<TABLE borderColor=#000000"},
     {"Body-picture", "<BR><BR><BR>"}},
    {"Classic R without pictures",
     [](BuildModel& m) {
         pictureStyle(m, {1});
         m.page1.pictures.clear();
     },
     {"<!-- Body-line2 --><BR><BR><CENTER><BR><BR><BR><CENTER>\n<!-- Body-description -->\n<FONT face=Arial",
      "<!-- Body-description2 -->\n<BR><BR><BR>\n"},
     {"Body-picture"}},
    {"Classic R with pictures",
     [](BuildModel& m) { pictureStyle(m, {1}); },
     {"<BR><BR><CENTER><!-- Body-picture --><ALIGN=MIDDLE><img src=\"http://pics.example/1.jpg\" border=0>\n"
      "<ALIGN=MIDDLE><img src=\"http://pics.example/2.jpg\" border=0>\n<!-- Body-picture2 "
      "--><BR><BR><BR><CENTER>\n"},
     {}},
    {"a picture address cannot break out of its attribute",
     [](BuildModel& m) { m.page1.pictures = {"http://x/a b.jpg\" onerror=\"alert(1)&"}; },
     {"<img src=\"http://x/a b.jpg&quot; onerror=&quot;alert(1)&amp;\" border=0>"},
     {}},
    {"who-pays terms left out",
     [](BuildModel& m) { m.page1.leaveOutPaysTerms = true; },
     {"</FONT></LI></UL>\n<!-- Body3-list2 -->\n</TD></TR></TBODY></TABLE></BODY>\n", "<!-- Body-body -->",
      "<!-- Body2-body -->"},
     {"Body3-body", "Buyer pays."}},
    {"empty payment list",
     [](BuildModel& m) { m.page1.payments.clear(); },
     {"<!-- Body-list -->\n<FONT color=#000000>\n<UL>\n</FONT></LI></UL>\n<!-- Body-list2 -->"},
     {}},
    {"seller pays: one item, no amounts even with the tax line ticked",
     [](BuildModel& m) { m.page1.payer = builder::ShippingPayer::Seller; },
     {"<UL>\n<LI><FONT face=Arial color=#999999 size=3>\nSeller Pays Shipping\n</FONT>\n</FONT></LI></UL>\n"
      "<!-- Body3-list2 -->"},
     {"Buyer Pays", "$", "Tax Rate"}},
    {"zip code: two items only",
     [](BuildModel& m) { m.page1.shippingByZipCode = true; },
     {"Buyer Pays All Shipping.\n</FONT>\n<LI><FONT face=Arial color=#999999 size=3>\n"
      "Please use calculate shipping use your zip code.\n</FONT>\n</FONT></LI></UL>"},
     {"$", "Tax Rate"}},
    {"insurance 0 and 00: no line; additional item 0 and 50: a line",
     [](BuildModel& m) {
         // Dollars "0" with cents "00" count as no amount, so there is no insurance line. Dollars
         // "0" with cents "50" give "$0.50".
         m.page1.insurance = {"0", "00"};
         m.page1.additionalItem.cents = "50";
     },
     {"\nAdditional item (per item) - $0.50\n"},
     {"Insurance"}},
    {"empty dollars still write the line",
     [](BuildModel& m) {
         // An empty part of an amount is written as nothing beside the dot: "" and "00" give
         // "$.00", and "7" and "" give "$7.".
         m.page1.insurance = {"", "00"};
         m.page1.shipping.cents = "";
     },
     {"\nShipping Insurance item costs - $.00\n", "\nShipping and Handling costs - $7.\n"},
     {}},
    {"tax line inside the items' font",
     [](BuildModel& m) { m.page1.taxRate = "6.00"; },
     {"<LI><FONT face=Arial color=#999999 size=3>\nTax Rate: 6.00% State: Ohio\n</FONT>\n"},
     {}},
    {"ships to the United States only",
     [](BuildModel& m) { m.page1.shipsTo = builder::ShipsTo::UnitedStates; },
     {"<UL>\n<LI><FONT face=Arial color=#999999 size=3>\nWill ship to the United States only.\n</FONT>\n"
      "</FONT></LI></UL>\n<!-- Body2-list2 -->"},
     {"regions", "Canada"}},
    {"ships worldwide",
     [](BuildModel& m) { m.page1.shipsTo = builder::ShipsTo::Worldwide; },
     {"\nWill ship internationally (worldwide)\n"},
     {"regions", "United States only"}},
    {"regions chosen but none listed",
     [](BuildModel& m) { m.page1.regions.clear(); },
     {"Will ship to the United States and the following regions<UL>\n</FONT><BR>\n</UL>\n</FONT></LI></UL>"},
     {}},
    {"seller's text goes in as typed",
     [](BuildModel& m) { m.page1.title = "<I>{borderColor}</I> & more"; },
     {"<!-- Body-title -->\n<FONT face=Arial color=#888888 size=3>\n<I>{borderColor}</I> & more\n</FONT>"},
     {}},
};

// Each variant starts from a fresh model, so changes never build up from one variant to the next.
TEST(PageGenerator, VariantsOfTheAnswers) {
    for (const Variant& v : kVariants) {
        BuildModel m = typicalModel();
        v.change(m);
        const QString page = builder::listingPieces(m, 0, typicalTerms);
        // Each text goes through crlf() first, because every line end of the generated page is CR
        // LF.
        for (const char* text : v.present) EXPECT_TRUE(page.contains(crlf(text))) << v.name << ": " << text;
        for (const char* text : v.absent) EXPECT_FALSE(page.contains(crlf(text))) << v.name << ": " << text;
    }
}

TEST(PageGenerator, MissingTermsLeaveOnlyTheFontAndBreak) {
    // Only the second terms file comes back empty. The other two keep their typical text, so just
    // the Body2 section is affected.
    const auto terms = [](const QString& file) {
        return file == "\\weblst2.ini" ? QString() : typicalTerms(file);
    };
    const QString page = builder::listingPieces(typicalModel(), 0, terms);
    EXPECT_TRUE(
        page.contains("<!-- Body2-body --><FONT color=#999999 size=3 face=Arial>\r\n<BR></FONT>"
                      "<!-- Body2-body2 -->"));
}

// Each row states whether a style has the Body-line markers (styles 0 and 1) and whether it has
// the description cell (style 3 only).
TEST(PageGenerator, LayoutSectionsDifferAsTheLayoutsDo) {
    struct Row {
        int style;
        bool line, descriptionCell;
    };
    for (const Row r :
         {Row{0, true, false}, Row{1, true, false}, Row{2, false, false}, Row{3, false, true}}) {
        const QString page = builder::listingPieces(typicalModel(), r.style, typicalTerms);
        EXPECT_EQ(page.contains("<!-- Body-line -->") && page.contains("<!-- Body-line2 -->"), r.line)
            << r.style;
        // The cell marker can be followed by a line end or by <B>, and either one counts as the
        // description cell.
        EXPECT_EQ(page.contains("<!-- Body4-Cell -->\r\n") || page.contains("<!-- Body4-Cell --><B>"),
                  r.descriptionCell)
            << r.style;
        // The first marker of each page names its own style number.
        EXPECT_TRUE(
            page.startsWith("<BODY>\r\n<!-- body-buildvorlet" + QString::number(r.style) + " -->\r\n"));
    }
}

// --- the page as the HTML engine gives it back -------------------------------------------------

QStringList comments(const QString& html) {
    // The match is non-greedy and lets the dot match line ends, so each comment is found on its
    // own even when it runs over several lines.
    static const QRegularExpression comment("<!--.*?-->", QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto it = comment.globalMatch(html); it.hasNext();) found << it.next().captured();
    return found;
}

TEST(PageGenerator, EngineKeepsMarkersHeadFirstAndTheLayoutMarkerAfterTheBody) {
    for (int style = 0; style < 4; ++style) {
        BuildModel m = typicalModel();
        // buildListingPage takes the layout from page2.layout, while listingPieces takes it as an
        // argument. Both get the same style here, so their markers can be compared.
        m.page2.layout = style;
        const auto page = builder::buildListingPage(m, typicalTerms);
        ASSERT_TRUE(page);
        // The engine's page must keep every marker comment of the pieces, in the same order.
        EXPECT_EQ(comments(*page), comments(builder::listingPieces(m, style, typicalTerms))) << style;
        const QString bodyStart =
            "</HEAD>\r\n<BODY>\r\n<!-- body-buildvorlet" + QString::number(style) + " -->";
        EXPECT_TRUE(page->startsWith("<HEAD>\r\n<META content=")) << style;
        // The GENERATOR content may be any text without a quote, and the body must start right
        // after it.
        EXPECT_TRUE(QRegularExpression("^<HEAD>\r\n<META content=\"[^\"]*\" name=GENERATOR>" +
                                       QRegularExpression::escape(bodyStart))
                        .match(*page)
                        .hasMatch())
            << page->left(200).toStdString();
        EXPECT_TRUE(page->endsWith("</BODY>"));
        // What went through once comes through again unchanged.
        EXPECT_EQ(document::documentHtml(*page, true), *page);
    }
}

TEST(PageGenerator, PictureAddressesThroughTheEngine) {
    BuildModel m = typicalModel();
    m.page1.pictures = {"http://pics.example/1.jpg", "http://x/a b.jpg\" onerror=\"alert(1)"};
    const QString page = *builder::buildListingPage(m, typicalTerms);
    // An ordinary address reads as it always did; one with a blank or a quote stays one value.
    EXPECT_TRUE(page.contains("<IMG src=http://pics.example/1.jpg border=0>")) << page.toStdString();
    // The attack text must not come out as an attribute, whether quoted or unquoted.
    EXPECT_FALSE(page.contains("onerror=\"alert")) << page.toStdString();
    EXPECT_FALSE(page.contains(" onerror=alert")) << page.toStdString();
}

TEST(PageGenerator, OnlyTheFourLayoutsBuild) {
    BuildModel m = typicalModel();
    // -1 and 4 lie just outside the four layouts 0 to 3, and building with either gives no page.
    for (int layout : {-1, 4}) {
        m.page2.layout = layout;
        EXPECT_FALSE(builder::buildListingPage(m, typicalTerms)) << layout;
    }
}

}  // namespace
