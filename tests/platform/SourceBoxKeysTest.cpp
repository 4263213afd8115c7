// The source box answers the keys a text box has and no other: the editing component's own keys
// (cutting or swapping lines, changing case, zooming...) change nothing, typed into the focused box
// as a seller types them.
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <vector>

#include "platform/SourceBox.h"
#include "support/Fixture.h"  // readable texts in failures

namespace {

using platform::SourceBox;
using Sci = QsciScintillaBase;

// Indented lines in mixed case, the selection from the middle of the second line into the fourth.
const QString kPage =
    "<HEAD>\r\n\t<META content=\"Gavelry 1.0\" name=GENERATOR>\r\n</HEAD>\r\n"
    "\t<BODY>Item Title</BODY>";
const int kSelStart = kPage.indexOf("content");
const int kSelLength = kPage.indexOf("Title") - kSelStart;

class SourceBoxKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        box = new SourceBox(&window);
        box->setGeometry(0, 0, 600, 200);
        window.resize(600, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The page, the selection and the clipboard as each case starts; the keys go where the focus is.
    QWidget* start(const QString& text, int selStart, int selLength, const QString& clipboard) {
        box->setText(text);
        box->editor()->setOverwriteMode(false);
        box->setFocus();
        box->select(selStart, selLength);
        QApplication::clipboard()->setText(clipboard);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, static_cast<QWidget*>(box->editor()));
        return focused;
    }

    long zoom() const { return box->editor()->SendScintilla(Sci::SCI_GETZOOM); }

    QWidget window;
    SourceBox* box = nullptr;
};

TEST_F(SourceBoxKeysTest, TheComponentsOwnKeysChangeNothing) {
    const QKeyCombination removed[] = {
        Qt::CTRL | Qt::Key_L,                      // cuts the line to the clipboard
        Qt::CTRL | Qt::SHIFT | Qt::Key_L,          // deletes the line
        Qt::CTRL | Qt::SHIFT | Qt::Key_T,          // copies the line
        Qt::CTRL | Qt::Key_T,                      // swaps two lines
        Qt::CTRL | Qt::Key_D,                      // duplicates
        Qt::CTRL | Qt::Key_U,                      // lower case
        Qt::CTRL | Qt::SHIFT | Qt::Key_U,          // upper case
        Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace,  // deletes to the line's start
        Qt::CTRL | Qt::SHIFT | Qt::Key_Delete,     // deletes to the line's end
        Qt::SHIFT | Qt::Key_Backtab,               // takes the indentation off the lines
        Qt::CTRL | Qt::Key_Plus,                   // zooms in
        Qt::CTRL | Qt::Key_Minus,                  // zooms out
        Qt::CTRL | Qt::Key_BracketLeft,            // paragraph moves
        Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight,
        Qt::CTRL | Qt::Key_Slash,  // word-part moves
        Qt::CTRL | Qt::SHIFT | Qt::Key_Backslash,
        Qt::ALT | Qt::SHIFT | Qt::Key_Down,  // rectangular selection
        Qt::ALT | Qt::SHIFT | Qt::Key_Left,
        Qt::ALT | Qt::Key_Home,  // ends of the line as shown
        Qt::ALT | Qt::Key_End,
    };
    for (const QKeyCombination key : removed) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QWidget* focused = start(kPage, kSelStart, kSelLength, "on the clipboard");
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        EXPECT_EQ(box->Text(), kPage);
        EXPECT_EQ(QApplication::clipboard()->text(), "on the clipboard");
        EXPECT_EQ(box->SelStart(), kSelStart);
        EXPECT_EQ(box->SelLength(), kSelLength);
        EXPECT_EQ(zoom(), 0);
    }
}

TEST_F(SourceBoxKeysTest, TheKeysOfATextBoxStillWork) {
    struct Case {
        const char* name;
        QString text;
        int selStart, selLength;
        std::vector<QKeyCombination> keys;
        QString textAfter;
        int selStartAfter, selLengthAfter;
        QString clipboardAfter = "clip";
    };
    const QString line = "\t<P>one two</P>\r\nnext";
    const Case cases[] = {
        {"Ctrl+X cuts", line, 4, 3, {Qt::CTRL | Qt::Key_X}, "\t<P> two</P>\r\nnext", 4, 0, "one"},
        {"Shift+Delete cuts", line, 4, 3, {Qt::SHIFT | Qt::Key_Delete}, "\t<P> two</P>\r\nnext", 4, 0, "one"},
        {"Ctrl+Insert copies", line, 4, 3, {Qt::CTRL | Qt::Key_Insert}, line, 4, 3, "one"},
        {"Shift+Insert pastes", line, 4, 3, {Qt::SHIFT | Qt::Key_Insert}, "\t<P>clip two</P>\r\nnext", 8, 0},
        {"Ctrl+Backspace deletes the word before",
         line,
         11,
         0,
         {Qt::CTRL | Qt::Key_Backspace},
         "\t<P>one </P>\r\nnext",
         8,
         0},
        {"Ctrl+Delete deletes the word after",
         line,
         4,
         0,
         {Qt::CTRL | Qt::Key_Delete},
         "\t<P>two</P>\r\nnext",
         4,
         0},
        {"Enter writes CR LF over the selection",
         line,
         4,
         4,
         {Qt::Key_Return},
         "\t<P>\r\ntwo</P>\r\nnext",
         6,
         0},
        {"Tab types a tab over a selection of lines", line, 4, 14, {Qt::Key_Tab}, "\t<P>\text", 5, 0},
        {"Home goes to the line's start", line, 6, 0, {Qt::Key_Home}, line, 0, 0},
        {"Shift+End selects to the line's end", line, 4, 0, {Qt::SHIFT | Qt::Key_End}, line, 4, 11},
        {"Ctrl+Shift+Home selects to the start",
         line,
         6,
         0,
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Home},
         line,
         0,
         6},
        {"Ctrl+Shift+Right selects a word", line, 4, 0, {Qt::CTRL | Qt::SHIFT | Qt::Key_Right}, line, 4, 4},
        {"Insert types over", line, 4, 0, {Qt::Key_Insert, Qt::Key_X}, "\t<P>xne two</P>\r\nnext", 5, 0},
        {"Ctrl+Z undoes, Ctrl+Y redoes",
         line,
         4,
         3,
         {Qt::Key_X, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         "\t<P>x two</P>\r\nnext",
         5,
         0},
        {"Alt+Backspace undoes", line, 4, 3, {Qt::Key_X, Qt::ALT | Qt::Key_Backspace}, line, 7, 0},
        {"Ctrl+A selects all", line, 4, 0, {Qt::CTRL | Qt::Key_A}, line, 0, int(line.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* focused = start(c.text, c.selStart, c.selLength, "clip");
        for (const QKeyCombination key : c.keys) QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        EXPECT_EQ(box->Text(), c.textAfter);
        EXPECT_EQ(box->SelStart(), c.selStartAfter);
        EXPECT_EQ(box->SelLength(), c.selLengthAfter);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
    }
}

}  // namespace
