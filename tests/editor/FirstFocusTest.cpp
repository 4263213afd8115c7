// Every window opens with the keys where the user starts, and typing right after it opens lands
// there: in the box the window names, else the first box the user sees; the box's text is replaced
// (or, for a start to complete, completed), never typed before. No window opens on a slider, a tab
// strip or a control the user cannot see.
#include <QApplication>
#include <QTest>
#include <functional>

#include "builder/FrmBuild1.h"
#include "builder/FrmBuild2.h"
#include "builder/FrmTerms.h"
#include "designers/Fader5.h"
#include "designers/FrmChar.h"
#include "designers/FrmFonts.h"
#include "designers/FrmList.h"
#include "designers/FrmList2.h"
#include "designers/FrmListChoose.h"
#include "editor/About.h"
#include "editor/Find.h"
#include "editor/FrmWeb.h"
#include "editor/FrmWord.h"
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

using editor::FrmWeb;
using platform::Forms;

class FirstFocusTest : public testing_support::WindowTest<> {
  protected:
    static void toolbar(int button) { web().Toolbar1->click(button); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static designers::FrmListChoose& listChooser() {
        toolbar(FrmWeb::ButtonList);
        return window<designers::FrmListChoose>();
    }
    static designers::FrmList2& specialList() {
        click(listChooser().Command2);
        return window<designers::FrmList2>();
    }
    // Page 1 of the builder filled in as far as Next needs.
    static builder::FrmBuild1& filledPage1() {
        toolbar(FrmWeb::ButtonCreate);
        builder::FrmBuild1& p1 = window<builder::FrmBuild1>();
        p1.Text1->setText("Lamp");
        p1.Text2->setPlainText("Old");
        p1.ChKPay[0]->setChecked(true);
        p1.TxSH1->setText("4");
        p1.OptP2->setChecked(true);
        p1.TxP[0]->setText("http://x/1.jpg");
        return p1;
    }
    static QString textOf(QWidget* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
        if (auto* edit = qobject_cast<QTextEdit*>(box)) return edit->toPlainText();
        return {};
    }
};

struct Row {
    const char* name;
    std::function<void()> open;               // as the user opens the window
    std::function<platform::Form&()> window;  // the window opened
    std::function<QWidget*()> start;          // where the keys go
    QString typed;                            // typed right after opening; empty: no box there
    QString expected;                         // the box's text then
};

template <class T>
std::function<platform::Form&()> the() {
    return [] { return std::ref(static_cast<platform::Form&>(Forms::get<T>())); };
}

template <class T, class F>
std::function<QWidget*()> control(F member) {
    return [member] { return static_cast<QWidget*>(Forms::get<T>().*member); };
}

TEST_F(FirstFocusTest, EachWindowOpensWhereTheUserStartsAndTypingReplacesTheBoxText) {
    using namespace elements;
    using namespace designers;
    using namespace builder;
    using editor::About;
    using editor::color;
    using editor::Find;
    using editor::FrmWord;
    const Row rows[] = {
        // Named by the window's design.
        {"rule width", [] { toolbar(FrmWeb::ButtonRule); }, the<FrmHR>(), control<FrmHR>(&FrmHR::Text1), "7",
         "7"},
        {"picture address", [] { toolbar(FrmWeb::ButtonPicture); }, the<Pics>(), control<Pics>(&Pics::Text1),
         "x.com/a.jpg", "http://x.com/a.jpg"},
        {"find", [] { web().munfind->trigger(); }, the<Find>(), control<Find>(&Find::Check1), "", ""},
        {"highlight colours", [] { web().munhighlightcolor->trigger(); }, the<color>(),
         control<color>(&color::Command1), "", ""},
        {"list chooser", [] { toolbar(FrmWeb::ButtonList); }, the<FrmListChoose>(),
         control<FrmListChoose>(&FrmListChoose::Command1), "", ""},
        {"quick words", [] { web().muQW->trigger(); }, the<FrmWord>(), control<FrmWord>(&FrmWord::Text1),
         "sale", "sale"},
        // Where the user starts writing.
        {"table designer", [] { toolbar(FrmWeb::ButtonTable); }, the<FrmTable>(),
         control<FrmTable>(&FrmTable::Text1), "Item", "Item"},
        {"text designer", [] { toolbar(FrmWeb::ButtonText); }, the<Fader5>(), control<Fader5>(&Fader5::Text1),
         "Sale", "Sale"},
        {"special-character list", [] { specialList(); }, the<FrmList2>(),
         control<FrmList2>(&FrmList2::Text1), "Apples", "Apples"},
        {"terms editor", [] { click(filledPage1().Command3); }, the<FrmTerms>(),
         [] { return window<FrmTerms>().WebBrowser1->widget(); }, "", ""},
        // The first box the user sees.
        {"quick table rows", [] { web().munaddtable->trigger(); }, the<FrmAddTable>(),
         control<FrmAddTable>(&FrmAddTable::txtRows), "3", "3"},
        {"colour code", [] { web().muncolorcode->trigger(); }, the<FrmColorcode>(),
         control<FrmColorcode>(&FrmColorcode::Text3), "FF0000", "FF0000"},
        {"list", [] { click(listChooser().Command1); }, the<FrmList>(), control<FrmList>(&FrmList::Text1),
         "Pears", "Pears"},
        {"font picker", [] { click(specialList().Command15); }, the<FrmFonts>(),
         control<FrmFonts>(&FrmFonts::Combo1), "Verdana", "Verdana"},
        {"character picker", [] { click(specialList().Command1); }, the<FrmChar>(),
         control<FrmChar>(&FrmChar::Combo1), "Wingdings", "Wingdings"},
        {"builder page 1", [] { toolbar(FrmWeb::ButtonCreate); }, the<FrmBuild1>(),
         control<FrmBuild1>(&FrmBuild1::Text1), "Lamp", "Lamp"},
        {"builder page 2", [] { click(filledPage1().Command1); }, the<FrmBuild2>(),
         control<FrmBuild2>(&FrmBuild2::Combo3), "Title:", "Title:"},
        // No box: the first control the user sees.
        {"two cell colours",
         [] {
             toolbar(FrmWeb::ButtonTable);
             click(window<FrmTable>().Check1);
         },
         the<FrmAutoColor>(), control<FrmAutoColor>(&FrmAutoColor::Command1), "", ""},
        {"about", [] { web().muabout->trigger(); }, the<About>(), control<About>(&About::Command1), "", ""},
        // The background box, first in the keyboard's round, lies out of view.
        {"body colours", [] { toolbar(FrmWeb::ButtonBody); }, the<FrmBody>(),
         control<FrmBody>(&FrmBody::Check2), "", ""},
    };
    web().Show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.open();
        processEvents();
        platform::Form& opened = r.window();
        ASSERT_TRUE(opened.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, r.start()) << "the keys are on a "
                                    << (focus ? focus->metaObject()->className() : "nothing");
        if (!r.typed.isEmpty() && focus) {
            QTest::keyClicks(focus, r.typed);
            EXPECT_EQ(textOf(r.start()), r.expected);
        }
        Forms::discardAll();
        processEvents();
        web().Show();
    }
}

// A window hidden by its own step and shown again starts where the user starts, as at its first
// showing, wherever the user left the keys before.
TEST_F(FirstFocusTest, EachWindowShownAgainStartsWhereTheUserStarts) {
    using namespace elements;
    using namespace designers;
    using namespace builder;
    struct Again {
        const char* name;
        std::function<void()> open;  // as the user opens the window, the first time and again
        std::function<platform::Form&()> window;
        std::function<void()> hide;  // the window's own step that hides it
        std::function<QWidget*()> start;
        QString typed;
    };
    const Again rows[] = {
        {"colour code", [] { web().muncolorcode->trigger(); }, the<FrmColorcode>(),
         [] { click(window<FrmColorcode>().Command4); }, control<FrmColorcode>(&FrmColorcode::Text3),
         "#FF0000"},
        {"character picker", [] { click(specialList().Command1); }, the<FrmChar>(),
         [] { click(window<FrmChar>().Command1); }, control<FrmChar>(&FrmChar::Combo1), "Wingdings"},
        {"two cell colours",
         [] {
             if (!Forms::isLoaded<FrmTable>()) toolbar(FrmWeb::ButtonTable);
             FrmTable& table = window<FrmTable>();
             table.Check1->setChecked(false);
             click(table.Check1);
         },
         the<FrmAutoColor>(), [] { click(window<FrmAutoColor>().Command1); },
         control<FrmAutoColor>(&FrmAutoColor::Command1), ""},
        {"builder page 1",
         [] {
             if (Forms::isLoaded<FrmBuild2>())
                 click(window<FrmBuild2>().Command6);  // Back
             else
                 filledPage1();
         },
         the<FrmBuild1>(), [] { click(window<FrmBuild1>().Command1); }, control<FrmBuild1>(&FrmBuild1::Text1),
         "Desk"},
    };
    web().Show();
    for (const Again& r : rows) {
        SCOPED_TRACE(r.name);
        r.open();
        platform::Form& first = r.window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
        ASSERT_EQ(QApplication::focusWidget(), r.start());
        // The user goes on round the controls, then the window hides itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), r.start());
        r.hide();
        processEvents();
        ASSERT_FALSE(first.isVisible());

        r.open();
        processEvents();
        platform::Form& again = r.window();
        ASSERT_EQ(&again, &first);  // the same window, shown again
        ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == r.start(); }))
            << "the keys are elsewhere";
        if (!r.typed.isEmpty()) {
            QTest::keyClicks(QApplication::focusWidget(), r.typed);
            EXPECT_EQ(textOf(r.start()), r.typed);
        }
        Forms::discardAll();
        processEvents();
        web().Show();
    }
}

}  // namespace
