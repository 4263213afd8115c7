// A key with Alt, Ctrl or Meta types nothing into any kind of box, built by the kit or not, while
// the boxes' own bindings (select all, copy, paste, undo) still run and what AltGr types still types.
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "platform/Controls.h"
#include "platform/SourceBox.h"
#include "support/Fixture.h"  // readable texts in failures

namespace {

namespace controls = platform::controls;

struct Box {
    const char* name;
    QWidget* widget;                // where the keys go
    std::function<QString()> text;  // what the box holds
};

class TypedKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { QApplication::clipboard()->clear(); }

    // As the keyboard delivers it on X: the letter's text comes along with Alt and Meta.
    static void press(QWidget* box, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
        QTest::sendKeyEvent(QTest::Click, box, key, text, modifiers);
    }

    QWidget window;
};

TEST_F(TypedKeysTest, AKeyWithAltCtrlOrMetaTypesNothingWhileBindingsAndAltGrStillWork) {
    auto* source = new platform::SourceBox(&window);
    QLineEdit* line = controls::textBox(&window, 0, 0, 3000, 285);
    QTextEdit* multi = controls::multiLineTextBox(&window, 0, 600, 3000, 900);
    QComboBox* combo = controls::typedCombo(&window, 0, 1800, 3000);
    auto* plainLine = new QLineEdit(&window);
    auto* plainMulti = new QPlainTextEdit(&window);
    source->setGeometry(0, 200, 300, 100);
    plainLine->setGeometry(0, 320, 200, 24);
    plainMulti->setGeometry(0, 360, 200, 60);
    window.resize(400, 440);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const Box boxes[] = {
        {"source box", source->findChild<QsciScintilla*>(), [=] { return source->Text(); }},
        {"text box", line, [=] { return line->text(); }},
        {"multi-line text box", multi, [=] { return multi->toPlainText(); }},
        {"typed combo box", combo, [=] { return combo->currentText(); }},
        {"line edit outside the kit", plainLine, [=] { return plainLine->text(); }},
        {"plain text edit outside the kit", plainMulti, [=] { return plainMulti->toPlainText(); }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.widget, nullptr);
        b.widget->setFocus();
        QTest::keyClicks(b.widget, "ab");
        // No binding: nothing is typed, whatever the modifiers.
        press(b.widget, Qt::Key_F, "f", Qt::AltModifier);
        press(b.widget, Qt::Key_Q, "q", Qt::AltModifier);
        press(b.widget, Qt::Key_H, "H", Qt::AltModifier | Qt::ShiftModifier);
        press(b.widget, Qt::Key_G, "g", Qt::MetaModifier);
        press(b.widget, Qt::Key_J, "j", Qt::ControlModifier);
        press(b.widget, Qt::Key_Q, "q", Qt::ControlModifier | Qt::AltModifier);
        // AltGr: a keyboard level of its own, the composed character and no Alt.
        press(b.widget, Qt::Key_At, "@", Qt::GroupSwitchModifier);
        press(b.widget, static_cast<Qt::Key>(0x20AC), QString::fromUtf8("\u20AC"), Qt::GroupSwitchModifier);
        QTest::keyClicks(b.widget, "c");
        const QString typed = QString::fromUtf8("ab@\u20ACc");
        EXPECT_EQ(b.text(), typed);

        // The bindings: select all, copy, paste after it, then undo the paste.
        press(b.widget, Qt::Key_A, "a", Qt::ControlModifier);
        press(b.widget, Qt::Key_C, "c", Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), typed);
        QTest::keyClick(b.widget, Qt::Key_End);
        press(b.widget, Qt::Key_V, "v", Qt::ControlModifier);
        EXPECT_EQ(b.text(), typed + typed);
        press(b.widget, Qt::Key_Z, "z", Qt::ControlModifier);
        EXPECT_EQ(b.text(), typed);
    }
}

}  // namespace
