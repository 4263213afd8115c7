/*
 * Builds the listing page by walking the style 0 template row by row. For layouts 1 to 3, a row
 * whose step has an override writes that override's pieces instead, or nothing at all. Writer
 * fills each {Field} place from the model and appends line ends where a piece asks for them. Rows
 * of a non-Text kind expand into the picture section, list items or terms text read through the
 * TermsReader. buildListingPage checks the layout range and passes the written pieces to the
 * document HTML serialiser.
 */
#include "builder/PageGenerator.h"

#include <vector>

#include "document/DocumentHtml.h"

namespace builder {

namespace {

// Every piece with crlf set is followed by this CR LF pair, so the written pieces always use CR LF
// line ends whatever the platform.
constexpr char kCrLf[] = "\r\n";

// One piece of a template: text with {Field} places, and whether a line end follows it.
struct Piece {
    // Latin-1 text in which a place runs from an opening brace to the next closing brace; the
    // Writer reads it as QLatin1String.
    const char* text;
    bool crlf;
};

// What a step of the style 0 template writes.
enum class Kind {
    Text,            // the piece
    PictureSection,  // the picture and description section
    PaymentItems,    // one list item per payment text
    ShipsToUS,       // the location list, each option on its own
    ShipsWorldwide,
    ShipsToRegions,
    SellerPays,  // the who-pays list, each option on its own
    BuyerPays,
    PaymentTerms,  // a terms text
    LocationTerms,
    PaysTerms,
};

struct Row {
    // The number that overrides match on. Matching goes by this number, not by the row's position
    // in the vector.
    int step;
    Piece piece;
    // Any kind other than Text ignores the piece text, which is empty in those rows, and writes
    // generated content instead.
    Kind kind = Kind::Text;
    // Left out when the seller chose to leave the who-pays terms out.
    bool unlessIgnoringTerms = false;
};

// The style 0 template, step by step.
const std::vector<Row>& baseTemplate() {
    // Built once on first use and returned by reference. The order of the rows is the order of
    // output.
    static const std::vector<Row> rows = {
        {1, {"<BODY>", true}},
        {2, {"<!-- body-buildvorlet{layout} -->", true}},
        {3,
         {"<TABLE borderColor={borderColor} height=0% cellSpacing={cellSpacing} cellPadding=4 width=100% "
          "align=left bgColor={tableBackground} border={borderWidth}>",
          true}},
        {4, {"<TBODY>", true}},
        {5, {"<TR>", true}},
        {6, {"<TD align=middle width=0 bgColor={background} colSpan=2 height=0><BR>", true}},
        {7, {"<!-- Body-title -->", true}},
        {8, {"<FONT face=Arial color={titleColor} size=3>", true}},
        {9, {"{title}", true}},
        {10, {"</FONT>", true}},
        {11, {"<!-- Body-title2 -->", true}},
        {12, {"<BR><BR>", true}},
        {13, {"<!-- Body-line -->", false}},
        {14, {"<HR width=75% color={lineColor}>", true}},
        {15, {"<!-- Body-line2 -->", false}},
        {16, {"", false}, Kind::PictureSection},
        {17,
         {"<TABLE borderColor=#000000 cellSpacing=0 cellPadding=2 width=80% align=center bgColor=#ffffff "
          "border=0>",
          true}},
        {18, {"<TBODY><TR>", true}},
        {19, {"<TD bgColor={cellColor}>", true}},
        {20, {"<!-- Body-Cell -->", false}},
        {21, {"<B><FONT face=Arial color={cellNameColor} size=3>", true}},
        {22, {"For payment I do accept:", true}},
        {23, {"</FONT></B>", false}},
        {24, {"<!-- Body-Cell2 -->", false}},
        {25, {"</TD></TR><TR>", true}},
        {26, {"<TD bgColor={background}><BR>", false}},
        {27, {"<!-- Body-list -->", true}},
        {28, {"<FONT color=#000000>", true}},
        {29, {"<UL>", true}},
        {30, {"", false}, Kind::PaymentItems},
        {31, {"</FONT></LI></UL>", true}},
        {32, {"<!-- Body-list2 -->", true}},
        {33,
         {"<TABLE borderColor=#0000ff height=0% cellSpacing=0 cellPadding=20 width=0% align=left "
          "bgColor=#00ff00 border=0>",
          false}},
        {34, {"<TBODY><TR>", false}},
        {35, {"<TD bgColor={background}>", false}},
        {36, {"<!-- Body-body -->", true}},
        {37, {"<FONT color={listsColor} size=3 face=Arial>", true}},
        {38, {"", false}, Kind::PaymentTerms},
        {39, {"<BR>", false}},
        {40, {"</FONT>", false}},
        {41, {"<!-- Body-body2 -->", true}},
        {42, {"</TD></TR></TBODY></TABLE>", false}},
        {43, {"<TR>", true}},
        {44, {"<TD bgColor={cellColor}>", false}},
        {45, {"<!-- Body2-Cell -->", false}},
        {46, {"<B><FONT face=Arial color={cellNameColor} size=3>", true}},
        {47, {"For locations of shipping I do accpet:", true}},
        {48, {"</FONT></b>", true}},
        {49, {"<!-- Body2-Cell2 -->", false}},
        {50, {"</TD></TR><TR>", true}},
        {51, {"<TD bgColor={background}><BR>", false}},
        {52, {"<!-- Body2-list -->", true}},
        {53, {"<FONT color=#000000>", true}},
        {54, {"<UL>", true}},
        {55, {"", false}, Kind::ShipsToUS},
        {56, {"", false}, Kind::ShipsWorldwide},
        {57, {"", false}, Kind::ShipsToRegions},
        {58, {"</FONT></LI></UL>", true}},
        {59, {"<!-- Body2-list2 -->", true}},
        {60,
         {"<TABLE borderColor=#0000ff height=0% cellSpacing=0 cellPadding=20 width=0% align=left "
          "bgColor=#00ff00 border=0>",
          false}},
        {61, {"<TBODY><TR>", false}},
        {62, {"<TD bgColor={background}><BR>", false}},
        {63, {"<!-- Body2-body -->", false}},
        {64, {"<FONT color={listsColor} size=3 face=Arial>", true}},
        {65, {"", false}, Kind::LocationTerms},
        {66, {"<BR>", false}},
        {67, {"</FONT>", false}},
        {68, {"<!-- Body2-body2 -->", false}},
        {69, {"</TD></TR></TBODY></TABLE>", false}},
        {70, {"<TR>", true}},
        {71, {"<TD bgColor={cellColor}>", false}},
        {72, {"<!-- Body3-Cell -->", false}},
        {73, {"<B><FONT face=Arial color={cellNameColor} size=3>", true}},
        {74, {"Who pays for shipping?", true}},
        {75, {"</FONT></B>", false}},
        {76, {"<!-- Body3-Cell2 -->", false}},
        {77, {"</TD></TR><TR>", true}},
        {78, {"<TD bgColor={background}><BR>", false}},
        {79, {"<!-- Body3-list -->", true}},
        {80, {"<FONT color=#000000>", true}},
        {81, {"<UL>", true}},
        {82, {"", false}, Kind::SellerPays},
        {83, {"", false}, Kind::BuyerPays},
        {84, {"</FONT></LI></UL>", true}},
        {85, {"<!-- Body3-list2 -->", true}},
        {87,
         {"<TABLE borderColor=#0000ff height=0% cellSpacing=0 cellPadding=20 width=0% align=left "
          "bgColor=#00ff00 border=0>",
          false},
         Kind::Text,
         true},
        {88, {"<TBODY><TR>", false}, Kind::Text, true},
        {89, {"<TD bgColor={background}>", false}, Kind::Text, true},
        {90, {"<!-- Body3-body -->", false}, Kind::Text, true},
        {91, {"<FONT color={listsColor} size=3 face=Arial>", true}, Kind::Text, true},
        {92, {"", false}, Kind::PaysTerms, true},
        {93, {"<BR>", false}, Kind::Text, true},
        {94, {"</FONT>", false}, Kind::Text, true},
        {95, {"<!-- Body3-body2 -->", false}, Kind::Text, true},
        {96, {"</TD></TR></TBODY></TABLE>", false}, Kind::Text, true},
        {97, {"</TD></TR></TBODY></TABLE></BODY>", true}},
    };
    return rows;
}

// Bit n marks layout n, which matches the 1u << style test in overrideFor. Layout 0 needs no bit
// because listingPieces never looks up overrides for it.
constexpr unsigned S1 = 1u << 1, S2 = 1u << 2, S3 = 1u << 3;

// Where layouts 1 to 3 differ from style 0: a step of the listed layouts writes these pieces
// instead (none: the step is left out).
struct Override {
    int step;
    unsigned styles;
    // An empty vector makes the step write nothing for those layouts; for example, steps 13 to 15
    // drop the horizontal line in layouts 2 and 3.
    std::vector<Piece> pieces;
};

const std::vector<Override>& overrides() {
    // overrideFor returns the first entry whose step and layout bit both match. Where a step
    // differs per layout, as 12 and 17 do, each layout has its own entry and the bits of those
    // entries do not overlap.
    static const std::vector<Override> rows = {
        {12,
         S2,
         {{"<BR><BR></TD></TR>", true},
          {"<TR>", true},
          {"<TD align=middle width=0 bgColor={background} colSpan=2 height=0>", true}}},
        {12,
         S3,
         {{"<BR><BR></TD></TR><TR>", true},
          {"<TD bgColor={cellColor}>", false},
          {"<!-- Body4-Cell -->", false},
          {"<B><FONT face=Arial color={cellNameColor} size=3>", true},
          {"Description:", true},
          {"</FONT></B>", true},
          {"<!-- Body4-Cell2 -->", false},
          {"</TD></TR>", false},
          {"<TR>", false},
          {"<TD bgColor={background}>", false},
          {"<TABLE height=0% cellPadding=20 width=100% align=left border=0>", true},
          {"<TBODY>", false},
          {"<TR>", false},
          {"<TD bgColor={background}>", false}}},
        {13, S2 | S3, {}},
        {14, S2 | S3, {}},
        {15, S2 | S3, {}},
        {17,
         S1,
         {{"<TABLE borderColor={borderColor} cellSpacing={cellSpacing} cellPadding=2 width=80% align=center "
           "bgColor={tableBackground} border=1>",
           true}}},
        {17, S2, {{"</TD></TR><TR>", true}}},
        {17, S3, {{"</TD></TR></TBODY></TABLE></TD></TR>", false}, {"<TR>", false}}},
        {18, S2 | S3, {}},
        {19, S1 | S2 | S3, {{"<TD bgColor={cellColor}>", false}}},
        {35, S2, {{"<TD bgColor={background}><BR>", false}}},
        {42, S3, {{"</TD></TR></TBODY></TABLE>", true}}},
        {44, S2 | S3, {{"<TD bgColor={cellColor}><B>", false}}},
        {48, S2, {{"</FONT></B>", true}}},
        {50, S2 | S3, {{"</TD></TR>", true}, {"<TR>", true}}},
        {58, S2 | S3, {{"</LI></UL>", true}}},
        {62, S1 | S3, {{"<TD bgColor={background}>", false}}},
        {69, S2 | S3, {{"</TD></TR></TBODY></TABLE>", true}}},
        {71, S2 | S3, {{"<TD bgColor={cellColor}><B>", false}}},
        {77, S2 | S3, {{"</TD></TR>", true}, {"<TR>", true}}},
        {89, S2, {{"<TD bgColor={background}><BR>", false}}},
    };
    return rows;
}

// A linear scan for each template row. With style 2 the bit is 4, so step 12 takes the S2 entry
// and step 19 takes the S1 | S2 | S3 entry. nullptr means the step writes as in style 0.
const Override* overrideFor(int step, int style) {
    const unsigned bit = 1u << style;
    for (const Override& o : overrides())
        if (o.step == step && (o.styles & bit)) return &o;
    return nullptr;
}

// Appends pieces in order, filling {Field} places from the answers. A value goes in exactly as
// the seller left it and is never read for places itself.
class Writer {
  public:
    // The model is held by reference, so it has to outlive the Writer. The reserve only saves
    // regrowing the string while a page is written.
    Writer(const BuildModel& model, int layout) : model_(model), layout_(layout) { out_.reserve(16384); }

    // Only template text goes through expand; the seller's text goes through text() instead.
    void piece(const Piece& p) {
        expand(QLatin1String(p.text));
        if (p.crlf) out_ += QLatin1String(kCrLf);
    }
    // Appends t verbatim: braces in t stay as typed and are never filled.
    void text(const QString& t, bool crlf) {
        out_ += t;
        if (crlf) out_ += QLatin1String(kCrLf);
    }
    // Each item opens its own LI and FONT but closes only the FONT. The template's
    // "</FONT></LI></UL>" rows end the list after the last item.
    void listItem(const QString& item) {
        piece({"<LI><FONT face=Arial color={listsColor} size=3>", true});
        text(item, true);
        piece({"</FONT>", true});
    }
    // Moves the result out, so take is meant as the last call on a Writer.
    QString take() { return std::move(out_); }

  private:
    // Maps a place name to its value. The nine colour names map to page 2 colour slots 0 to 8. An
    // unknown name is written back with its braces, so {foo} stays {foo}.
    QString field(QStringView name) const {
        const Page1Model& p1 = model_.page1;
        const Page2Model& p2 = model_.page2;
        // The colour places in slot order.
        static const char* const colorPlaces[] = {"borderColor",      "background", "cellColor",
                                                  "tableBackground",  "lineColor",  "cellNameColor",
                                                  "descriptionColor", "titleColor", "listsColor"};
        // A linear compare of the name against each colour name; for example, "lineColor" is at
        // index 4 and returns p2.colors[4].
        for (int slot = 0; slot < 9; ++slot)
            if (name == QLatin1String(colorPlaces[slot])) return p2.colors[slot];
        if (name == u"cellSpacing") return p2.cellSpacing;
        if (name == u"borderWidth") return p2.borderWidth;
        if (name == u"title") return p1.title;
        if (name == u"description") return p1.description;
        // The layout number is written as decimal text, so layout 2 turns
        // "body-buildvorlet{layout}" into "body-buildvorlet2".
        if (name == u"layout") return QString::number(layout_);
        return u'{' + name.toString() + u'}';
    }
    // Copies the text before each {...}, then the place's value, and resumes after the closing
    // brace. For "<HR width=75% color={lineColor}>" it writes "<HR width=75% color=", then
    // colors[4], then ">". A "{" with no later "}" stops the scan, and the rest is copied
    // literally.
    void expand(QLatin1String templ) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype open = templ.indexOf(u'{', from);
            if (open < 0) break;
            const qsizetype close = templ.indexOf(u'}', open);
            if (close < 0) break;
            out_ += templ.mid(from, open - from);
            // The place name is the text strictly between the braces.
            out_ += field(QString(templ.mid(open + 1, close - open - 1)));
            from = close + 1;
        }
        out_ += templ.mid(from);
    }

    const BuildModel& model_;
    int layout_;
    QString out_;
};

// Zip-code shipping replaces every amount line and the tax line with one instruction. Otherwise
// the shipping cost always appears, insurance and additional item appear only when not untouched,
// and the tax line appears when taxLine is set.
void writeBuyerPays(Writer& w, const Page1Model& p1) {
    w.listItem("Buyer Pays All Shipping.");
    if (p1.shippingByZipCode) {
        w.listItem("Please use calculate shipping use your zip code.");
        return;
    }
    // The dollar and cent texts are joined as typed, so "5" and "50" give "$5.50", but "5" and "5"
    // give "$5.5".
    const auto amount = [](const Amount& a) { return "$" + a.dollars + "." + a.cents; };
    w.listItem("Shipping and Handling costs - " + amount(p1.shipping));
    if (!p1.insurance.untouched()) w.listItem("Shipping Insurance item costs - " + amount(p1.insurance));
    if (!p1.additionalItem.untouched())
        w.listItem("Additional item (per item) - " + amount(p1.additionalItem));
    if (p1.taxLine) w.listItem("Tax Rate: " + p1.taxRate + "% State: " + p1.taxState);
}

// Shared by the two side-by-side styles and ClassicR. {description} is a template place, so
// field() fills it, unlike text passed to text().
void writeDescriptionBlock(Writer& w) {
    w.piece({"<!-- Body-description -->", true});
    w.piece({"<FONT face=Arial color={descriptionColor} size=3>", true});
    w.piece({"{description}", true});
    w.piece({"</FONT>", true});
    w.piece({"<!-- Body-description2 -->", true});
}

// The one picture of the side-by-side styles, between its markers; nothing without a picture.
void writeSinglePicture(Writer& w, const Page1Model& p1) {
    // Only the first address is used, even when page 1 collected several.
    if (!p1.withPictures || p1.pictures.isEmpty()) return;
    w.piece({"<!-- Body-picture -->", false});
    // The address goes through quotedAddress before it reaches the tag.
    w.text("<ALIGN=MIDDLE><IMG src=" + quotedAddress(p1.pictures.first()) + " border=0>", false);
    w.piece({"<!-- Body-picture2 -->", false});
}

// Every picture, one a line, between the markers.
void writeAllPictures(Writer& w, const Page1Model& p1) {
    // Makes no withPictures check of its own; both callers test withPictures and a non-empty list
    // first.
    w.piece({"<!-- Body-picture -->", false});
    for (const QString& address : p1.pictures)
        w.text("<ALIGN=MIDDLE><img src=" + quotedAddress(address) + " border=0>", true);
    w.piece({"<!-- Body-picture2 -->", false});
}

// Each ticked style writes its own block in the fixed order LeftNeated, ClassicR, RightNeated,
// Classic. Ticking two styles therefore writes the description twice.
void writePictureSection(Writer& w, const BuildModel& model) {
    const Page1Model& p1 = model.page1;
    const auto& ticked = model.page2.PictureStyle;
    constexpr Piece sideTable = {
        "<TABLE borderColor=#000000 cellSpacing=0 cellPadding=5 align=center "
        "bgColor={background} border=0>",
        false};
    constexpr Piece sideTableEnd = {"</TD></TR></TBODY></TABLE><BR><BR>", true};
    // Picture in the left cell, description in the right cell.
    if (ticked[LeftNeated]) {
        w.piece(sideTable);
        w.piece({"<TBODY><TR><TD>", false});
        writeSinglePicture(w, p1);
        w.piece({"</TD><TD>", false});
        writeDescriptionBlock(w);
        w.piece(sideTableEnd);
    }
    // All pictures are centred above the description.
    if (ticked[ClassicR]) {
        w.piece({"<BR><BR><CENTER>", false});
        if (p1.withPictures && !p1.pictures.isEmpty()) writeAllPictures(w, p1);
        w.piece({"<BR><BR><BR><CENTER>", true});
        writeDescriptionBlock(w);
        w.piece({"<BR><BR><BR>", true});
    }
    // Mirror of LeftNeated: description on the left, picture on the right.
    if (ticked[RightNeated]) {
        w.piece(sideTable);
        w.piece({"<TBODY><TR><TD>", false});
        writeDescriptionBlock(w);
        w.piece({"</TD><TD>", false});
        writeSinglePicture(w, p1);
        w.piece(sideTableEnd);
    }
    // The description comes first, centred in its own paragraph, then all the pictures.
    if (ticked[Classic]) {
        w.piece({"<BR>", true});
        w.piece({"<!-- Body-description -->", true});
        w.piece({"<P align=center><FONT face=Arial color={descriptionColor} size=3>", true});
        w.piece({"{description}", true});
        w.piece({"</FONT></P>", true});
        w.piece({"<!-- Body-description2 -->", true});
        w.piece({"<BR>", true});
        // The three trailing breaks follow whenever withPictures is set, even when there are no
        // addresses.
        if (p1.withPictures) {
            if (!p1.pictures.isEmpty()) writeAllPictures(w, p1);
            w.piece({"<BR><BR><BR>", true});
        }
    }
}

// Writes one template row. A list kind whose condition fails writes nothing, leaving the
// surrounding <UL> and its closers empty.
void writeStep(Writer& w, const Row& row, const BuildModel& model, const TermsReader& terms) {
    const Page1Model& p1 = model.page1;
    switch (row.kind) {
        case Kind::Text:
            w.piece(row.piece);
            break;
        case Kind::PictureSection:
            writePictureSection(w, model);
            break;
        case Kind::PaymentItems:
            // One item per payment text in list order; an empty list writes no items.
            for (const QString& item : p1.payments) w.listItem(item);
            break;
        case Kind::ShipsToUS:
            if (p1.shipsTo == ShipsTo::UnitedStates) w.listItem("Will ship to the United States only.");
            break;
        case Kind::ShipsWorldwide:
            if (p1.shipsTo == ShipsTo::Worldwide) w.listItem("Will ship internationally (worldwide)");
            break;
        case Kind::ShipsToRegions:
            // A nested list: the heading item opens an inner <UL>, each region becomes one inner
            // item, and step 58 later closes the outer list.
            if (p1.shipsTo != ShipsTo::Regions) break;
            w.piece({"<LI><FONT face=Arial color={listsColor} size=3>", true});
            w.piece({"Will ship to the United States and the following regions<UL>", true});
            w.piece({"</FONT><BR>", true});
            for (const QString& region : p1.regions) w.listItem(region);
            w.piece({"</UL>", true});
            break;
        case Kind::SellerPays:
            if (p1.payer == ShippingPayer::Seller) w.listItem("Seller Pays Shipping");
            break;
        case Kind::BuyerPays:
            // Whether the buyer or the seller pays decides which of the two who-pays rows writes
            // anything.
            if (p1.payer == ShippingPayer::Buyer) writeBuyerPays(w, p1);
            break;
        case Kind::PaymentTerms:
            // Terms text goes in verbatim, with no places filled and no line end; an empty reader
            // result writes nothing.
            w.text(terms("\\weblst.ini"), false);
            break;
        case Kind::LocationTerms:
            w.text(terms("\\weblst2.ini"), false);
            break;
        case Kind::PaysTerms:
            w.text(terms("\\weblst3.ini"), false);
            break;
    }
}

}  // namespace

// Replaces & before ", so the & of a new &quot; is not escaped again. a"b&c becomes
// "a&quot;b&amp;c".
QString quotedAddress(const QString& address) {
    QString escaped = address;
    escaped.replace(u'&', QLatin1String("&amp;")).replace(u'"', QLatin1String("&quot;"));
    return u'"' + escaped + u'"';
}

// The style doubles as the layout number for {layout}.
QString listingPieces(const BuildModel& model, int style, const TermsReader& terms) {
    Writer w(model, style);
    for (const Row& row : baseTemplate()) {
        // The who-pays terms rows are dropped before overrides are looked up, so step 89's layout
        // 2 override also disappears when leaveOutPaysTerms is set.
        if (row.unlessIgnoringTerms && model.page1.leaveOutPaysTerms) continue;
        if (style != 0) {
            if (const Override* o = overrideFor(row.step, style)) {
                // The override replaces the whole step, including whatever that step's kind would
                // have generated.
                for (const Piece& p : o->pieces) w.piece(p);
                continue;
            }
        }
        writeStep(w, row, model, terms);
    }
    return w.take();
}

// Writes the section alone with layout 0. The section's pieces contain no {layout} place, so that
// value never shows.
QString pictureSection(const BuildModel& model) {
    Writer w(model, 0);
    writePictureSection(w, model);
    return w.take();
}

std::optional<QString> buildListingPage(const BuildModel& model, const TermsReader& terms) {
    const int layout = model.page2.layout;
    // A layout outside kFirstLayout..kLastLayout gives nullopt before anything is written.
    if (layout < kFirstLayout || layout > kLastLayout) return std::nullopt;
    return document::documentHtml(listingPieces(model, layout, terms), true);
}

}  // namespace builder
