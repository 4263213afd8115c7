// The text designer's fragment and the rewrite of a listing page's description sections.
#include <gtest/gtest.h>

#include <functional>

#include "designers/DescriptionSections.h"
#include "designers/TextMarkup.h"
#include "shared/FadeEngine.h"

using designers::ColourMode;
using designers::ComposeTextHtml;
using designers::ReplaceDescriptionSections;
using designers::TextDesign;

// Lets googletest print a QString that fails a comparison as quoted text. It sits at global scope,
// beside QString, so the lookup for PrintTo finds it.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The base design every case starts from: the defaults with the text "abc", which render as one
// black Arial size 3 Font.
TextDesign abc() {
    TextDesign d;
    d.text = "abc";
    return d;
}

QString repeated(const QString& s, int n) { return s.repeated(n); }

// Two-colour mode opens one Font per character with its colour in quotes, unlike the unquoted
// colour of one-colour mode.
const QString kRed = R"(<Font face=Arial size=3 color="#FF0000">)";
const QString kBlue = R"(<Font face=Arial size=3 color="#0000FF">)";

TEST(ComposeTextHtml, Fragments) {
    struct Case {
        const char* name;
        std::function<void(TextDesign&)> set;
        // Passed straight to ComposeTextHtml; when false, the border colour is written even with
        // its box switched off.
        bool honourBorderBox;
        QString expected;
    };
    const Case cases[] = {
        {"one colour", [](TextDesign&) {}, true, "<Font face=Arial size=3 color=#000000>abc</FONT>"},
        {"two colours, odd length",
         [](TextDesign& d) {
             // Characters go out in pairs, the first in twoColour1 and the second in twoColour2.
             // With three characters the second pair holds only "c", so a colour-2 opener follows
             // it with no character. The run ends with two closers per pair plus one: 2*2+1 = 5.
             d.mode = ColourMode::Two;
             d.twoColour1 = "#FF0000";
             d.twoColour2 = "#0000FF";
         },
         true, kRed + "a" + kBlue + "b" + kRed + "c" + kBlue + repeated("</FONT>", 5)},
        {"five colours",
         [](TextDesign& d) {
             // The test makes the fade markup with FadeFiveColors, and ComposeTextHtml only wraps
             // it. It adds a Font with face and size but no colour, and one closer.
             d.mode = ColourMode::Five;
             d.fadeMarkup = FadeFiveColors(0, 0, 0, 0, 0, d.text, false);
         },
         true,
         R"(<Font face=Arial size=3><Font Color="#000000">a</Font><Font Color="#000000">b</Font>)"
         R"(<Font Color="#000000">c</Font></FONT>)"},
        {"styles, highlight, link and table",
         [](TextDesign& d) {
             // The nesting from the outside in is table and cell, link, style tags, highlight
             // FONT, then the face Font. The style closers follow the highlight's closer, in
             // opening order.
             d.bold = d.underline = true;
             d.highlight = true;
             d.highlightColour = "#FFFF00";
             d.linkOpen = "<a href=info.htm>";
             d.linkClose = "</a>";
             d.table = true;
         },
         true,
         "<TABLE borderColor=#000000 height=0% cellSpacing=0 cellPadding=0 width=0% Align=left "
         "bgcolor=#000000 "
         "border=0><TBODY><TR><TD bgColor=#000000><a href=info.htm><B><U><FONT style=\"background-color: "
         "#FFFF00\"><Font face=Arial size=3 color=#000000>abc</FONT></FONT></B></U></a>"
         "</TD></TR></TBODY></TABLE>"},
        {"border colour box off",
         [](TextDesign& d) {
             // With the honoured box off, the borderColor attribute is dropped. The rest of the
             // table keeps its defaults: 0% sizes, zero spacing and padding, and black colours.
             d.table = true;
             d.borderColourOn = false;
         },
         true,
         "<TABLE height=0% cellSpacing=0 cellPadding=0 width=0% Align=left bgcolor=#000000 border=0>"
         "<TBODY><TR><TD bgColor=#000000><Font face=Arial size=3 color=#000000>abc</FONT>"
         "</TD></TR></TBODY></TABLE>"},
        {"border colour box off, not honoured",
         [](TextDesign& d) {
             d.table = true;
             d.borderColourOn = false;
             d.borderColour = "#112233";
         },
         false,
         "<TABLE borderColor=#112233 height=0% cellSpacing=0 cellPadding=0 width=0% Align=left "
         "bgcolor=#000000 border=0><TBODY><TR><TD bgColor=#000000><Font face=Arial size=3 "
         "color=#000000>abc</FONT></TD></TR></TBODY></TABLE>"},
        {"table sizes, colours and alignments as typed",
         [](TextDesign& d) {
             // Each value is written as typed with no check, so border=abc goes through. Right
             // table alignment is written "Align=right", but left cell alignment is written
             // "align=Left".
             d.table = true;
             d.border = "abc";
             d.cellSpacing = "2";
             d.cellPadding = "3";
             d.width = "250%";
             d.height = "40";
             d.tableAlign = shared::Align::Right;
             d.cellAlign = shared::Align::Left;
             d.borderColour = "#0A0B0C";
             d.tableColour = "#FFFFFF";
             d.cellColour = "#00FF00";
         },
         true,
         "<TABLE borderColor=#0A0B0C height=40 cellSpacing=2 cellPadding=3 width=250% Align=right "
         "bgcolor=#FFFFFF border=abc><TBODY><TR><TD align=Left bgColor=#00FF00><Font face=Arial size=3 "
         "color=#000000>abc</FONT></TD></TR></TBODY></TABLE>"},
        {"cell centre, table centre, no table alignment",
         [](TextDesign& d) {
             // None drops the table's Align attribute altogether, and a centred cell is written
             // "align=center". In the default design the TD has no align.
             d.table = true;
             d.tableAlign = shared::Align::None;
             d.cellAlign = shared::Align::Center;
         },
         true,
         "<TABLE borderColor=#000000 height=0% cellSpacing=0 cellPadding=0 width=0% bgcolor=#000000 "
         "border=0><TBODY><TR><TD align=center bgColor=#000000><Font face=Arial size=3 "
         "color=#000000>abc</FONT></TD></TR></TBODY></TABLE>"},
        {"alignment without the table", [](TextDesign& d) { d.cellAlign = shared::Align::Center; }, true,
         "<Font face=Arial size=3 color=#000000>abc</FONT>"},
        {"a font name with a blank, two colours",
         [](TextDesign& d) {
             // A face with a blank is quoted in every Font opener. One character still makes a
             // whole pair: two openers and three closers.
             d.text = "a";
             d.mode = ColourMode::Two;
             d.fontFace = "DejaVu Sans";
         },
         true,
         R"(<Font face="DejaVu Sans" size=3 color="#000000">a<Font face="DejaVu Sans" size=3 color="#000000">)"
         "</FONT></FONT></FONT>"},
        {"a font name with a blank, five colours",
         [](TextDesign& d) {
             // Five-colour mode quotes the face too, and the fade markup, here just "m", goes in
             // unchanged.
             d.mode = ColourMode::Five;
             d.fontFace = "Times New Roman";
             d.fadeMarkup = "m";
         },
         true, "<Font face=\"Times New Roman\" size=3>m</FONT>"},
        {"two colours with bold",
         [](TextDesign& d) {
             // Bold opens before the first colour Font and closes right after the last character,
             // before the run of FONT closers.
             d.text = "ab";
             d.mode = ColourMode::Two;
             d.twoColour1 = "#FF0000";
             d.twoColour2 = "#0000FF";
             d.bold = true;
         },
         true, "<B>" + kRed + "a" + kBlue + "b</B>" + repeated("</FONT>", 3)},
        {"two colours with the highlight: one closer for both",
         [](TextDesign& d) {
             // The highlight's FONT opens once around all the characters. The closer count stays
             // at three, the same as for two characters without it.
             d.text = "ab";
             d.mode = ColourMode::Two;
             d.twoColour1 = "#FF0000";
             d.twoColour2 = "#0000FF";
             d.highlight = true;
             d.highlightColour = "#FFFF00";
         },
         true,
         "<FONT style=\"background-color: #FFFF00\">" + kRed + "a" + kBlue + "b" + repeated("</FONT>", 3)},
        {"two colours, line end and markup characters",
         [](TextDesign& d) {
             // Line-end characters count as characters and take their own colours. Markup
             // characters go in unescaped.
             d.text = "<\r\n&";
             d.mode = ColourMode::Two;
             d.twoColour1 = "#FF0000";
             d.twoColour2 = "#0000FF";
         },
         true, kRed + "<" + kBlue + "\r" + kRed + "\n" + kBlue + "&" + repeated("</FONT>", 5)},
        {"two colours keep a surrogate pair whole",
         [](TextDesign& d) {
             // The character given as four UTF-8 bytes is two UTF-16 units but counts as one
             // character. It takes colour 1 whole, and "b" takes colour 2.
             d.text = QString::fromUtf8(
                 "\xF0\x9F\x98\x80"
                 "b");
             d.mode = ColourMode::Two;
             d.twoColour1 = "#FF0000";
             d.twoColour2 = "#0000FF";
         },
         true, kRed + QString::fromUtf8("\xF0\x9F\x98\x80") + kBlue + "b" + repeated("</FONT>", 3)},
        {"all four styles close in opening order",
         [](TextDesign& d) { d.bold = d.italic = d.underline = d.strikeout = true; }, true,
         "<B><I><U><S><Font face=Arial size=3 color=#000000>abc</FONT></B></I></U></S>"},
        {"size outside the list, one colour", [](TextDesign& d) { d.sizeText = "11"; }, true,
         "<Font face=Arial size= color=#000000>abc</FONT>"},
        {"size outside the list, five colours",
         [](TextDesign& d) {
             // A size text the size table does not know, such as "11", leaves "size=" empty in
             // both modes.
             d.sizeText = "11";
             d.mode = ColourMode::Five;
             d.fadeMarkup = "F";
         },
         true, "<Font face=Arial size=>F</FONT>"},
        {"size 24 and a font with blanks",
         [](TextDesign& d) {
             // "24" maps to HTML size 6, and the blank-holding face is quoted.
             d.sizeText = "24";
             d.fontFace = "Times New Roman";
         },
         true, "<Font face=\"Times New Roman\" size=6 color=#000000>abc</FONT>"},
        {"size text compared exactly", [](TextDesign& d) { d.sizeText = "normal"; }, true,
         "<Font face=Arial size= color=#000000>abc</FONT>"},
        {"empty text, one colour", [](TextDesign& d) { d.text.clear(); }, true,
         "<Font face=Arial size=3 color=#000000></FONT>"},
        {"empty text, two colours",
         [](TextDesign& d) {
             // With empty text, two-colour mode writes only the style tags and one closer, while
             // one-colour mode still writes its Font pair.
             d.text.clear();
             d.mode = ColourMode::Two;
             d.bold = true;
         },
         true, "<B></B></FONT>"},
        {"e-mail link",
         [](TextDesign& d) {
             // The link pair wraps the whole fragment, outside the Font.
             d.linkOpen = "<a href=mailto:me@example.com>";
             d.linkClose = "</a>";
         },
         true, "<a href=mailto:me@example.com><Font face=Arial size=3 color=#000000>abc</FONT></a>"},
        {"no mode", [](TextDesign& d) { d.mode = ColourMode::None; }, true, ""},
    };
    // Each case starts from a fresh abc() design, so no setting carries over from an earlier case.
    // With ColourMode::None the fragment is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDesign d = abc();
        c.set(d);
        EXPECT_EQ(ComposeTextHtml(d, c.honourBorderBox), c.expected);
    }
}

TEST(ReplaceDescriptionSections, Pages) {
    // The two markers that bound a description section.
    const QString start = "<!-- Body-description -->";
    const QString end = "<!-- Body-description2 -->";
    const QString fragment = "<B>new</B>";
    // A rewritten section becomes its start marker, then the fragment and CRLF in place of the old
    // content. The end marker stays after it.
    const QString put = start + fragment + "\r\n";
    struct Case {
        const char* name;
        QString text;
        QString fragment;
        QString expected;
        int replaced;
    };
    // Markers match in any letter case, but a matched start marker is written back in the form
    // above while the end marker keeps its case. A start marker with no end after it is left
    // alone. Searching resumes after the inserted fragment, so a start marker inside the fragment
    // is not rewritten again and two sections count as 2. An end marker before the only start
    // marker matches nothing.
    const Case cases[] = {
        {"one section", "<P>" + start + "old\r\n" + end + "</P>", fragment, "<P>" + put + end + "</P>", 1},
        {"three sections", start + "a" + end + "|" + start + "b" + end + "|" + start + end, fragment,
         put + end + "|" + put + end + "|" + put + end, 3},
        {"no section", "<P>plain</P>", fragment, "<P>plain</P>", 0},
        {"markers in any letter case", "<!-- BODY-DESCRIPTION -->old<!-- body-Description2 -->", fragment,
         put + "<!-- body-Description2 -->", 1},
        {"a start marker without an end after it stays as it is", start + "a" + end + "|" + start + "b",
         fragment, put + end + "|" + start + "b", 1},
        {"a fragment holding the start marker is not searched again", start + "a" + end + start + "b" + end,
         start + "x", start + start + "x\r\n" + end + start + start + "x\r\n" + end, 2},
        {"an end marker before the start marker does not count", end + start + "a", fragment,
         end + start + "a", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result holds the rewritten text and the number of sections replaced.
        const auto rewrite = ReplaceDescriptionSections(c.text, c.fragment);
        EXPECT_EQ(rewrite.text, c.expected);
        EXPECT_EQ(rewrite.replaced, c.replaced);
    }
}

}  // namespace
