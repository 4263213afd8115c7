// Colouring and uncolouring the source through the main window, and the editor's own look.
#include <QFile>
#include <QTimer>

#include "editor/FrmWeb.h"
#include "editor/Wait.h"
#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"
#include "support/FileSizeLimit.h"
#include "support/Fixture.h"

using editor::FrmWeb;
using platform::Forms;
namespace mb = platform::mb;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kTag(0, 0, 160), kValue(160, 0, 0), kComment(0, 128, 0), kPlain(90, 90, 90),
    kBack(255, 255, 200);
const QColor kScript(255, 140, 10);

// Packs a colour the way [Color] and [Font] store it, red + 256*green + 65536*blue: kTag (0,0,160)
// gives 160*65536 = 10485760, and teal (0,128,128) gives 128*256 + 128*65536 = 8421376.
int value(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

// A generated-like page: tags, a quoted value, a comment holding a tag, a lower-case script, text.
const QString kPage =
    "<HTML><BODY>\r\n<!-- body-buildvorlet0 -->\r\n<A href=\"x.htm\">Go</A>\r\n"
    "<!-- <B class=\"c\"> -->\r\n<script>var a=\"<b>\";</script>\r\nEnd</BODY></HTML>";

class FrmWebColourTest : public testing_support::GavelryTest {
  protected:
    QString ini() const { return programFile("web.ini"); }
    // Keys one to four hold the tag, value, comment and plain colours, and Back holds the source
    // box background.
    void storeColours() {
        WriteINI("Color", "one", QString::number(value(kTag)), ini());
        WriteINI("Color", "two", QString::number(value(kValue)), ini());
        WriteINI("Color", "three", QString::number(value(kComment)), ini());
        WriteINI("Color", "four", QString::number(value(kPlain)), ini());
        WriteINI("Color", "Back", QString::number(value(kBack)), ini());
    }
    // Reads the colour at the first occurrence of what, moved by offset, so each search string
    // must first appear where the check means it.
    static QColor at(FrmWeb& w, const QString& what, int offset = 0) {
        const int p = static_cast<int>(w.RichTextBox1->Text().indexOf(what));
        EXPECT_GE(p, 0) << what.toStdString();
        return w.RichTextBox1->textColorAt(p + offset);
    }
};

TEST_F(FrmWebColourTest, HighlightColoursEachKindAndLeavesTheTextAlone) {
    storeColours();
    FrmWeb& w = web();
    w.RichTextBox1->setText(kPage);
    // A selection of 7 characters from 20; after the pass the caret returns to 20 with nothing
    // selected.
    w.RichTextBox1->select(20, 7);
    w.munhighlight->trigger();

    EXPECT_EQ(w.RichTextBox1->Text(), kPage);
    EXPECT_EQ(at(w, "<A href"), kTag);
    EXPECT_EQ(at(w, "=\"x.htm"), kTag);   // the "=" stays with the tag
    EXPECT_EQ(at(w, "\"x.htm"), kValue);  // the value, both quotes
    // Offset 0 of "\">Go" is the closing quote of the value.
    EXPECT_EQ(at(w, "\">Go", 0), kValue);
    EXPECT_EQ(at(w, ">Go"), kTag);
    EXPECT_EQ(at(w, "Go<"), kPlain);
    // Offset 3 is the ">" that closes "</A>".
    EXPECT_EQ(at(w, "</A>", 3), kTag);
    EXPECT_EQ(at(w, "<!-- <B"), kComment);  // tags and values in a comment
    EXPECT_EQ(at(w, "class=\"c\""), kComment);
    EXPECT_EQ(at(w, "<!-- body"), kComment);
    EXPECT_EQ(at(w, "<script>"), kScript);  // lower case, through "</script>"
    // Offset 8 is the final ">" of "</script>", so the script colour covers the closing tag too.
    EXPECT_EQ(at(w, "</script>", 8), kScript);
    EXPECT_EQ(at(w, "End"), kPlain);
    // The line break before a tag is plain text, not part of the tag.
    EXPECT_EQ(at(w, "\r\n<A"), kPlain);

    EXPECT_EQ(w.RichTextBox1->backColor(), kBack);
    EXPECT_NE(w.Picture1->backColor(), kBack);  // the cover keeps its colour
    // Check1 is the flag that the source is coloured; Picture1 is hidden after the pass.
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_FALSE(w.Picture1->isVisible());
    ASSERT_NE(Forms::find<editor::Wait>(), nullptr);  // shown once, then hidden, still loaded
    EXPECT_FALSE(Forms::find<editor::Wait>()->isVisible());
    EXPECT_EQ(Forms::find<editor::Wait>()->caption(), "loading...");
    EXPECT_EQ(Forms::find<editor::Wait>()->Label1->text(), "Please wait. . .");
    // The caret at the former selection start, nothing selected.
    EXPECT_EQ(w.RichTextBox1->SelStart(), 20);
    EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
}

TEST_F(FrmWebColourTest, ColoursReachTheWholeOfALongPage) {
    storeColours();
    FrmWeb& w = web();
    // 3 + 120000 + 4 = 120007 characters; the last is the plain "z" and size()-2 is the ">" of
    // "<I>".
    const QString page = "<B>" + QString(120000, u'a') + "<I>z";
    w.RichTextBox1->setText(page);
    w.Toolbar1_ButtonClick(FrmWeb::ButtonHighlight);
    EXPECT_EQ(w.RichTextBox1->textColorAt(100000), kPlain);
    EXPECT_EQ(w.RichTextBox1->textColorAt(page.size() - 1), kPlain);
    EXPECT_EQ(w.RichTextBox1->textColorAt(page.size() - 2), kTag);
    // Uncolouring turns every checked position back to black and clears the flag without touching
    // the text.
    w.Toolbar1_ButtonClick(FrmWeb::ButtonUnhighlight);
    EXPECT_EQ(w.RichTextBox1->Text(), page);
    for (int p : {0, 1, 100000, static_cast<int>(page.size()) - 2, static_cast<int>(page.size()) - 1})
        EXPECT_EQ(w.RichTextBox1->textColorAt(p), kBlack) << p;
    EXPECT_FALSE(w.Check1->isChecked());
}

TEST_F(FrmWebColourTest, NothingHappensOnAnEmptySourceOrAnotherTab) {
    storeColours();
    FrmWeb& w = web();
    // With an empty source neither command sets the flag or loads the Wait form.
    w.munhighlight_Click();
    w.munUNHighlight_Click();
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(Forms::find<editor::Wait>(), nullptr);

    w.RichTextBox1->setText(kPage);
    w.munhighlight_Click();
    ASSERT_TRUE(w.Check1->isChecked());
    w.SSTab1->setTab(FrmWeb::TabInternet);
    // Uncolouring from the Internet tab does nothing: the colours and the flag stay.
    w.munUNHighlight_Click();
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(at(w, "<A href"), kTag);
    EXPECT_EQ(w.RichTextBox1->backColor(), kBack);
}

TEST_F(FrmWebColourTest, MissingOrBadColoursLeaveTheirColoursAsTheyWere) {
    FrmWeb& w = web();
    w.RichTextBox1->setText(kPage);
    const QColor before = w.RichTextBox1->backColor();
    // No [Color] at all: no colour changes, yet the pass runs and the flag is set.
    w.munhighlight_Click();
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(at(w, "<A href"), kBlack);
    EXPECT_EQ(at(w, "\"x.htm"), kBlack);
    EXPECT_EQ(at(w, "<script>"), kScript);  // fixed, needs no setting
    EXPECT_EQ(w.RichTextBox1->backColor(), before);

    storeColours();
    // "blue" is no number, so the tag colour is unusable while the others stay valid.
    WriteINI("Color", "one", "blue", ini());
    // The background stays as before although Back holds kBack, so this empty "back" key takes the
    // place of "Back".
    WriteINI("Color", "back", "", ini());
    w.munhighlight_Click();
    EXPECT_EQ(at(w, "<A href"), kPlain);  // tags keep the plain colour painted under them
    EXPECT_EQ(at(w, "\"x.htm"), kValue);
    EXPECT_EQ(w.RichTextBox1->backColor(), before);
}

// [Font] holds name, size, bold, italic and BG; uncolouring applies all five to the source box and
// BG to the cover as well.
TEST_F(FrmWebColourTest, UnhighlightRestoresTheEditorLookFromFont) {
    storeColours();
    WriteINI("Font", "name", "DejaVu Serif", ini());
    WriteINI("Font", "size", "12", ini());
    WriteINI("Font", "bold", "True", ini());
    WriteINI("Font", "italic", "False", ini());
    WriteINI("Font", "BG", "8421376", ini());  // teal
    FrmWeb& w = web();
    w.RichTextBox1->setText(kPage);
    w.munhighlight_Click();
    // A different font is set here so the test shows that uncolouring resets it from [Font].
    w.RichTextBox1->setFont(QFont("DejaVu Sans Mono", 20));
    w.munUNHighlight->trigger();

    EXPECT_EQ(w.RichTextBox1->Text(), kPage);
    EXPECT_EQ(at(w, "<A href"), kBlack);
    EXPECT_EQ(at(w, "<script>"), kBlack);
    EXPECT_EQ(at(w, "End"), kBlack);
    const QFont font = w.RichTextBox1->font();
    EXPECT_EQ(font.family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(w.RichTextBox1->backColor(), QColor(0, 128, 128));
    EXPECT_EQ(w.Picture1->backColor(), QColor(0, 128, 128));
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.Picture1->isVisible());
    EXPECT_FALSE(Forms::find<editor::Wait>()->isVisible());
}

// A [Font] key that is missing or unusable gives back the source box's design value, so a coloured
// background or an odd font never stays behind.
TEST_F(FrmWebColourTest, UnhighlightFallsBackToTheDesignLook) {
    struct Case {
        QStringList font;  // name, size, bold, italic, BG; "-" for missing
        QString family;
        double size;
        bool bold, italic;
        bool designBack;
    };
    // The source box's design family, or the fallback where that font is not installed.
    const QString design = platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans");
    // Row two has only unusable values; in row three 99999999999 is beyond int, so the background
    // falls back to the design value; in row four BG 255 packs to red (255,0,0).
    const Case cases[] = {
        {{"-", "-", "-", "-", "-"}, design, 9.75, false, false, true},
        {{"-", "big", "maybe", "1", "black"}, design, 9.75, false, false, true},
        {{"DejaVu Serif", "-", "True", "-", "99999999999"}, "DejaVu Serif", 9.75, true, false, true},
        {{"-", "14.25", "-", "True", "255"}, design, 14.25, false, true, false},
    };
    const char* keys[] = {"name", "size", "bold", "italic", "BG"};
    // Back 0 is black, so each pass visibly changes the background before uncolouring runs.
    WriteINI("Color", "back", "0", ini());  // colours on black
    FrmWeb& w = web();
    const QColor designBack = w.RichTextBox1->backColor();
    const QColor designCover = w.Picture1->backColor();
    w.RichTextBox1->setText(kPage);
    for (const Case& c : cases) {
        w.munhighlight_Click();
        ASSERT_EQ(w.RichTextBox1->backColor(), kBlack);
        QFont odd("DejaVu Sans Mono", 20);
        odd.setBold(true);
        odd.setItalic(true);
        w.RichTextBox1->setFont(odd);
        // Removing the file leaves only this row's [Font] keys; back=0 is written again so the
        // next row's pass colours on black once more.
        QFile::remove(ini());
        WriteINI("Color", "back", "0", ini());
        for (int i = 0; i < 5; ++i)
            if (c.font[i] != "-") WriteINI("Font", keys[i], c.font[i], ini());

        w.munUNHighlight_Click();
        const std::string label = c.font.join(",").toStdString();
        const QFont font = w.RichTextBox1->font();
        EXPECT_EQ(font.family(), c.family) << label;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.size) << label;
        EXPECT_EQ(font.bold(), c.bold) << label;
        EXPECT_EQ(font.italic(), c.italic) << label;
        // designBack chooses between the colours read at the start and the red from BG 255.
        EXPECT_EQ(w.RichTextBox1->backColor(), c.designBack ? designBack : QColor(255, 0, 0)) << label;
        EXPECT_EQ(w.Picture1->backColor(), c.designBack ? designCover : QColor(255, 0, 0)) << label;
    }
}

TEST_F(FrmWebColourTest, EditorFontIsRefusedWhileColoured) {
    FrmWeb& w = web();
    w.RichTextBox1->setText(kPage);
    w.munhighlight_Click();
    for (int tab : {FrmWeb::TabEditor, FrmWeb::TabInternet}) {
        w.SSTab1->setTab(tab);
        ui.expectMsgBox(mb::OK);
        // The refusal comes on the Internet tab as well, and nothing is written to the ini file.
        w.munsetfont->trigger();
        EXPECT_EQ(ui.last().kind, "msgbox");
        EXPECT_EQ(ui.last().prompt, "Please select Editor Unhighlight first.");
        EXPECT_EQ(ui.last().title, "Infor");
        EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Information);
    }
    EXPECT_FALSE(QFile::exists(ini()));

    // After Unhighlight the font dialog opens.
    w.SSTab1->setTab(FrmWeb::TabEditor);
    w.munUNHighlight_Click();
    // A null font answer stands for Cancel in the dialog.
    ui.expectFont(std::nullopt);
    w.munsetfont_Click();
    EXPECT_EQ(ui.last().kind, "font");
}

TEST_F(FrmWebColourTest, EditorFontSetsTheBoxAndStoresFourKeys) {
    FrmWeb& w = web();
    // On another tab the command does nothing.
    w.SSTab1->setTab(FrmWeb::TabInternet);
    // The command is ignored off the Editor tab, so no font dialog answer is needed.
    w.munsetfont_Click();
    w.SSTab1->setTab(FrmWeb::TabEditor);

    // Cancel: nothing changes, nothing is written.
    ui.expectFont(std::nullopt);
    w.munsetfont_Click();
    // The dialog starts at the current font.
    EXPECT_EQ(ui.last().prompt, platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans"));
    EXPECT_FALSE(QFile::exists(ini()));

    ui.expectFont(platform::FontChoice{"DejaVu Sans Mono", 10.5, true, false});
    w.munsetfont_Click();
    const QFont font = w.RichTextBox1->font();
    EXPECT_EQ(font.family(), "DejaVu Sans Mono");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.5);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    // All four keys are written in order with CRLF line ends, bold and italic as True or False,
    // and the size unrounded.
    EXPECT_EQ(readBytes(ini()),
              "[Font]\r\nname=DejaVu Sans Mono\r\nsize=10.5\r\nbold=True\r\nitalic=False\r\n");

    ui.expectFont(platform::FontChoice{"DejaVu Serif", 12, false, true});
    w.munsetfont_Click();
    // The whole number 12 is stored as "12", without a decimal part.
    EXPECT_EQ(ReadINI("Font", "size", ini()), "12");
    EXPECT_EQ(ReadINI("Font", "italic", ini()), "True");
    EXPECT_EQ(ReadINI("Font", "name", ini()), "DejaVu Serif");
}

TEST_F(FrmWebColourTest, EditorFontStoresAllFourKeysOrNone) {
    const QByteArray old = "[Font]\r\nname=A\r\nsize=9\r\nbold=False\r\nitalic=False\r\n";
    writeBytes(ini(), old);
    FrmWeb& w = web();
    {
        // Room for the name alone.
        testing_support::FileSizeLimit limit(old.size() + 16);
        ui.expectFont(platform::FontChoice{"DejaVu Sans Mono", 10.5, true, false});
        w.munsetfont->trigger();
    }
    EXPECT_EQ(readBytes(ini()), old);
}

TEST_F(FrmWebColourTest, EditorBackgroundColourSetsBoxAndCoverAndStoresBG) {
    FrmWeb& w = web();
    w.SSTab1->setTab(FrmWeb::TabPreview);
    // Off the Editor tab there is no colour dialog, so none is expected.
    w.munEBC_Click();  // not on this tab: no dialog
    w.SSTab1->setTab(FrmWeb::TabEditor);

    // Cancelling the colour dialog writes nothing.
    ui.expectColor(std::nullopt);
    w.munEBC->trigger();
    EXPECT_FALSE(QFile::exists(ini()));

    // Also while coloured: the editor background replaces the colouring background at once.
    w.RichTextBox1->setText(kPage);
    w.munhighlight_Click();
    ui.expectColor(QColor(0, 0, 255));
    w.munEBC_Click();
    EXPECT_EQ(w.RichTextBox1->backColor(), QColor(0, 0, 255));
    EXPECT_EQ(w.Picture1->backColor(), QColor(0, 0, 255));
    // Blue (0,0,255) packs to 255*65536 = 16711680, and the colouring flag stays set.
    EXPECT_EQ(ReadINI("Font", "BG", ini()), "16711680");
    EXPECT_TRUE(w.Check1->isChecked());
}

TEST_F(FrmWebColourTest, ACommandDuringThePausesOfAnotherIsIgnored) {
    storeColours();
    FrmWeb& w = web();
    w.RichTextBox1->setText(kPage);
    bool ran = false;
    // The 30 ms timer fires during the colouring pass's pauses; ran shows it fired before
    // munhighlight_Click returned, yet the colours and flag show the uncolouring was ignored.
    QTimer::singleShot(30, &w, [&] {
        ran = true;
        w.munUNHighlight_Click();
    });
    w.munhighlight_Click();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(at(w, "<A href"), kTag);
    EXPECT_EQ(w.RichTextBox1->backColor(), kBack);
}

// The passes move the selection over the text: a saved page counts as changed afterwards.
TEST_F(FrmWebColourTest, APassMarksThePageChanged) {
    storeColours();
    FrmWeb& w = web();
    w.RichTextBox1->setText(kPage);
    // Changed is cleared before each pass so that each pass on its own is shown to set it.
    w.Changed = false;
    w.munhighlight_Click();
    EXPECT_TRUE(w.Changed);
    w.Changed = false;
    w.munUNHighlight_Click();
    EXPECT_TRUE(w.Changed);
}

}  // namespace
