// In every window the keys go only where the user sees: the round of Tab and Shift+Tab visits only
// controls in view, the access key of a control kept out of view changes nothing, and keys typed
// right after the window opens leave the controls out of view as they were.
#include <QAbstractSlider>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <functional>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "builder/FrmPop.h"
#include "builder/FrmTerms.h"
#include "designers/Fader5.h"
#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "editor/About.h"
#include "editor/Find.h"
#include "editor/FrmHelp.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
#include "editor/Wait.h"
#include "editor/color.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmAutoColor.h"
#include "elements/FrmBody.h"
#include "elements/FrmColorcode.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "elements/Pics.h"
#include "support/WindowTest.h"

namespace {

using platform::Forms;

struct WindowRow {
    const char* name;
    std::function<platform::Form&()> open;
};

template <class T>
WindowRow row(const char* name) {
    return {name, [] { return std::ref(static_cast<platform::Form&>(Forms::get<T>())); }};
}

class KeysWhereSeenTest : public testing_support::WindowTest<> {
  protected:
    // Seen as the toolkit paints it: some part of the control is left to paint inside the window.
    static bool seen(const QWidget* w) { return !w->visibleRegion().isEmpty(); }

    static QList<QWidget*> controls(const platform::Form& form) {
        QList<QWidget*> found;
        for (QWidget* w : form.findChildren<QWidget*>())
            if (w->window() == &form && w->isVisibleTo(&form)) found << w;
        return found;
    }
    static QList<QWidget*> unseen(const platform::Form& form) {
        QList<QWidget*> found;
        for (QWidget* w : controls(form))
            if (!seen(w)) found << w;
        return found;
    }
    // What a control out of view holds: ticked or set, its text, its value.
    static QStringList state(const QList<QWidget*>& list) {
        QStringList values;
        for (QWidget* w : list) {
            QString v;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) v = b->isChecked() ? "on" : "off";
            if (auto* e = qobject_cast<QLineEdit*>(w)) v = e->text();
            if (auto* t = qobject_cast<QTextEdit*>(w)) v = t->toPlainText();
            if (auto* s = qobject_cast<QAbstractSlider*>(w)) v = QString::number(s->value());
            values << w->objectName() + w->metaObject()->className() + ":" + v;
        }
        return values;
    }
    // The access key a control answers: its caption's, or the caption's that names it.
    static QKeySequence accessKey(const QWidget* w, const platform::Form& form) {
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QKeySequence::mnemonic(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) return QKeySequence::mnemonic(g->title());
        for (const QLabel* caption : form.findChildren<QLabel*>())
            if (caption->buddy() == w) return QKeySequence::mnemonic(caption->text());
        return {};
    }
    static QWidget* keysTarget(platform::Form& form) {
        QWidget* f = QApplication::focusWidget();
        return f ? f : &form;
    }
};

TEST_F(KeysWhereSeenTest, InEveryWindowTheKeysGoOnlyWhereTheUserSees) {
    const WindowRow rows[] = {
        row<editor::Find>("Find"),
        row<editor::FrmWord>("FrmWord"),
        row<editor::FrmHelp>("FrmHelp"),
        row<editor::About>("About"),
        row<editor::Wait>("Wait"),
        row<editor::color>("color"),
        row<builder::FrmBuild1>("FrmBuild1"),
        row<builder::FrmBuild2>("FrmBuild2"),
        row<builder::FrmTerms>("FrmTerms"),
        row<builder::FrmPop>("FrmPop"),
        row<elements::FrmAddTable>("FrmAddTable"),
        row<elements::FrmBody>("FrmBody"),
        row<elements::FrmColorcode>("FrmColorcode"),
        row<elements::FrmHR>("FrmHR"),
        row<elements::FrmTable>("FrmTable"),
        row<elements::FrmAutoColor>("FrmAutoColor"),
        row<elements::Pics>("Pics"),
        row<designers::Fader5>("Fader5"),
        row<designers::FrmListChoose>("FrmListChoose"),
        row<designers::FrmList>("FrmList"),
        row<designers::FrmList2>("FrmList2"),
        row<designers::FrmFonts>("FrmFonts"),
        row<designers::FrmChar>("FrmChar"),
    };
    web().Show();
    int accessKeysTried = 0;
    for (const WindowRow& r : rows) {
        SCOPED_TRACE(r.name);
        platform::Form& form = r.open();
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const QList<QWidget*> outOfView = unseen(form);
        const QStringList held = state(outOfView);
        const QString page = source();

        // Typed at opening: the keys land where the user sees.
        if (QWidget* f = QApplication::focusWidget()) {
            EXPECT_TRUE(seen(f)) << f->metaObject()->className();
        }
        QTest::keyClick(keysTarget(form), Qt::Key_Space);
        QTest::keyClicks(keysTarget(form), "x");
        EXPECT_EQ(state(outOfView), held);

        // The round of the keys, both ways, at least once round.
        const int steps = int(controls(form).size()) + 2;
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(keysTarget(form), key, modifiers);
                QWidget* f = QApplication::focusWidget();
                if (f && f->window() == &form) {
                    EXPECT_TRUE(seen(f)) << "Tab reached an unseen " << f->metaObject()->className();
                }
            }
        }

        // The access keys of the controls out of view.
        for (QWidget* w : outOfView) {
            const QKeySequence key = accessKey(w, form);
            if (key.isEmpty()) continue;
            ++accessKeysTried;
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(keysTarget(form), key[0].key(), key[0].keyboardModifiers());
            auto* button = qobject_cast<QAbstractButton*>(w);
            EXPECT_FALSE(button && button->isDown()) << key.toString().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), before) << key.toString().toStdString();
        }
        QTest::qWait(200);  // room for a click that should not come
        EXPECT_EQ(state(outOfView), held);
        EXPECT_EQ(source(), page);

        Forms::discardAll();
        processEvents();
        web().Show();
    }
    // The text designer's "&Fade" and "&Wavy" at least.
    EXPECT_GE(accessKeysTried, 2);
}

}  // namespace
