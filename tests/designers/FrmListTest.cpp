// The list dialog and its chooser, driven as a seller drives them.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "editor/FrmWeb.h"
#include "platform/ColorSliderTrio.h"
#include "platform/ParsedBrowser.h"
#include "support/ListFocus.h"
#include "support/WindowTest.h"

namespace {

using namespace designers;
using platform::mb::No;
using platform::mb::OK;
using platform::mb::Yes;

class FrmListTest : public testing_support::WindowTest<FrmList> {
  protected:
    // Opens the list dialog through the chooser's first button, as a user does; the chooser then
    // unloads itself.
    FrmList& open() {
        web();
        window<FrmListChoose>().Command1->click();
        processEvents();
        return window<FrmList>();
    }
    // Adds through Command1; Enter in Text1 is the other path, checked in the messages test.
    static void add(FrmList& list, const QString& text) {
        list.Text1->setText(text);
        list.Command1->click();
    }
    // Picks a font in the font picker the list dialog opens, as the user does.
    void pickFont(FrmList& list, const QString& face, const QString& size, bool bold) {
        list.Command21->click();
        FrmFonts& picker = window<FrmFonts>();
        picker.Combo1->setEditText(face);
        picker.Combo2->setEditText(size);
        picker.chkBold->setChecked(bold);
        // The colour dialog is primed to answer blue, so clicking FColor1 sets the picked colour
        // to #0000FF.
        ui.expectColor(QColor(0, 0, 255));
        QTest::mouseClick(picker.FColor1, Qt::LeftButton);
        picker.Command1->click();
        processEvents();
    }
};

TEST_F(FrmListTest, ChooserOpensTheListDialogAndCloses) {
    web();
    window<FrmListChoose>().Command1->click();
    processEvents();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmListChoose>());
    EXPECT_TRUE(window<FrmList>().isVisible());
    window<FrmListChoose>().Command2->click();
    processEvents();
    EXPECT_TRUE(platform::Forms::find<FrmList2>()->isVisible());
}

TEST_F(FrmListTest, ItemsKeepTheFontTheyWereAddedWith) {
    FrmList& list = open();
    add(list, "Red apples");
    // The font applies only to items added after it: "Red apples" keeps Arial size 3 in black,
    // while "Pears" gets Verdana, with size 14 written as size=4, in blue with bold outside the
    // Font tag.
    pickFont(list, "Verdana", "14", true);
    add(list, "Pears");
    list.TrioA->setSliders(QColor(0, 128, 0));
    // The green list colour wraps the whole list, and Option2 makes it an ordered ol list instead
    // of ul.
    list.Option2->setChecked(true);
    const QString expected =
        "<Font color=#008000><ol>\r\n<li><Font face=Arial size=3 color=#000000>Red apples</Font>\r\n"
        "<li><B><Font face=Verdana size=4 color=#0000FF>Pears</Font></B>\r\n</ol>\r\n</Font>\r\n";
    EXPECT_EQ(sample(list), expected);
    EXPECT_EQ(list.List1->items(), QStringList({"Red apples", "Pears"}));

    // A rebuild of every item keeps each item's own font.
    list.Command11_Click();
    EXPECT_EQ(list.listHtml, expected);

    list.Command22->click();  // Copy, then the dialog closes
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    processEvents();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmList>());
}

TEST_F(FrmListTest, TheSampleHoldsExactlyTheItemsAfterEachChange) {
    FrmList& list = open();
    // Builds each expected line from listItemHtml with a default FontPick, so the expected text
    // follows the dialog's own item markup.
    const auto line = [](const QString& text) { return listItemHtml(FontPick{}, text) + "\r\n"; };
    const auto whole = [](const QString& lines) {
        return "<Font color=#000000><ul>\r\n" + lines + "</ul>\r\n</Font>\r\n";
    };
    add(list, "a");
    add(list, "b");
    // A rebuild between adds must not repeat items: the sample holds a, b and c once each.
    list.Command11_Click();  // every item made again
    add(list, "c");
    EXPECT_EQ(sample(list), whole(line("a") + line("b") + line("c")));
    ui.expectMsgBox("Do you wish to clear the list ?", Yes);
    list.Command2->click();
    add(list, "d");
    // After a confirmed clear, the sample and listHtml both hold only the item added afterwards.
    EXPECT_EQ(sample(list), whole(line("d")));
    EXPECT_EQ(list.listHtml, whole(line("d")));
}

TEST_F(FrmListTest, ListColourSliderChangesReachTheSampleAndCopy) {
    FrmList& list = open();
    add(list, "a");
    list.RedA->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // an arrow click: a Change
    // Red 1 gives the hex code #010000, which the sample's outer Font tag takes at once.
    EXPECT_EQ(list.listColourCode, "#010000");
    EXPECT_TRUE(sample(list).startsWith("<Font color=#010000><ul>"));
    list.Check3->setChecked(false);
    list.Command22->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("<Font color=#010000><ul>"));
}

TEST_F(FrmListTest, MessagesAndQuestions) {
    FrmList& list = open();
    // An empty word only shows the message and adds nothing.
    ui.expectMsgBox("No word ?", OK);
    list.Command1->click();
    ui.expectMsgBox("No word ?", OK);  // Enter in the empty box adds too
    QTest::keyClick(list.Text1, Qt::Key_Return);
    // Add to editor and Copy both refuse an empty list with the same message.
    ui.expectMsgBox("There no lists.", OK);
    list.Command6->click();
    ui.expectMsgBox("There no lists.", OK);
    list.Command22->click();
    list.Command2->click();  // clearing an empty list asks nothing

    // Text of blanks only is not empty, so it becomes an item.
    add(list, "  ");  // blanks are an item
    ui.expectMsgBox("Do you wish to clear the list ?", No);
    list.Command2->click();
    EXPECT_EQ(list.List1->ListCount(), 1);
    // The clear question is Yes/No with No as the default button.
    EXPECT_EQ(ui.last().style, platform::mb::YesNo | platform::mb::Question | platform::mb::DefaultButton2);
    ui.expectMsgBox("Do you wish to clear the list ?", Yes);
    list.Command2->click();
    EXPECT_EQ(list.List1->ListCount(), 0);
    EXPECT_EQ(sample(list), "");

    add(list, "x");
    // Cancel asks only once items exist; No keeps the dialog loaded, Yes unloads it.
    ui.expectMsgBox("You fill out lists, Are you sure you wish cancel it ?", No);
    list.Command7->click();
    processEvents();
    EXPECT_TRUE(platform::Forms::isLoaded<FrmList>());
    ui.expectMsgBox("You fill out lists, Are you sure you wish cancel it ?", Yes);
    list.Command7->click();
    processEvents();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmList>());
}

TEST_F(FrmListTest, AddToEditorInsertsTheWholeListAtTheCaret) {
    web().RichTextBox1->setText("<P></P>");
    // Caret 3 lies between <P> and </P>, where the list goes.
    web().RichTextBox1->setSelStart(3);
    FrmList& list = open();
    add(list, "a");
    list.Check3->setChecked(false);
    list.Command6->click();
    list.Command6->click();  // again: the list goes in a second time
    const QString html = list.listHtml;
    // Both copies sit in order at the caret, which ends after the first insert.
    EXPECT_EQ(web().RichTextBox1->Text(), "<P>" + html + html + "</P>");
}

TEST_F(FrmListTest, ClickingAnItemLeavesNoneSelected) {
    FrmList& list = open();
    add(list, "a");
    add(list, "b");
    list.show();
    // A click on the second item's centre still leaves nothing selected.
    QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {},
                      list.List1->visualItemRect(list.List1->item(1)).center());
    EXPECT_TRUE(list.List1->selectedItems().isEmpty());
}

TEST_F(FrmListTest, TabIntoTheListPicksNoItem) {
    FrmList& list = open();
    add(list, "a");
    add(list, "b");
    testing_support::tabIntoList(list.Command21, list.List1);
}

TEST_F(FrmListTest, CloseBoxSettingIsStoredAndOnlyZeroOrOneIsRead) {
    struct Case {
        const char* stored;
        bool ticked;
    };
    // Only "0" unticks the close box; "2", a word or an empty value all leave it ticked.
    const Case cases[] = {{"0", false}, {"1", true}, {"2", true}, {"x", true}, {"", true}};
    for (const Case& c : cases) {
        writeBytes(programFile("web.ini"), QByteArray("[Listpro]\r\nchk4=") + c.stored + "\r\n");
        FrmList& list = open();
        EXPECT_EQ(list.Check3->isChecked(), c.ticked) << c.stored;
        list.Unload();
        processEvents();
    }
    FrmList& list = open();
    // Unticking the box from its ticked state writes chk4=0 at once.
    list.Check3->setChecked(!list.Check3->isChecked());
    EXPECT_TRUE(readBytes(programFile("web.ini")).contains("chk4=0"));
}

TEST_F(FrmListTest, FontPickerShowsItsCallerAndHandsOverIntoAClosedDialog) {
    FrmList& list = open();
    list.Command21->click();
    FrmFonts& picker = window<FrmFonts>();
    EXPECT_EQ(picker.caption(), "List Properties Font");
    list.Unload();  // the dialog goes, the picker stays
    processEvents();
    picker.Combo1->setEditText("Verdana");
    picker.Combo2->setEditText("11");  // not a listed size: no size
    picker.chkBold->setChecked(true);
    picker.chkUnderline->setChecked(true);
    picker.Command1->click();
    processEvents();
    // Handing over into a closed dialog loads it again hidden rather than showing it.
    ASSERT_TRUE(platform::Forms::isLoaded<FrmList>());
    FrmList& again = *platform::Forms::find<FrmList>();
    EXPECT_FALSE(again.isVisible());
    // Face, an empty size, colour, opening tags and closing tags, in FontPick's field order.
    const FontPick handed{"Verdana", "", "#000000", "<B><U>", "</B></U>"};
    EXPECT_EQ(again.nextItemFont(), handed);
    // The picker unloads itself after handing over.
    EXPECT_FALSE(platform::Forms::isLoaded<FrmFonts>());

    // Opened by no caller, it hands over nothing.
    FrmFonts& bare = window<FrmFonts>();
    bare.chkItalic->setChecked(true);
    EXPECT_EQ(qobject_cast<platform::ParsedBrowser*>(bare.WebBrowser1)->writtenHtml(),
              "<I><FONT face=Arial size=3 color=#000000>AaBbCcDd</FONT></I>");
    bare.Command1->click();
    EXPECT_EQ(again.nextItemFont(), handed);
}

TEST_F(FrmListTest, ColourPresetsSaveAndLoadTheirOwnSection) {
    FrmList& list = open();
    list.TrioA->setSliders(QColor(0, 128, 0));
    const QString path = scratchFile("1listcolor");
    // The save must leave this other section in place and append its own.
    writeBytes(path, "[HR]\r\nFcolor1=255\r\n");  // another dialog's section stays
    ui.expectSave(path);
    list.Command9->click();
    EXPECT_EQ(ui.last().file.fileName, "1listcolor");
    EXPECT_EQ(ui.last().file.filter, "FPC Files (*.fpc)|*.fpc|");
    // Colours are stored as decimal numbers: green 128 shifted by 8 bits gives Lcolor1=32768, and
    // black gives 0.
    EXPECT_EQ(readBytes(path),
              "[HR]\r\nFcolor1=255\r\n[ListProperties]\r\nHcolor1=0\r\nFcolor1=0\r\nLcolor1=32768\r\n");

    list.TrioA->setSliders(QColor(0, 0, 0));
    ui.expectOpen(path);
    list.Command10->click();
    // Loading sets the swatch and the colour code but leaves the sliders where they were.
    EXPECT_EQ(platform::swatchColor(list.Lcolor1), QColor(0, 128, 0));
    EXPECT_EQ(list.listColourCode, "#008000");
    EXPECT_EQ(list.GreenA->value(), 0);  // the sliders stay where they were

    // A file whose section lacks a key, or holds a word, changes nothing at all.
    for (const QByteArray& bad :
         {QByteArray("[ListProperties]\r\nHcolor1=255\r\nFcolor1=255\r\n"),
          QByteArray("[ListProperties]\r\nHcolor1=255\r\nFcolor1=x\r\nLcolor1=0\r\n")}) {
        writeBytes(path, bad);
        ui.expectOpen(path);
        list.Command10->click();
        // A bad file leaves highlightColour at 0 and the swatch green, so the section is read
        // whole or not at all.
        EXPECT_EQ(list.highlightColour, 0);
        EXPECT_EQ(platform::swatchColor(list.Lcolor1), QColor(0, 128, 0));
    }
    // Cancelling the open dialog changes nothing and shows no message.
    ui.expectOpen(std::nullopt);
    list.Command10->click();

    // Saving into a folder that does not exist fails with a critical OK-only message.
    ui.expectSave(scratchFile("no/such/folder/x.fpc"));
    ui.expectMsgBox("There has been an error, Cannot save file.", OK);
    list.Command9->click();
    EXPECT_EQ(ui.last().style, platform::mb::OKOnly | platform::mb::Critical);
}

}  // namespace
