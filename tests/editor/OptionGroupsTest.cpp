// Every window's option buttons, plain and graphical, driven by the mouse and the arrow keys: each
// group is the buttons of one container, exactly one of it is set once one was picked, a click on the
// set one keeps it set, and no group touches another.
#include <QApplication>
#include <QTest>
#include <functional>

#include "builder/FrmBuild1.h"
#include "designers/Fader5.h"
#include "designers/FrmList.h"
#include "editor/FrmWeb.h"
#include "elements/FrmAddTable.h"
#include "elements/FrmHR.h"
#include "elements/FrmTable.h"
#include "elements/Pics.h"
#include "support/WindowTest.h"

namespace {

using platform::Forms;
using Buttons = QList<QAbstractButton*>;

struct Group {
    const char* name;
    Buttons buttons;
    std::function<void()> reach = [] {};  // what the user does to see the group and make it usable
};

struct WindowRow {
    const char* name;
    // Opens the window and names its groups.
    std::function<QList<Group>()> open;
};

template <class T>
T& shown() {
    T& w = Forms::get<T>();
    w.Show();
    return w;
}

void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

class OptionGroupsTest : public testing_support::WindowTest<> {
  protected:
    static QList<bool> states(const QList<Group>& groups) {
        QList<bool> set;
        for (const Group& g : groups)
            for (const QAbstractButton* b : g.buttons) set << b->isChecked();
        return set;
    }
    static Buttons setOnes(const Buttons& group) {
        Buttons set;
        for (QAbstractButton* b : group)
            if (b->isChecked()) set << b;
        return set;
    }
    // The arrow key that points from one button towards another, as they lie on the screen.
    static Qt::Key arrowTowards(const QWidget* from, const QWidget* to) {
        const QPoint d = to->mapToGlobal(to->rect().center()) - from->mapToGlobal(from->rect().center());
        if (qAbs(d.x()) >= qAbs(d.y())) return d.x() > 0 ? Qt::Key_Right : Qt::Key_Left;
        return d.y() > 0 ? Qt::Key_Down : Qt::Key_Up;
    }
};

TEST_F(OptionGroupsTest, EachGroupHoldsExactlyOneSetUnderTheMouseAndTheKeys) {
    using namespace builder;
    using namespace designers;
    using namespace elements;
    const WindowRow rows[] = {
        {"FrmWeb",
         [] {
             editor::FrmWeb& w = web();
             w.Show();
             return QList<Group>{{"design on/off", {w.Option1, w.Option2}, [&w] {
                                      w.SSTab1->setTab(editor::FrmWeb::TabPreview);
                                  }}};
         }},
        {"FrmBuild1",
         [] {
             FrmBuild1& w = shown<FrmBuild1>();
             return QList<Group>{
                 {"pictures", {w.OptP1, w.OptP2}, [&w] { w.SSTab1->setTab(1); }},
                 {"shipping locations", {w.OptLS1, w.OptLS2, w.OptLS3}, [&w] { w.SSTab1->setTab(3); }},
                 {"shipping payer", {w.OptPS1, w.OptPS2}, [&w] { w.SSTab1->setTab(4); }}};
         }},
        {"FrmAddTable",
         [] {
             FrmAddTable& w = shown<FrmAddTable>();
             return QList<Group>{{"alignment", {w.Option1, w.Option2, w.Option3}}};
         }},
        {"FrmHR",
         [] {
             FrmHR& w = shown<FrmHR>();
             return QList<Group>{{"alignment", {w.Option5, w.Option4, w.Option3}}};
         }},
        {"FrmTable",
         [] {
             FrmTable& w = shown<FrmTable>();
             return QList<Group>{{"table alignment", {w.Option4, w.Option5, w.Option6}},
                                 {"cell alignment", {w.Option1, w.Option2, w.Option3}},
                                 {"list edit", {w.Opt1, w.Opt2}}};
         }},
        {"Pics",
         [] {
             Pics& w = shown<Pics>();
             return QList<Group>{{"alignment", {w.Option1, w.Option2, w.Option3}, [&w] {
                                      if (!w.ChkP->isChecked()) click(w.ChkP);
                                  }}};
         }},
        {"Fader5",
         [] {
             Fader5& w = shown<Fader5>();
             const auto tableOn = [&w] {
                 if (!w.Check7->isChecked()) click(w.Check7);
             };
             return QList<Group>{{"colour mode", {w.Opt1, w.Opt2, w.Opt3}},
                                 {"table alignment", {w.Option6, w.Option5, w.Option4}, tableOn},
                                 {"cell alignment", {w.Option1, w.Option2, w.Option3}, tableOn}};
         }},
        {"FrmList",
         [] {
             FrmList& w = shown<FrmList>();
             return QList<Group>{{"list kind", {w.Option1, w.Option2, w.Option6}}};
         }},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<Group> groups = row.open();
        QWidget* window = groups.first().buttons.first()->window();
        // The window's own activation, not its transient parent's (which the toolkit counts as its).
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        for (const Group& g : groups) {
            SCOPED_TRACE(g.name);
            g.reach();
            // The mouse: each button in turn, then back; each twice, the second click on the set one.
            Buttons order = g.buttons;
            for (int i = g.buttons.size() - 2; i >= 0; --i) order << g.buttons[i];
            for (QAbstractButton* b : order) {
                SCOPED_TRACE(b->toolTip().isEmpty() ? b->text().toStdString() : b->toolTip().toStdString());
                for (int n = 0; n < 2; ++n) {
                    QList<bool> before = states(groups);
                    click(b);
                    EXPECT_EQ(setOnes(g.buttons), Buttons{b});
                    // Only this group changed.
                    QList<bool> after = states(groups);
                    int at = 0;
                    for (const Group& other : groups) {
                        if (&other != &g) {
                            EXPECT_EQ(after.mid(at, other.buttons.size()),
                                      before.mid(at, other.buttons.size()))
                                << other.name;
                        }
                        at += other.buttons.size();
                    }
                }
            }
            // The keys: the arrows move the choice with the focus, to each button of the group.
            QAbstractButton* first = g.buttons.first();
            first->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), first);
            for (QAbstractButton* target : g.buttons) {
                for (int n = 0; n < 2 * g.buttons.size() && QApplication::focusWidget() != target; ++n) {
                    QWidget* from = QApplication::focusWidget();
                    QTest::keyClick(from, arrowTowards(from, target));
                    ASSERT_NE(QApplication::focusWidget(), from) << "the arrow key went nowhere";
                    EXPECT_EQ(setOnes(g.buttons),
                              Buttons{qobject_cast<QAbstractButton*>(QApplication::focusWidget())});
                }
                EXPECT_EQ(QApplication::focusWidget(), target);
            }
        }
        if (window != &web()) static_cast<platform::Form*>(window)->Unload();
        processEvents();
    }
}

}  // namespace
