// The multi-line box with texts Qt would lay out in time growing with the square of their length:
// the settings that keep it linear come in before such a text is laid out and go once it is gone,
// and the text itself is never touched.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>

#include "platform/Controls.h"
#include "platform/MultiLineTextBox.h"
#include "support/Fixture.h"

namespace {

using platform::kLargeBoxText;
using platform::kLongestWordWrappedRun;
using platform::MultiLineTextBox;

class MultiLineTextBoxTest : public testing_support::GavelryTest {
  protected:
    void SetUp() override {
        GavelryTest::SetUp();
        box = static_cast<MultiLineTextBox*>(platform::controls::multiLineTextBox(&window, 0, 0, 9375, 765));
        window.show();
    }
    bool wrapsAnywhere() const { return box->wordWrapMode() == QTextOption::WrapAnywhere; }
    bool barPinned() const { return box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

    QWidget window;
    MultiLineTextBox* box = nullptr;
};

TEST(UnbreakableRuns, FollowTheLineBreakRules) {
    const struct {
        QString text;
        bool longer;  // than 4
    } cases[] = {
        {"", false},
        {"abcd efgh\tijkl", false},
        {"abcde", true},
        {"ab\tcdefg", true},
        // No-break spaces join their words.
        {QString::fromUtf8("ab\u00A0cd\u00A0e"), true},
        // A line may break after a hyphen and between ideographs.
        {"ab-cd-ef", false},
        {QString::fromUtf8("\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::holdsUnbreakableRunLongerThan(c.text, 4), c.longer) << c.text.toStdString();
}

TEST_F(MultiLineTextBoxTest, ALongRunWrapsAnywhereUntilItIsGone) {
    EXPECT_FALSE(wrapsAnywhere());
    const QString run(kLongestWordWrappedRun + 1, u'x');
    const QString words = QString("word ").repeated(200);

    platform::setMultiLineText(box, words);
    EXPECT_FALSE(wrapsAnywhere());
    EXPECT_FALSE(barPinned());  // under the size that needs the bar

    // Typed or inserted into the text: set before the change is laid out.
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(run);
    EXPECT_TRUE(wrapsAnywhere());
    processEvents();
    EXPECT_TRUE(wrapsAnywhere());

    // A blank in the run ends it: dropped once events run.
    cursor.setPosition(words.size() + 10);
    cursor.insertText(" ");
    EXPECT_TRUE(wrapsAnywhere());
    processEvents();
    EXPECT_FALSE(wrapsAnywhere());
    EXPECT_EQ(box->toPlainText(), words + run.left(10) + " " + run.mid(10));
}

TEST_F(MultiLineTextBoxTest, ALargeTextKeepsItsScrollBarThroughAReplacement) {
    const QString large = QString("Vintage camera, tested and working.\n").repeated(kLargeBoxText / 36 + 1);
    platform::setMultiLineText(box, large);
    EXPECT_TRUE(barPinned());
    EXPECT_EQ(box->toPlainText(), large);

    // Replaced as a whole (emptied, then set): the bar stays through the empty moment.
    box->setPlainText(large + "x");
    EXPECT_TRUE(barPinned());
    processEvents();
    EXPECT_TRUE(barPinned());

    box->setPlainText("short");
    processEvents();
    EXPECT_FALSE(barPinned());
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());

    // A bar the window set itself stays as it is.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setPlainText(large);
    processEvents();
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MultiLineTextBoxTest, APastedRunIsSetUpBeforeItGoesIn) {
    const QString run = QString::fromUtf8("a\u00A0b") + QString(kLargeBoxText, u'x');
    QApplication::clipboard()->setText(run);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(wrapsAnywhere());
    EXPECT_TRUE(barPinned());
    EXPECT_EQ(box->document()->toRawText(), run);  // the no-break space kept

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    processEvents();
    EXPECT_FALSE(wrapsAnywhere());
    EXPECT_FALSE(barPinned());
}

}  // namespace
