// The Quick Tags menu: what each entry asks, what it puts into the source and where the caret ends.
#include <functional>
#include <optional>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::Forms;

namespace {

// No members of its own; web() and ui come from GavelryTest.
class QuickTagsTest : public testing_support::GavelryTest {
  protected:
};

// Three marquee entries share this prompt; only their titles differ.
const QString kScrollPrompt = "Please Enter your desired scrolling text:";

// The script exactly as a seller's page receives it.
const QString kMessageScript =
    "<SCRIPT language=JavaScript>\r\n"
    "<!-- \r\n"
    "var message=\"Say \"hi\" & go\";\r\n"
    "function click(e) {\r\n"
    "if (document.all) {\r\n"
    "if (event.button == 2) {\r\n"
    "alert(message);\r\n"
    "return false;\r\n"
    "}\r\n"
    "}\r\n"
    "if (document.layers) {\r\n"
    "if (e.which == 3) {\r\n"
    "alert(message);\r\n"
    "return false;\r\n"
    "}\r\n"
    "}\r\n"
    "}\r\n"
    "if (document.layers) {\r\n"
    "document.captureEvents(Event.MOUSEDOWN);\r\n"
    "}\r\n"
    "document.onmousedown=click;\r\n"
    "// -->\r\n"
    "</SCRIPT>\r\n";

struct QuickTagCase {
    const char* name;
    // A function rather than a pointer, because the window from web() is only reached inside the
    // test.
    std::function<QAction*(FrmWeb&)> entry;
    // The question the entry asks and the answer typed (an empty answer is Cancel); none for
    // the entries that insert at once.
    std::optional<QString> answer;
    // Compared only when answer is set; the rows that insert at once leave them empty.
    QString prompt, title, defaultText;
    QString inserted;  // empty: nothing goes in
};

const QuickTagCase kCases[] = {
    {"br1", [](FrmWeb& w) { return w.munbr[0]; }, {}, {}, {}, {}, "<BR>"},
    {"br2", [](FrmWeb& w) { return w.munbr[1]; }, {}, {}, {}, {}, "<BR><BR>"},
    {"br3", [](FrmWeb& w) { return w.munbr[2]; }, {}, {}, {}, {}, "<BR><BR><BR>"},
    {"br4", [](FrmWeb& w) { return w.munbr[3]; }, {}, {}, {}, {}, "<BR><BR><BR><BR>"},
    {"br5", [](FrmWeb& w) { return w.munbr[4]; }, {}, {}, {}, {}, "<BR><BR><BR><BR><BR>"},
    {"paragraph pair", [](FrmWeb& w) { return w.mup; }, {}, {}, {}, {}, "<P></P>"},
    {"rule", [](FrmWeb& w) { return w.muhr; }, {}, {}, {}, {}, "<HR>"},
    {"align left opens only", [](FrmWeb& w) { return w.muleft; }, {}, {}, {}, {}, "<P Align=left>"},
    {"align center", [](FrmWeb& w) { return w.mucenter; }, {}, {}, {}, {}, "<P Align=center>"},
    {"align right", [](FrmWeb& w) { return w.muright; }, {}, {}, {}, {}, "<P Align=right>"},
    {"close paragraph", [](FrmWeb& w) { return w.munnonp; }, {}, {}, {}, {}, "</P>"},
    {"center", [](FrmWeb& w) { return w.muncenters; }, {}, {}, {}, {}, "<Center></Center>"},
    {"nbsp1", [](FrmWeb& w) { return w.munnb[0]; }, {}, {}, {}, {}, "&nbsp;"},
    {"nbsp2", [](FrmWeb& w) { return w.munnb[1]; }, {}, {}, {}, {}, "&nbsp;&nbsp;"},
    {"nbsp3", [](FrmWeb& w) { return w.munnb[2]; }, {}, {}, {}, {}, "&nbsp;&nbsp;&nbsp;"},
    {"nbsp4", [](FrmWeb& w) { return w.munnb[3]; }, {}, {}, {}, {}, "&nbsp;&nbsp;&nbsp;&nbsp;"},
    {"nbsp5", [](FrmWeb& w) { return w.munnb[4]; }, {}, {}, {}, {}, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"},

    {"link as typed", [](FrmWeb& w) { return w.munAIL; }, QString("https://shop.test/a?b=1&c=\"2\""),
     "Type the full URL you wish to link to including the http://", "Internet Address.", "",
     "<A href=\"https://shop.test/a?b=1&c=\"2\"\">Click here</A>"},
    {"link kept blanks", [](FrmWeb& w) { return w.munAIL; }, QString(" x "),
     "Type the full URL you wish to link to including the http://", "Internet Address.", "",
     "<A href=\" x \">Click here</A>"},
    {"link cancelled", [](FrmWeb& w) { return w.munAIL; }, QString(""),
     "Type the full URL you wish to link to including the http://", "Internet Address.", "", ""},
    {"e-mail", [](FrmWeb& w) { return w.munemailink; }, QString("me@shop.test"), "Enter your email address.",
     "E-Mail", "", "<A href=\"Mailto:me@shop.test\">E-Mail Me</A>"},
    {"e-mail cancelled", [](FrmWeb& w) { return w.munemailink; }, QString(""), "Enter your email address.",
     "E-Mail", "", ""},
    {"background", [](FrmWeb& w) { return w.mubackim; }, QString("http://pics.test/bg.jpg"),
     "Enter the Internet Address.", "Edit Hyperlink", "http://",
     "<body background=\"http://pics.test/bg.jpg\" bgproperties=\"fixed\">"},
    {"background default refused", [](FrmWeb& w) { return w.mubackim; }, QString("http://"),
     "Enter the Internet Address.", "Edit Hyperlink", "http://", ""},
    {"background default in capitals", [](FrmWeb& w) { return w.mubackim; }, QString("HTTP://"),
     "Enter the Internet Address.", "Edit Hyperlink", "http://",
     "<body background=\"HTTP://\" bgproperties=\"fixed\">"},
    {"background cancelled", [](FrmWeb& w) { return w.mubackim; }, QString(""), "Enter the Internet Address.",
     "Edit Hyperlink", "http://", ""},
    {"marquee left", [](FrmWeb& w) { return w.munMarleft; }, QString("Sale!"), kScrollPrompt,
     "Scrolling text on left", "", "<MARQUEE behavior=scroll direction=left>Sale!</marquee>"},
    {"marquee left cancelled", [](FrmWeb& w) { return w.munMarleft; }, QString(""), kScrollPrompt,
     "Scrolling text on left", "", "<MARQUEE behavior=scroll direction=left></marquee>"},
    {"marquee right", [](FrmWeb& w) { return w.munMarright; }, QString("<b>Go</b>"), kScrollPrompt,
     "Scrolling text on right", "", "<MARQUEE behavior=scroll direction=right><b>Go</b></marquee>"},
    {"marquee both ways", [](FrmWeb& w) { return w.munMarLR; }, QString("Hi"), kScrollPrompt,
     "Scrolling text on left and right", "", "<MARQUEE BEHAVIOR = alternate loop=infinite>Hi</marquee>"},
    {"message script", [](FrmWeb& w) { return w.munmsg; }, QString("Say \"hi\" & go"),
     "What do you like to say on message ?", "Message PopUp", "", kMessageScript},
    {"message cancelled", [](FrmWeb& w) { return w.munmsg; }, QString(""),
     "What do you like to say on message ?", "Message PopUp", "", ""},
};

TEST_F(QuickTagsTest, EachEntryInsertsItsSnippetAtTheCaret) {
    const QString before = "<BODY>\r\n", after = "\r\n</BODY>";
    for (const QuickTagCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FrmWeb& w = web();
        // The caret goes between the two halves; "<BODY>\r\n" is 8 characters, so for "<HR>" the
        // caret is expected at 8 + 4 = 12 afterwards.
        w.RichTextBox1->setText(before + after);
        w.RichTextBox1->setSelStart(before.size());
        // Changed is cleared so the last check sees only this entry's effect.
        w.Changed = false;
        // Recorded dialogs from the previous row are dropped, so shown() must hold exactly this
        // entry's question or nothing.
        ui.reset();
        // The answer is queued before the trigger; an empty string answers as Cancel.
        if (c.answer) ui.expectInput(*c.answer);

        c.entry(w)->trigger();

        if (c.answer) {
            // Exactly one input box must be asked; a second question or a message box would fail
            // here.
            ASSERT_EQ(ui.shown().size(), 1u);
            EXPECT_EQ(ui.last().kind, "input");
            EXPECT_EQ(ui.last().prompt, c.prompt);
            EXPECT_EQ(ui.last().title, c.title);
            EXPECT_EQ(ui.last().defaultText, c.defaultText);
        } else {
            EXPECT_TRUE(ui.shown().empty());
        }
        EXPECT_EQ(w.RichTextBox1->Text(), before + c.inserted + after);
        // The caret ends right after the snippet with nothing selected; when nothing goes in, it
        // stays at 8.
        EXPECT_EQ(w.RichTextBox1->SelStart(), before.size() + c.inserted.size());
        EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
        // Changed follows whether text went in, so the cancelled marquee, which still inserts,
        // counts as a change.
        EXPECT_EQ(w.Changed, !c.inserted.isEmpty());
    }
}

TEST_F(QuickTagsTest, ASnippetReplacesTheSelection) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("one OLD two");
    // Selects "OLD" (offset 4, length 3), which the rule replaces.
    w.RichTextBox1->select(4, 3);
    w.muhr->trigger();
    EXPECT_EQ(w.RichTextBox1->Text(), "one <HR> two");

    // Now selects the four characters of "<HR>" that the previous step put in.
    w.RichTextBox1->select(4, 4);
    ui.expectInput("http://x.test/");
    w.munAIL->trigger();
    const QString link = "<A href=\"http://x.test/\">Click here</A>";
    EXPECT_EQ(w.RichTextBox1->Text(), "one " + link + " two");
    // The caret lands just past the link: 4 plus its length.
    EXPECT_EQ(w.RichTextBox1->SelStart(), 4 + link.size());

    // A cancelled question leaves the selection alone.
    w.RichTextBox1->select(0, 3);
    // An empty answer cancels the e-mail question.
    ui.expectInput("");
    w.munemailink->trigger();
    // The selection of "one" survives the cancelled question unchanged.
    EXPECT_EQ(w.RichTextBox1->SelText(), "one");
}

}  // namespace
