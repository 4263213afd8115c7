// The special-character list dialog with its two pickers.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList2.h"
#include "editor/FrmWeb.h"
#include "platform/ParsedBrowser.h"
#include "support/ListFocus.h"
#include "support/WindowTest.h"

namespace {

using namespace designers;
using platform::mb::No;
using platform::mb::Yes;

// One item as the sample writes it: a Webdings bullet in black size 3, then the Arial text padded
// with &nbsp; on both sides, ending in <BR> and CRLF.
const QString kApples =
    "&nbsp;<FONT face=Webdings size=3 color=#000000>4</FONT><FONT face=Arial size=3 "
    "color=#000000>&nbsp;Apples&nbsp;</FONT><BR>\r\n";

class FrmList2Test : public testing_support::WindowTest<FrmList2> {
  protected:
    FrmList2& open() {
        web();
        FrmList2& list = window<FrmList2>();
        list.Show();
        return list;
    }
    // Adds by Enter in Text1; the empty-Enter test shows this path ignores an empty box.
    static void type(FrmList2& list, const QString& text) {
        list.Text1->setText(text);
        QTest::keyClick(list.Text1, Qt::Key_Return);
    }
    // The character picker: the user clicks a cell, the pointer stays over it, then OK.
    void pickCharacter(FrmList2& list, int cell) {
        list.Command1->click();
        FrmChar& picker = window<FrmChar>();
        // The click marks the cell and the pointer is kept over it, so OK hands over that cell
        // whether the picker reads the mark or the hover.
        QTest::mouseClick(picker.CharC[cell], Qt::LeftButton);
        hover(picker.CharC[cell]);
        picker.Command1->click();
    }
};

TEST_F(FrmList2Test, TitleAndItemsAsTheSellerBuildsThem) {
    FrmList2& list = open();
    type(list, "Apples");
    type(list, "Pears");
    list.Check1->setChecked(true);
    list.TxtTitle->setEditText("Fruit");
    // The title font comes back from the picker: size 18 there shows as size=5, the red sliders as
    // #FF0000, and bold wraps the whole FONT tag.
    list.Command17->click();
    FrmFonts& picker = window<FrmFonts>();
    picker.Combo2->setEditText("18");
    picker.TrioG->setSliders(QColor(255, 0, 0));
    picker.chkBold->setChecked(true);
    picker.Command1->click();  // the title font goes in and the sample is rebuilt
    processEvents();
    // Pears was added with the same default font, so its line is the Apples line with only the
    // text swapped.
    const QString pears = QString(kApples).replace("Apples", "Pears");
    EXPECT_EQ(sample(list), "<B><FONT face=Arial size=5 color=#FF0000>&nbsp;Fruit&nbsp;</FONT></B><BR>\r\n" +
                                kApples + pears);

    list.chkBold->setChecked(true);
    // Bold on the list wraps only the bullet in <B>; the item text stays plain.
    EXPECT_TRUE(sample(list).contains("&nbsp;<B><FONT face=Webdings size=3 color=#000000>4</FONT></B><FONT"));
    list.Check1->setChecked(false);
    // Unticking Check1 both disables the title box and drops the title line from the sample.
    EXPECT_FALSE(list.TxtTitle->isEnabled());
    EXPECT_FALSE(sample(list).contains("Fruit"));
}

TEST_F(FrmList2Test, EnterAddsOnlyTextButAddItAddsEvenAnEmptyItem) {
    FrmList2& list = open();
    // Enter on an empty box adds nothing, while Command3 adds an item holding only its two &nbsp;
    // pads.
    QTest::keyClick(list.Text1, Qt::Key_Return);
    EXPECT_EQ(list.List1->ListCount(), 0);
    list.Command3->click();
    EXPECT_EQ(list.List1->ListCount(), 1);
    EXPECT_TRUE(
        sample(list).contains("</FONT><FONT face=Arial size=3 color=#000000>&nbsp;&nbsp;</FONT><BR>"));
}

TEST_F(FrmList2Test, AddToEditorRemembersTitlesThatReadBackWhole) {
    web().RichTextBox1->setText("[]");
    web().RichTextBox1->setSelStart(1);
    FrmList2& list = open();
    list.Check3->setChecked(false);
    type(list, "Apples");
    list.TxtTitle->setEditText("Fruit, \"fresh\"");
    list.Command12->click();
    list.Command12->click();  // the same title again: stored once
    list.TxtTitle->setEditText("Fruit, \"dried\"");
    list.Command12->click();  // a new title
    // Each add inserts at the caret and leaves the caret after it, so the three copies sit in
    // order between the brackets; with Check3 unticked the dialog stays open across the clicks.
    EXPECT_EQ(web().RichTextBox1->Text(), "[" + kApples + kApples + kApples + "]");
    list.Unload();
    processEvents();

    FrmList2& again = open();
    // The reopened dialog reads the titles back in first-use order, with commas and quotes intact,
    // and preselects none.
    ASSERT_EQ(again.TxtTitle->count(), 2);
    EXPECT_EQ(again.TxtTitle->itemText(0), "Fruit, \"fresh\"");
    EXPECT_EQ(again.TxtTitle->itemText(1), "Fruit, \"dried\"");
    EXPECT_TRUE(again.TxtTitle->currentText().isEmpty());
}

// A title is known only as typed: other letter case or blanks around it make a new entry, and
// the title the list shows afterwards is the one that went into the page.
TEST_F(FrmList2Test, TitlesAreRememberedExactlyAsTyped) {
    // Each case holds the typed title, the title list expected afterwards, and the exact bytes
    // expected in list2.ini.
    struct Case {
        QString typed;
        QStringList listed;
        QByteArray stored;
    };
    // With "Fruit" stored, a differing case or blanks appends an entry; a title with blanks is
    // written in quotes so they survive reading back, and typing "Fruit" itself adds nothing.
    const Case cases[] = {
        {"fruit", {"Fruit", "fruit"}, "Fruit\r\nfruit\r\n"},
        {" Fruit ", {"Fruit", " Fruit "}, "Fruit\r\n\" Fruit \"\r\n"},
        {"FRUIT  ", {"Fruit", "FRUIT  "}, "Fruit\r\n\"FRUIT  \"\r\n"},
        {"Fruit", {"Fruit"}, "Fruit\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case starts from the same stored file and the source "[]" with the caret at 1, so
        // no case sees another's titles.
        writeBytes(programFile("list2.ini"), "Fruit\r\n");
        setSource("[]", 1);
        FrmList2& list = open();
        list.Check3->setChecked(false);
        list.Check1->setChecked(true);
        type(list, "Apples");
        list.TxtTitle->setFocus();
        // Typed key by key into the edit line, so case and blanks pass through the box's own text
        // handling.
        QTest::keyClicks(list.TxtTitle->lineEdit(), c.typed);
        list.Command12->click();

        QStringList listed;
        for (int i = 0; i < list.TxtTitle->count(); ++i) listed << list.TxtTitle->itemText(i);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(list.TxtTitle->currentText(), c.typed);
        // The page gets the title line in Arial before the first bullet item, with the typed text
        // unchanged.
        EXPECT_TRUE(source().startsWith("[<FONT face=Arial size=3 color=#000000>&nbsp;" + c.typed +
                                        "&nbsp;</FONT><BR>\r\n&nbsp;<FONT face=Webdings"))
            << source().toStdString();
        EXPECT_TRUE(sample(list).contains("&nbsp;" + c.typed + "&nbsp;</FONT>"));
        EXPECT_EQ(readBytes(programFile("list2.ini")), c.stored);
        list.Unload();
        processEvents();

        FrmList2& again = open();  // the stored titles read back as they were typed
        listed.clear();
        for (int i = 0; i < again.TxtTitle->count(); ++i) listed << again.TxtTitle->itemText(i);
        EXPECT_EQ(listed, c.listed);
        again.Unload();
        processEvents();
    }
}

TEST_F(FrmList2Test, TabIntoTheListPicksNoItem) {
    FrmList2& list = open();
    type(list, "Apples");
    type(list, "Pears");
    testing_support::tabIntoList(list.Text1, list.List1);
}

TEST_F(FrmList2Test, CopyClearAndCancel) {
    FrmList2& list = open();
    // With an empty list, Copy and Clear do nothing and ask no question, since no message box is
    // expected.
    list.Command18->click();  // nothing to copy: nothing happens
    list.Command2->click();
    type(list, "Apples");
    // Answering No keeps the item in the list.
    ui.expectMsgBox("Do you sure you wish clear list ?", No);
    list.Command2->click();
    EXPECT_EQ(list.List1->ListCount(), 1);
    ui.expectMsgBox("Are you sure you wish cancel it ?", No);
    // No keeps the dialog; Copy then puts the single item on the clipboard and unloads the dialog
    // without writing the item into list2.ini.
    list.Command13->click();
    list.Command18->click();
    EXPECT_EQ(QApplication::clipboard()->text(), kApples);
    processEvents();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmList2>());
    EXPECT_FALSE(readBytes(programFile("list2.ini")).contains("Apples"));
}

TEST_F(FrmList2Test, CharacterPickerHandsOverTheMarkedCharacterButNeverANul) {
    FrmList2& list = open();
    type(list, "Apples");
    // Cell 65 hands over "A", and the bullet in the sample turns into that character.
    pickCharacter(list, 65);
    EXPECT_EQ(list.LabV->text(), "A");
    EXPECT_TRUE(sample(list).contains("<FONT face=Webdings size=3 color=#000000>A</FONT>"));
    FrmChar& picker = *platform::Forms::find<FrmChar>();
    EXPECT_FALSE(picker.isVisible());  // hidden, kept with its mark
    EXPECT_TRUE(picker.isMarked(65));

    // Cell 0 would hand over a NUL, so the bullet keeps its earlier value.
    pickCharacter(list, 0);
    EXPECT_EQ(list.LabV->text(), "A");  // the bullet stays as it was

    // A double click takes the mark away: the preview follows the pointer again.
    list.Command1->click();
    doubleClick(picker.CharC[0]);
    EXPECT_FALSE(picker.isMarked(0));
    // With the mark gone, OK takes the cell under the pointer.
    hover(picker.CharC[0x80]);
    picker.Command1->click();
    EXPECT_EQ(list.LabV->text(), QString(QChar(0x20AC)));  // the byte in Windows-1252
}

TEST_F(FrmList2Test, BulletColourFollowsTheSlidersAndTheSizeBox) {
    FrmList2& list = open();
    type(list, "a");
    // One page step on the blue slider takes blue from 0 to 10, so the colour code ends in 0A.
    list.BlueA->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_TRUE(sample(list).contains("color=#00000A>4</FONT>"));
    // Picking 8 gives the bullet label 8 points and the sample's FONT tag size=1.
    pickFromList(list.Combo2, "8");
    EXPECT_EQ(list.LabV->font().pointSize(), 8);
    EXPECT_TRUE(sample(list).contains("<FONT face=Webdings size=1 color=#00000A>"));
}

}  // namespace
