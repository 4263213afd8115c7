/*
 * Tests the source box's text model. Text, selection and Find all count positions in UTF-16 units,
 * whatever the line ends, accents or characters outside the BMP. The tests also cover the Change,
 * SelChange and KeyUp events, which should come only on real changes, along with typing, undo,
 * paste and drop, whole-text replacement, colour runs over the text, font and background, and the
 * accessibility text interface. Each test reads the box through its public calls, and reads the
 * editing component only through editor() where a look at the styles is needed.
 */
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <random>

#include "platform/SourceBox.h"

namespace {

using platform::SourceBox;
using Sci = QsciScintillaBase;

// A box with spies on its three events.
class SourceBoxTest : public ::testing::Test {
  protected:
    // Clears all three counts, so each phase of a test checks only the events its own calls
    // raised.
    void resetSpies() {
        change.clear();
        selChange.clear();
        keyUp.clear();
    }

    SourceBox box;
    // Members are built in the order they are declared, so the box already exists when each spy
    // connects to it.
    QSignalSpy change{&box, &SourceBox::Change};
    QSignalSpy selChange{&box, &SourceBox::SelChange};
    QSignalSpy keyUp{&box, &SourceBox::KeyUp};
};

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

// True when p falls between the two halves of a surrogate pair, which is not a character boundary.
// In "x" followed by kEmoji, p = 2 is such a place. The box moves such a position to the start of
// its character, so the loops skip it.
bool insideSurrogatePair(const QString& s, int p) {
    return p > 0 && p < s.size() && s[p - 1].isHighSurrogate() && s[p].isLowSurrogate();
}

TEST_F(SourceBoxTest, TextAndPositionsAreExact) {
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"CR LF", "<p>\r\n<b>x</b>\r\n"},
        {"lone CR", "a\rb\r\rc"},
        {"lone LF", "a\nb\n\nc"},
        {"mixed line ends", "a\r\nb\rc\nd\n\re"},
        {"tabs", "\t<td>\tx\t</td>"},
        {"accents", QString::fromUtf8("caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC")},
        {"outside the BMP", "x" + kEmoji + "y\r\n" + kEmoji + kEmoji + "z"},
        {"NUL", QString::fromUtf8("a\0b", 3)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText(c.text);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.TextLength(), c.text.size());
        // Every boundary from 0 up to and including the end is selected to the end of the text,
        // and the selection must read back exactly as mid(p). This checks the position mapping at
        // each character, and at each CR, LF or NUL.
        for (int p = 0; p <= c.text.size(); ++p) {
            if (insideSurrogatePair(c.text, p)) continue;
            SCOPED_TRACE(p);
            box.select(p, c.text.size() - p);
            EXPECT_EQ(box.SelStart(), p);
            EXPECT_EQ(box.SelLength(), c.text.size() - p);
            EXPECT_EQ(box.SelText(), c.text.mid(p));
        }
    }
}

// UTF-8 cannot hold a lone surrogate: the text read back is what the box holds, as long as it has it.
TEST_F(SourceBoxTest, ALoneSurrogateReadsBackAsTheBoxHoldsIt) {
    // The expected text is whatever a round trip through UTF-8 makes of the lone surrogate, so the
    // test depends on no particular replacement. Setting the read-back text again must leave it as
    // it is.
    const QString text = QString("a") + QChar(0xD800) + "b";
    box.setText(text);
    EXPECT_EQ(box.Text(), QString::fromUtf8(text.toUtf8()));
    EXPECT_EQ(box.TextLength(), box.Text().size());
    box.setText(box.Text());
    EXPECT_EQ(box.Text(), QString::fromUtf8(text.toUtf8()));
}

TEST_F(SourceBoxTest, PositionsClampToTheText) {
    const QString text = "ab" + kEmoji + "cd";  // 6 units
    box.setText(text);
    box.setSelStart(100);
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelStart(-4);
    EXPECT_EQ(box.SelStart(), 0);
    // Position 3 falls between the halves of the pair at 2 and 3, so the start moves back to 2.
    // The length of 1000 then clamps to the 4 units that remain.
    box.select(3, 1000);
    EXPECT_EQ(box.SelStart(), 2);  // inside the pair: the start of its character
    EXPECT_EQ(box.SelLength(), 4);
    // A negative length gives an empty selection at the start rather than one that runs backwards.
    box.select(1, -3);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 0);
    box.select(1, 2);
    // Changing the length keeps the start. Three units from 1 are "b" and both halves of the
    // emoji.
    box.setSelLength(3);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelText(), "b" + kEmoji);
}

// Positions along one long line full of wide characters, mapped out of order and across edits,
// must agree with a plain count of the text.
TEST_F(SourceBoxTest, PositionsInALongLineOfWideCharactersStayRight) {
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += (i % 7 == 0 ? kEmoji : i % 3 == 0 ? QString::fromUtf8("\xC3\xA9") : "a");
    box.setText(text);
    // A fixed seed makes each run of the test visit the same positions.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        int p = static_cast<int>(random() % (text.size() + 1));
        if (insideSurrogatePair(text, p)) --p;
        box.setSelStart(p);
        ASSERT_EQ(box.SelStart(), p) << "round " << round;
        // Every 50th round inserts an emoji at the caret and does the same to the expected text,
        // so later lookups run over an edited line.
        if (round % 50 == 49) {
            box.setSelText(kEmoji);
            text.insert(p, kEmoji);
            ASSERT_EQ(box.SelStart(), p + 2);
        }
    }
    EXPECT_EQ(box.Text(), text);
}

TEST_F(SourceBoxTest, SelTextReplacesTheSelectionAndPutsTheCaretAfterIt) {
    box.setText("<b>old</b>");
    box.select(3, 3);
    box.setSelText("new" + kEmoji + "\r\n");
    EXPECT_EQ(box.Text(), "<b>new" + kEmoji + "\r\n</b>");
    // The inserted text is 3 letters, 2 units of emoji and 2 of CR LF, so the caret ends 7 units
    // after the start at 3.
    EXPECT_EQ(box.SelStart(), 3 + 7);
    EXPECT_EQ(box.SelLength(), 0);

    box.setSelStart(0);
    box.setSelText("<i>");  // nothing selected: inserts at the caret
    EXPECT_EQ(box.Text(), "<i><b>new" + kEmoji + "\r\n</b>");
    EXPECT_EQ(box.SelStart(), 3);

    box.select(0, 3);
    box.setSelText("");  // removes the selection
    EXPECT_EQ(box.Text(), "<b>new" + kEmoji + "\r\n</b>");
    EXPECT_EQ(box.SelStart(), 0);
}

TEST_F(SourceBoxTest, FindSearchesAndSelects) {
    // The emoji takes units 0 and 1, which moves every later match along by 2. For example, the
    // first "hello" is at 8 and "TABLE" is at 27, inside "<TABLE>".
    const QString text = kEmoji + "Hello hello\r\nHELLOworld <TABLE> table";
    struct Case {
        const char* name;
        QString what;
        int start, end, options, expected;
    };
    // The whole-word cases depend on what counts as a boundary. "HELLO" at 15 runs straight into
    // "world", so it is not a whole word, while the angle brackets around "TABLE" do count as
    // boundaries. The end is exclusive: "world" spans 20 to 25, so an end of 24 misses it.
    const Case cases[] = {
        {"ignores case by default", "hello", 0, -1, SourceBox::NoOptions, 2},
        {"from a start position", "hello", 3, -1, SourceBox::NoOptions, 8},
        {"match case", "hello", 0, -1, SourceBox::MatchCase, 8},
        {"match case, absent", "HeLLo", 0, -1, SourceBox::MatchCase, -1},
        {"whole word skips a word's start", "HELLO", 9, -1, SourceBox::WholeWord, -1},
        {"whole word with match case", "table", 0, -1, SourceBox::WholeWord | SourceBox::MatchCase, 34},
        {"whole word, any case", "table", 0, -1, SourceBox::WholeWord, 27},
        {"across a line end", "hello\r\nhello", 0, -1, SourceBox::NoOptions, 8},
        {"within an end position", "world", 0, 24, SourceBox::NoOptions, -1},
        {"up to an end position", "world", 0, 25, SourceBox::NoOptions, 20},
        {"end past the text", "table", 30, 1000, SourceBox::NoOptions, 34},
        {"start at the end", "e", 39, -1, SourceBox::NoOptions, -1},
        {"start beyond the end", "e", 500, -1, SourceBox::NoOptions, -1},
        {"negative start", "hello", -5, -1, SourceBox::NoOptions, 2},
        {"empty text", "", 0, -1, SourceBox::NoOptions, -1},
        {"absent", "xyz", 0, -1, SourceBox::NoOptions, -1},
        {"wide character", kEmoji + "H", 0, -1, SourceBox::NoOptions, 0},
    };
    box.setText(text);
    ASSERT_EQ(text.size(), 39);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed search has to leave this selection of "Hel" alone, while a match replaces it
        // with the text found.
        box.select(1 + 1, 3);  // a selection that only a match replaces
        EXPECT_EQ(box.Find(c.what, c.start, c.end, c.options), c.expected);
        if (c.expected >= 0) {
            EXPECT_EQ(box.SelStart(), c.expected);
            // The texts are compared in lower case because a search that ignores case can match a
            // text that differs from what was searched for.
            EXPECT_EQ(box.SelText().toLower(), c.what.toLower());
        } else {
            EXPECT_EQ(box.SelStart(), 2);
            EXPECT_EQ(box.SelLength(), 3);
        }
    }
}

TEST_F(SourceBoxTest, FindIgnoresTheCaseOfAccentedLetters) {
    box.setText(QString::fromUtf8("x \xC3\x89T\xC3\x89"));
    // The search ignores case beyond ASCII as well: upper-case accented letters match the
    // lower-case search text.
    EXPECT_EQ(box.Find(QString::fromUtf8("\xC3\xA9t\xC3\xA9")), 2);
}

TEST_F(SourceBoxTest, EventsComeOnlyWithRealChanges) {
    box.setText("abc");
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(selChange.count(), 0);  // the caret stays at 0

    resetSpies();
    // Setting the same text again, selecting where the caret already is, and replacing an empty
    // selection with nothing change nothing, so none of them may raise an event.
    box.setText("abc");
    box.select(0, 0);
    box.setSelText("");
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(selChange.count(), 0);

    box.select(1, 1);
    EXPECT_EQ(selChange.count(), 1);
    box.select(1, 1);
    box.setSelLength(1);
    EXPECT_EQ(selChange.count(), 1);
    box.setSelLength(2);
    EXPECT_EQ(selChange.count(), 2);

    resetSpies();
    // The selection "bc" becomes "XY", and the caret moves from 1 to 3, so each event comes
    // exactly once.
    box.setSelText("XY");  // a deletion and an insertion, reported once
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(selChange.count(), 1);

    resetSpies();
    box.setText("other");  // the caret goes back to the start
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(selChange.count(), 1);

    resetSpies();
    // The first Find selects 2 to 5. The second selects the same range, and the failed one leaves
    // it, so only one SelChange comes.
    EXPECT_EQ(box.Find("her"), 2);
    EXPECT_EQ(box.Find("her"), 2);
    EXPECT_EQ(box.Find("nothing"), -1);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(selChange.count(), 1);

    resetSpies();
    box.setFont(QFont("Serif", 12));
    box.setBackColor(Qt::yellow);
    box.setSelColor(Qt::red);
    box.setTextColors({{0, 3, Qt::blue}});
    box.clearTextColors(Qt::green);
    // Pending events are processed first, so any notification that was queued by the formatting
    // calls would be counted here too.
    QApplication::processEvents();
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(selChange.count(), 0);
    EXPECT_EQ(keyUp.count(), 0);
}

TEST_F(SourceBoxTest, TypingKeepsTheTextExactAndRaisesEvents) {
    box.setText("a\nb");
    box.setSelStart(1);
    resetSpies();
    QTest::keyClick(box.editor(), Qt::Key_Return);
    // The caret sat between "a" and the LF, so the new CR LF goes before the LF that was already
    // there, and the caret ends at 3.
    EXPECT_EQ(box.Text(), "a\r\n\nb");  // Enter writes CR LF; the lone LF stays
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(selChange.count(), 1);
    ASSERT_EQ(keyUp.count(), 1);
    EXPECT_EQ(keyUp[0][0].toInt(), int(Qt::Key_Return));
    // The second argument of KeyUp is 0 for a key with no modifier, and 1 for the Shift+X below.
    EXPECT_EQ(keyUp[0][1].toInt(), 0);

    resetSpies();
    box.select(0, 1);
    QTest::keyClick(box.editor(), 'X', Qt::ShiftModifier);  // typing over a selection
    EXPECT_EQ(box.Text(), "X\r\n\nb");
    EXPECT_EQ(change.count(), 1);
    ASSERT_GE(keyUp.count(), 1);
    EXPECT_EQ(keyUp[0][0].toInt(), int(Qt::Key_X));
    EXPECT_EQ(keyUp[0][1].toInt(), 1);

    resetSpies();
    // The caret is after the X at 1. A single Right steps over both units of CR LF and lands at 3.
    QTest::keyClick(box.editor(), Qt::Key_Right);  // moves the caret only, over CR LF at once
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(selChange.count(), 1);
    EXPECT_EQ(box.SelStart(), 3);

    resetSpies();
    QTest::keyClick(box.editor(), Qt::Key_Z, Qt::ControlModifier);  // undo the typed X
    EXPECT_EQ(box.Text(), "a\r\n\nb");
    EXPECT_EQ(change.count(), 1);
}

TEST_F(SourceBoxTest, AClickMovesTheCaretAndRaisesSelChangeOnly) {
    box.setText("ab\r\ncd");
    box.resize(300, 200);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    resetSpies();
    // Clicking far to the right of the first line puts the caret at that line's end, 2, before the
    // CR LF, and moving the caret is not a change of the text.
    QTest::mouseClick(box.editor()->viewport(), Qt::LeftButton, {}, QPoint(250, 3));  // right of "ab"
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(selChange.count(), 1);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(keyUp.count(), 0);
}

TEST_F(SourceBoxTest, SetTextClearsTheUndoHistory) {
    box.setText("first");
    box.setSelStart(5);
    QTest::keyClicks(box.editor(), "!");
    ASSERT_EQ(box.Text(), "first!");
    box.setText("second");
    resetSpies();
    // After setText there is nothing to undo, so Ctrl+Z must leave "second" unchanged and raise no
    // Change.
    QTest::keyClick(box.editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "second");
    EXPECT_EQ(change.count(), 0);
}

// The whole text replaced as one step of undo: positions stay exact where the old and the new text
// part inside a character or a CR LF pair, undo gives the old text back, an equal text is no step.
TEST_F(SourceBoxTest, ReplaceTextIsOneStepBackToTheOldText) {
    // Because the old and new texts share a surrogate half, the text they have in common at the
    // front or back ends in the middle of a character. The replacement still has to put whole
    // characters back.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x81");       // the same high surrogate as kEmoji
    const QString ideograph = QString::fromUtf8("\xF0\x9F\x88\x80");  // the same low surrogate
    struct Case {
        const char* name;
        QString before, after;
    };
    const Case cases[] = {
        {"a middle rewritten", "<p>one</p>\r\n", "<P>two</P>\r\n"},
        {"parting inside a pair, ahead", "a" + kEmoji + "b", "a" + grin + "b"},
        {"parting inside a pair, behind", "a" + kEmoji, "b" + ideograph},
        {"a CR LF pair split", "a\r\nb", "a\rb"},
        {"a CR LF pair made", "a\rb", "a\r\nb"},
        {"accents", QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "cafe \xE2\x82\xAC"},
        {"to nothing", "abc", ""},
        {"from nothing", "", "abc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourceBox fresh;  // with no history of an earlier case
        fresh.setText(c.before);
        QSignalSpy changed(&fresh, &SourceBox::Change);
        fresh.replaceText(c.after);
        EXPECT_EQ(fresh.Text(), c.after);
        EXPECT_EQ(changed.count(), 1);
        for (int p = 0; p <= c.after.size(); ++p) {
            if (insideSurrogatePair(c.after, p)) continue;
            fresh.select(p, c.after.size() - p);
            EXPECT_EQ(fresh.SelText(), c.after.mid(p)) << p;
        }
        // One undo must restore the old text, and with nothing left to undo afterwards. This shows
        // that the replacement was a single step and that setText left no history of its own.
        fresh.editor()->undo();
        EXPECT_EQ(fresh.Text(), c.before);
        EXPECT_FALSE(fresh.editor()->isUndoAvailable());
        fresh.editor()->redo();
        EXPECT_EQ(fresh.Text(), c.after);
    }

    // Replacing a text with an equal one adds no step to undo and raises no event.
    box.setText("same");
    resetSpies();
    box.replaceText("same");
    EXPECT_FALSE(box.editor()->isUndoAvailable());
    EXPECT_EQ(change.count(), 0);
}

TEST_F(SourceBoxTest, PastedAndDroppedTextKeepsItsLineEnds) {
    box.setText("[]");
    box.setSelStart(1);
    resetSpies();
    QApplication::clipboard()->setText("a\nb\rc\r\nd");
    QTest::keyClick(box.editor(), Qt::Key_V, Qt::ControlModifier);
    // Pasted text keeps each LF, CR and CR LF as they were, unlike Enter. The caret ends after the
    // 8 pasted units, at 9.
    EXPECT_EQ(box.Text(), "[a\nb\rc\r\nd]");
    EXPECT_EQ(box.SelStart(), 9);
    EXPECT_EQ(change.count(), 1);

    box.editor()->paste();  // the context menu's Paste
    EXPECT_EQ(box.Text(), "[a\nb\rc\r\nda\nb\rc\r\nd]");

    box.setText("xyz");
    box.resize(300, 200);
    box.show();
    QMimeData dragged;
    dragged.setText("1\n2\r");
    // A drop goes to the widget the drag entered.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.editor()->viewport(), &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.editor()->viewport(), &drop);
    // The drop at the top-left corner inserts the text before "xyz", keeps its line ends, and
    // leaves the dropped text selected.
    EXPECT_EQ(box.Text(), "1\n2\rxyz");
    EXPECT_EQ(box.SelText(), "1\n2\r");
}

// A long line gets a twin style in its uncoloured text; nothing a caller sees may show it.
TEST_F(SourceBoxTest, ALongLineKeepsItsTextColoursAndPositions) {
    QString line;
    while (line.size() < 5000) line += "<td align=\"right\">" + kEmoji + " 12.50</td>";
    box.setText(line + "\r\nshort");
    const QColor red(200, 0, 0);
    box.setTextColors({{4, 5, red}});
    box.setSelStart(line.size());
    box.setSelText("x y");
    // The positions checked include uncoloured text on the long line and the space of the inserted
    // "x y", and all of them must read as black. The twin style is never reported as a colour.
    for (const int p : {0, 3, 4, 8, 9, 10, 2000, int(line.size()) + 1})
        EXPECT_EQ(box.textColorAt(p), p >= 4 && p < 9 ? red : QColor(0, 0, 0)) << p;
    EXPECT_EQ(box.Text(), line + "x y\r\nshort");
    EXPECT_EQ(box.SelStart(), line.size() + 3);
    // Clearing to red reaches the twin-styled text too, so position 2000 reads red.
    box.clearTextColors(red);
    EXPECT_EQ(box.textColorAt(2000), red);
}

// Screen readers read the box through a text interface that counts UTF-16 positions, as the box does.
TEST_F(SourceBoxTest, ScreenReadersSeeTheTextAtTheBoxPositions) {
    // In this text "a" is at 0, the emoji at 1 and 2, "b" at 3, CR LF at 4 and 5, and "<p>" at 6,
    // giving 17 units in all. The reader's offsets must match these.
    const QString text = "a" + kEmoji + "b\r\n<p>" + QString::fromUtf8("caf\xC3\xA9") + "</p>";
    box.setText(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.editor());
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* reader = accessible->textInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->characterCount(), text.size());
    EXPECT_EQ(reader->text(0, text.size()), text);
    EXPECT_EQ(reader->text(3, 10), "b\r\n<p>c");

    box.select(6, 3);
    int start = -1, end = -1;
    reader->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(6, 9));
    // The cursor reported is the end of the selection, 9, after "<p>".
    EXPECT_EQ(reader->cursorPosition(), 9);
    reader->setSelection(0, 1, 3);
    EXPECT_EQ(box.SelText(), kEmoji);

    EXPECT_EQ(reader->textAtOffset(7, QAccessible::LineBoundary, &start, &end),
              "<p>" + QString::fromUtf8("caf\xC3\xA9") + "</p>");
    EXPECT_EQ(std::pair(start, end), std::pair(6, int(text.size())));
    // Asked for the character at 1, the reader returns both halves of the emoji, from 1 to 3.
    EXPECT_EQ(reader->textAtOffset(1, QAccessible::CharBoundary, &start, &end), kEmoji);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
}

// The colours expected after painting the runs in order over a text of one colour.
std::vector<QRgb> paint(int length, QRgb base, const std::vector<platform::ColorRange>& runs) {
    std::vector<QRgb> colors(length, base);
    for (const auto& run : runs)
        for (qint64 p = std::max(run.start, 0); p < std::min<qint64>(length, qint64(run.start) + run.length);
             ++p)
            colors[p] = run.color.rgb();
    return colors;
}

TEST_F(SourceBoxTest, ColouringKeepsTheTextAndPaintsLaterRunsOverEarlierOnes) {
    // The tag "<a href=\"x\">" takes units 0 to 11, the emoji 12 and 13, "caf" 14 to 16, and the
    // accented letter 17.
    const QString text = "<a href=\"x\">" + kEmoji + "caf" + QString::fromUtf8("\xC3\xA9") + "</a>\r\nend";
    box.setText(text);
    box.select(1, 2);
    resetSpies();
    const std::vector<platform::ColorRange> runs = {
        {0, 100, QColor(0, 0, 0)},   // past the end: clamped
        {0, 12, QColor(0, 0, 255)},  // the tag
        {7, 5, QColor(255, 0, 0)},   // the value, over the tag
        {12, 6, QColor(0, 128, 0)},  // the text, starting with a wide character
        {-3, 4, QColor(9, 9, 9)},    // from before the start
        {15, 0, QColor(1, 2, 3)},    // empty: ignored
    };
    box.setTextColors(runs);
    const auto expected = paint(text.size(), qRgb(0, 0, 0), runs);
    for (int p = 0; p < text.size(); ++p) {
        if (insideSurrogatePair(text, p)) continue;
        EXPECT_EQ(box.textColorAt(p).rgb(), expected[p]) << "at " << p;
    }
    EXPECT_EQ(box.Text(), text);
    // Colouring must not move the selection that was made before it.
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 2);

    box.select(0, 2);
    // Only the two selected units take the new colour; unit 2 keeps the colour its run gave it.
    box.setSelColor(QColor(200, 100, 0));
    EXPECT_EQ(box.textColorAt(0), QColor(200, 100, 0));
    EXPECT_EQ(box.textColorAt(1), QColor(200, 100, 0));
    EXPECT_EQ(box.textColorAt(2).rgb(), expected[2]);

    box.clearTextColors(QColor(10, 20, 30));
    for (int p : {0, 7, 12, 20, int(text.size()) - 1}) EXPECT_EQ(box.textColorAt(p), QColor(10, 20, 30));
    EXPECT_EQ(box.Text(), text);
    QApplication::processEvents();
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(selChange.count(), 1);  // the select above only
}

// Runs in scattered order over a long text with wide characters on some lines and one very long
// line, with jumps far enough apart that the conversion has to look positions up afresh.
TEST_F(SourceBoxTest, ManyRunsInAnyOrderLandOnTheirCharacters) {
    QString text;
    std::mt19937 random(11);
    for (int line = 0; line < 400; ++line) {
        const int width = line == 200 ? 150000 : int(random() % 200);
        for (int i = 0; i < width; ++i) {
            const unsigned r = random() % 40;
            text += r == 0   ? kEmoji
                    : r == 1 ? QString::fromUtf8("\xE2\x82\xAC")
                             : QString(QChar('a' + r % 26));
        }
        // Line ends cycle through CR LF, LF and CR.
        text += line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r";
    }
    box.setText(text);
    std::vector<platform::ColorRange> runs;
    for (int i = 0; i < 3000; ++i) {
        int start = int(random() % text.size());
        int end = std::min(int(text.size()), start + int(random() % 300));
        // Both ends are moved off the middle of a pair, the start back and the end forward, so
        // each run covers whole characters.
        if (insideSurrogatePair(text, start)) --start;
        if (insideSurrogatePair(text, end)) ++end;
        // Only 15 colours can come out of this, so many runs share a colour.
        runs.push_back({start, end - start, QColor::fromRgb(random() % 5 * 50, 0, random() % 3 * 60)});
    }
    // Over the colours the box has, then over one that covers the whole text first.
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "over the box's colours");
        // The second pass puts a run that reaches past both ends of the text in front of the
        // others, so every later run paints over it.
        if (covered) runs.insert(runs.begin(), {-5, int(text.size()) + 9, QColor(7, 8, 9)});
        box.setTextColors(runs);
        const auto expected = paint(text.size(), qRgb(0, 0, 0), runs);
        int wrong = 0;
        for (int p = 0; p < text.size(); p += 7) {
            if (insideSurrogatePair(text, p)) continue;
            // Every seventh unit is sampled. Mismatches are all counted, but only the first four
            // are reported one by one.
            if (box.textColorAt(p).rgb() != expected[p] && ++wrong < 5) ADD_FAILURE() << "colour at " << p;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(box.Text(), text);
    }
}

// Colours that no character shows any more make room for new ones, however many passes run.
TEST_F(SourceBoxTest, ColoursStayExactAcrossManyPasses) {
    box.setText("<p>some text</p>");
    for (int pass = 0; pass < 600; ++pass) {
        // All 600 colours are different, and each pass repaints all the coloured characters, so
        // the colours of earlier passes go out of use.
        const QColor color = QColor::fromRgb(pass % 256, pass / 256, 77);
        box.setTextColors({{0, 3, color}, {12, 4, color}});
        ASSERT_EQ(box.textColorAt(0), color) << "pass " << pass;
        ASSERT_EQ(box.textColorAt(15), color) << "pass " << pass;
    }
}

TEST_F(SourceBoxTest, FontAndBackgroundApplyToAllText) {
    EXPECT_EQ(box.font().family(), "Comic Sans MS");
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 9.75);
    EXPECT_EQ(box.backColor(), QColor(Qt::white));

    box.setText("<b>x</b>");
    box.setTextColors({{0, 3, Qt::blue}});
    QFont font("DejaVu Sans");
    font.setPointSizeF(12.5);
    font.setBold(true);
    font.setItalic(true);
    box.setFont(font);
    box.setBackColor(QColor(20, 30, 40));
    EXPECT_EQ(box.font(), font);
    EXPECT_EQ(box.backColor(), QColor(20, 30, 40));
    QsciScintilla* e = box.editor();
    for (long position : {0L, 4L}) {  // a coloured and a plain character
        SCOPED_TRACE(position);
        const long style = e->SendScintilla(Sci::SCI_GETSTYLEAT, position) & 0xff;
        // The fractional size is given in hundredths of a point: 12.5 gives 1250.
        EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, style), 1250);
        EXPECT_TRUE(e->SendScintilla(Sci::SCI_STYLEGETBOLD, style));
        EXPECT_TRUE(e->SendScintilla(Sci::SCI_STYLEGETITALIC, style));
        // The background is packed with red in the low byte, so (20, 30, 40) gives 20 | 30 << 8 |
        // 40 << 16.
        EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETBACK, style), 20 | 30 << 8 | 40 << 16);
    }
    EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT), 20 | 30 << 8 | 40 << 16);
    // A colour given out after the change gets the same font.
    box.setTextColors({{4, 1, Qt::red}});
    const long style = e->SendScintilla(Sci::SCI_GETSTYLEAT, 4) & 0xff;
    EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, style), 1250);
    EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETBACK, style), 20 | 30 << 8 | 40 << 16);
    EXPECT_EQ(box.textColorAt(0), QColor(Qt::blue));
    EXPECT_EQ(box.textColorAt(4), QColor(Qt::red));

    // A font or palette handed down by the window leaves the box's look alone.
    QWidget& widget = box;
    // Calling through a QWidget reference reaches the widget's own setFont and setPalette rather
    // than the box's, which is how a parent window hands them down.
    widget.setFont(QFont("Monospace", 20));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::green);
    palette.setColor(QPalette::Text, Qt::magenta);
    widget.setPalette(palette);
    for (long position : {0L, 4L, 6L}) {
        const long style = e->SendScintilla(Sci::SCI_GETSTYLEAT, position) & 0xff;
        EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, style), 1250);
        EXPECT_EQ(e->SendScintilla(Sci::SCI_STYLEGETBACK, style), 20 | 30 << 8 | 40 << 16);
    }
    EXPECT_EQ(box.textColorAt(0), QColor(Qt::blue));
    EXPECT_EQ(box.textColorAt(4), QColor(Qt::red));
    EXPECT_EQ(box.textColorAt(6), QColor(Qt::black));
}

}  // namespace
