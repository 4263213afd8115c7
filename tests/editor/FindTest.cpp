// The "Find and Sreach" window: find, find next, the options, replace and replace all.
#include "editor/Find.h"
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "support/Fixture.h"

using editor::Find;
using editor::FrmWeb;
using platform::Forms;
namespace mb = platform::mb;

namespace {

class FindTest : public testing_support::GavelryTest {
  protected:
    // The main window with this source, and the Find window opened from its Edit menu.
    Find& open(const QString& source) {
        web().RichTextBox1->setText(source);
        web().munfind->trigger();
        Find* f = Forms::find<Find>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    platform::SourceBox* source() { return web().RichTextBox1; }
    void expectSelected(int start, int length) {
        EXPECT_EQ(source()->SelStart(), start);
        EXPECT_EQ(source()->SelLength(), length);
    }
    void expectNotFoundMessage(const QString& what) {
        EXPECT_EQ(ui.last().kind, "msgbox");
        EXPECT_EQ(ui.last().prompt, "'" + what + "' cannot be found.");
        EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Exclamation);
        EXPECT_EQ(ui.last().title, "Not found");
    }
};

TEST_F(FindTest, OpensEmptyOnTopWithTheFocusOnCaseSensitive) {
    Find& f = open("text");
    EXPECT_EQ(f.caption(), "Find and Sreach");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_EQ(f.CaseOption + f.WordOption + f.SearchStart, 0);
    EXPECT_EQ(f.focusWidget(), f.Check1);
    // Opening it again brings the same window.
    f.SearchStart = 3;
    web().munfind->trigger();
    EXPECT_EQ(Forms::find<Find>(), &f);
    EXPECT_EQ(f.SearchStart, 3);
}

TEST_F(FindTest, FindStaysWhileFindNextMovesOn) {
    Find& f = open("cat and cat");
    f.text1->setEditText("cat");
    f.Command8->click();
    expectSelected(0, 3);  // a match at the very first character
    f.Command8->click();
    expectSelected(0, 3);
    EXPECT_EQ(f.SearchStart, 0);

    f.Command3->click();
    expectSelected(0, 3);
    EXPECT_EQ(f.SearchStart, 1);
    f.Command3->click();
    expectSelected(8, 3);
    EXPECT_EQ(f.SearchStart, 9);
    EXPECT_TRUE(ui.shown().empty());

    // No wrap-around: from here on every search reports the text missing.
    ui.expectMsgBox(mb::OK);
    f.Command3->click();
    expectNotFoundMessage("cat");
    EXPECT_EQ(f.SearchStart, 9);
    ui.expectMsgBox(mb::OK);
    f.Command8->click();
    expectNotFoundMessage("cat");
    EXPECT_EQ(f.SearchStart, 9);
}

// The positions successive Find Next presses select, with the options ticked.
struct FindCase {
    const char* name;
    QString text, what;
    bool matchCase, wholeWord;
    std::vector<int> found;  // then "cannot be found"
};

const FindCase kFindCases[] = {
    {"any case by default", "Cat cAT cat", "cat", false, false, {0, 4, 8}},
    {"case sensitive", "Cat cAT cat", "cat", true, false, {8}},
    {"parts of words by default", "concat cat", "cat", false, false, {3, 7}},
    {"whole word only", "concat cat cats", "cat", false, true, {7}},
    {"both options", "Cat concat cat CAT", "cat", true, true, {11}},
    {"overlapping matches", "aaaa", "aa", false, false, {0, 1, 2}},
    {"across line ends", "a\r\nb a\r\nb", "a\r\nb", false, false, {0, 5}},
    {"absent", "nothing here", "cat", false, false, {}},
};

TEST_F(FindTest, FindNextWithTheOptions) {
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(c.name);
        Find& f = open(c.text);
        f.text1->setEditText(c.what);
        f.Check1->setChecked(c.matchCase);
        f.Check2->setChecked(c.wholeWord);
        EXPECT_EQ(f.CaseOption, c.matchCase ? 4 : 0);
        EXPECT_EQ(f.WordOption, c.wholeWord ? 2 : 0);
        for (int at : c.found) {
            f.Command3->click();
            expectSelected(at, c.what.size());
        }
        ui.reset();
        ui.expectMsgBox(mb::OK);
        f.Command3->click();
        expectNotFoundMessage(c.what);
        f.Command5->click();  // Cancel
        processEvents();
        EXPECT_EQ(Forms::find<Find>(), nullptr);
    }
}

TEST_F(FindTest, EmptyFindWhatDoesNothing) {
    Find& f = open("text");
    source()->select(1, 2);
    f.Command8->click();
    f.Command3->click();
    f.Text2->setEditText("x");
    f.Command7->click();
    f.Command6->click();
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(source()->Text(), "text");
    EXPECT_EQ(f.SearchStart, 0);
}

TEST_F(FindTest, AStartBeyondAShortenedTextIsNotFound) {
    Find& f = open("dog and cat");
    f.text1->setEditText("cat");
    f.Command3->click();
    EXPECT_EQ(f.SearchStart, 9);
    source()->setText("cat");  // edited meanwhile
    ui.expectMsgBox(mb::OK);
    f.Command8->click();
    expectNotFoundMessage("cat");
    ui.expectMsgBox(mb::OK);
    f.Command3->click();
    expectNotFoundMessage("cat");
    EXPECT_EQ(f.SearchStart, 9);
}

TEST_F(FindTest, ReplaceTakesTheSelectionThenFindsTheNext) {
    Find& f = open("red, blue, red");
    f.text1->setEditText("red");
    f.Text2->setEditText("green");

    // Nothing selected: nothing happens.
    source()->setSelStart(0);
    f.Command7->click();
    EXPECT_EQ(source()->Text(), "red, blue, red");

    f.Command3->click();  // selects the first "red", the search goes on from 1
    f.Command7->click();
    EXPECT_EQ(source()->Text(), "green, blue, red");
    expectSelected(13, 3);  // the next match, found from 1 without a message
    f.Command7->click();
    EXPECT_EQ(source()->Text(), "green, blue, green");

    // No more matches: the replacement still happens, without a message.
    source()->select(7, 4);  // "blue", not a match
    f.Command7->click();
    EXPECT_EQ(source()->Text(), "green, green, green");
    EXPECT_TRUE(ui.shown().empty());

    // An empty "Replace with:" does nothing.
    f.Text2->setEditText("");
    source()->select(0, 5);
    f.Command7->click();
    EXPECT_EQ(source()->Text(), "green, green, green");
}

TEST_F(FindTest, ReplaceAllIsExactAndSaysDone) {
    Find& f = open("Cat cat concat\r\nCAT");
    f.text1->setEditText("cat");
    f.Text2->setEditText("dog");
    f.Check2->setChecked(true);  // plays no part
    web().Changed = false;
    ui.expectMsgBox(mb::OK);
    f.Command6->click();
    EXPECT_EQ(source()->Text(), "Cat dog condog\r\nCAT");
    EXPECT_EQ(ui.last().prompt, "''dog'' - Done replacing.");
    EXPECT_EQ(ui.last().style, mb::OKOnly);
    EXPECT_EQ(ui.last().title, "Search");
    EXPECT_TRUE(web().Changed);
    EXPECT_EQ(f.SearchStart, 0);

    // Nothing matches: the message all the same, the text as it was.
    f.text1->setEditText("bird");
    ui.expectMsgBox(mb::OK);
    f.Command6->click();
    EXPECT_EQ(source()->Text(), "Cat dog condog\r\nCAT");

    // An empty "Replace with:" does nothing, without a message.
    ui.reset();
    f.text1->setEditText("dog");
    f.Text2->setEditText("");
    f.Command6->click();
    EXPECT_EQ(source()->Text(), "Cat dog condog\r\nCAT");
    EXPECT_TRUE(ui.shown().empty());
}

struct ReplaceCase {
    QString text, what, with, result;
};

TEST(ReplaceEveryOccurrence, ReadsTheTextOnceLeftToRight) {
    const ReplaceCase cases[] = {
        {"Cat cat concat", "cat", "dog", "Cat dog condog"},
        {"aaa", "aa", "b", "ba"},
        {"aabb", "ab", "", "ab"},  // what a replacement forms is not replaced again
        {"abab", "ab", "abab", "abababab"},
        {"text", "x", "y", "teyt"},
        {"text", "", "y", "text"},
        {"", "a", "b", ""},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(editor::replaceEveryOccurrence(c.text, c.what, c.with), c.result) << c.text.toStdString();
}

TEST_F(FindTest, ReplacementsAreRefusedWhileThePreviewTabIsShown) {
    Find& f = open("one two one");
    f.text1->setEditText("one");
    f.Text2->setEditText("1");
    f.Command3->click();
    web().SSTab1->setTab(FrmWeb::TabPreview);  // Design On
    web().Changed = false;
    const QString refusal =
        "Cannot add to editor because preview is open, please click tag ''Editor'' to open first.";

    ui.expectMsgBox(mb::OK);
    f.Command7->click();
    EXPECT_EQ(ui.last().prompt, refusal);
    ui.expectMsgBox(mb::OK);
    f.Command6->click();
    EXPECT_EQ(ui.last().prompt, refusal);
    EXPECT_EQ(ui.shown().size(), 2u);  // no "Done replacing."
    EXPECT_EQ(source()->Text(), "one two one");
    expectSelected(0, 3);
    EXPECT_FALSE(web().Changed);

    // With Design Off as well: a later Design On and switch back would overwrite the source.
    web().Option2->setChecked(true);
    ui.expectMsgBox("preview is open", mb::OK);
    f.Command6->click();
    EXPECT_EQ(source()->Text(), "one two one");

    web().SSTab1->setTab(FrmWeb::TabEditor);
    source()->select(0, 3);
    f.Command7->click();
    EXPECT_EQ(source()->Text(), "1 two one");
    ui.expectMsgBox("Done replacing.", mb::OK);
    f.Command6->click();
    EXPECT_EQ(source()->Text(), "1 two 1");
}

}  // namespace
