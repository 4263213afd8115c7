// Rules of the control kit that every window shares: a control that is not enabled takes no mouse
// steps, the end of typing in a combo box is no pick, combo lists open wide enough for their
// entries, a slider, a check box and an option button show that they have the focus, and the screen
// fonts are listed by their family names.
#include <QAbstractItemView>
#include <QTest>

#include "platform/Browser.h"
#include "platform/ColorSliderTrio.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/GraphicalOption.h"
#include "support/Fixture.h"

namespace {

namespace controls = platform::controls;
namespace events = platform::events;

class ControlKitTest : public testing_support::GavelryTest {
  protected:
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, 5)); }

    QWidget window;
    QStringList log;
};

TEST_F(ControlKitTest, AControlThatIsNotEnabledTakesNoMouseSteps) {
    QGroupBox* frame = controls::frame(&window, "Frame", 0, 0, 6000, 3000);
    QCheckBox* box = controls::checkBox(frame, "Box", 120, 240, 1500, 255);
    QRadioButton* option = controls::graphicalOptionButton(frame, "align_left", "Left", 120, 600);
    platform::ListBox* list = controls::listBox(frame, 2000, 240, 2000, 1500);
    list->AddItem("Row");
    events::onMouseDown(box, [&](const platform::MouseArgs&) { log << "box down"; });
    events::onMouseUp(box, [&](const platform::MouseArgs&) { log << "box up"; });
    events::onMouseUp(option, [&](const platform::MouseArgs&) { log << "option up"; });
    events::onListMouseDown(list, &window, [&] { log << "list down"; });
    events::onListMouseUp(list, &window, [&] { log << "list up"; });
    window.show();
    const auto clickAll = [&] {
        log.clear();
        click(box);
        click(option);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        return log;
    };

    const QStringList all = {"box down", "box up", "option up", "list down", "list up"};
    ASSERT_EQ(clickAll(), all);
    const struct {
        const char* what;
        std::function<void(bool)> enable;
    } cases[] = {
        {"each control",
         [&](bool on) {
             for (QWidget* w : std::initializer_list<QWidget*>{box, option, list}) w->setEnabled(on);
         }},
        {"the frame around them", [&](bool on) { frame->setEnabled(on); }},
        {"the window", [&](bool on) { window.setEnabled(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.enable(false);
        EXPECT_EQ(clickAll(), QStringList());
        c.enable(true);
        EXPECT_EQ(clickAll(), all);
    }
}

// Qt takes a typed text that names an entry as a pick of it when the typing ends; the windows'
// Click is a pick from the open list or by the arrow keys only.
TEST_F(ControlKitTest, TheEndOfTypingInAComboBoxIsNoPick) {
    QComboBox* combo = controls::typedCombo(&window, 0, 0, 1500);
    combo->addItems({"One", "Two", "Three"});
    combo->setCurrentIndex(-1);
    QLineEdit* elsewhere = controls::textBox(&window, 0, 600, 1500, 285);
    events::onComboClick(combo, &window, [&] { log << "click " + combo->currentText(); });
    events::onComboChange(combo, &window, [&] { log << "change"; });
    showActive();
    const auto typeInto = [&](QWidget* target, const QString& text) {
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(target, text);
    };

    typeInto(combo, "Two");
    QTest::keyClick(combo, Qt::Key_Return);
    typeInto(combo, "One");
    QTest::mouseClick(elsewhere, Qt::LeftButton);  // the focus leaves the box
    typeInto(combo->lineEdit(), "Three");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Enter);
    combo->setEditText("Two");  // set from code, then passed through with the keyboard
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(log.filter("click"), QStringList());
    EXPECT_EQ(combo->currentText(), "Two");

    // Picks: the arrow keys, a click into the open list, Enter in the open list.
    log.clear();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(log.filter("click"), QStringList({"click Three"}));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_EQ(log.filter("click").last(), "click One");
    combo->showPopup();
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(log.filter("click"), QStringList({"click Three", "click One", "click Two"}));
}

TEST_F(ControlKitTest, ComboListsOpenAsWideAsTheirLongestEntry) {
    QComboBox* typed = controls::typedCombo(&window, 0, 0, 900);
    QComboBox* listed = controls::listCombo(&window, 0, 600, 900);
    window.resize(400, 300);
    window.show();
    const QString longest = "A family name far longer than its box";
    for (QComboBox* combo : {typed, listed}) {
        combo->addItem("Short");
        combo->addItems({longest, "Mid length"});
        combo->showPopup();
        const int text = combo->view()->fontMetrics().horizontalAdvance(longest);
        EXPECT_GT(combo->view()->viewport()->width(), text);
        EXPECT_EQ(combo->width(), platform::tw(900));  // the box keeps its width
        combo->hidePopup();
    }
}

TEST_F(ControlKitTest, ASliderShowsThatItHasTheFocus) {
    QPushButton* before = controls::button(&window, "Before", 0, 0, 1200, 375);
    QScrollBar* plain = controls::hScrollBar(&window, 0, 600, 1500, 240, 0, 300, 10);
    QScrollBar* colour = platform::createColorSlider(&window);
    colour->setGeometry(0, platform::tw(1200), platform::tw(975), platform::tw(135));
    showActive();
    for (QScrollBar* slider : {plain, colour}) {
        before->setFocus();
        const QImage unfocused = slider->grab().toImage();
        // Reached with the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (slider == colour) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), slider);
        EXPECT_TRUE(slider->grab().toImage() != unfocused) << "the slider looks as it did without the focus";
    }
}

// However the focus came there (the window opened on it, a click), a check box or option button
// with the focus shows it; the toolkit's style alone frames it only after a key moved the focus.
TEST_F(ControlKitTest, ACheckBoxOrOptionButtonShowsThatItHasTheFocus) {
    QPushButton* before = controls::button(&window, "Before", 0, 0, 1200, 375);
    const struct {
        const char* what;
        QAbstractButton* control;
    } cases[] = {
        {"check box", controls::checkBox(&window, "Case sensitive", 0, 600, 1800, 255)},
        {"check box with a wrapped caption",
         controls::checkBox(&window, "Close when select copy or add editor.", 0, 1000, 1500, 510)},
        {"check box with its caption cut off", controls::checkBox(&window, "Check2", 2000, 600, 255, 255)},
        {"option button", controls::optionButton(&window, "One", 0, 1700, 1200, 255)},
        {"graphical option", controls::graphicalOptionButton(&window, "align_left", "Left", 0, 2100)},
        {"graphical check", controls::graphicalCheck(&window, "B", "Bold", 600, 2100)},
    };
    cases[2].control->resize(platform::tw(255), platform::tw(255));  // the caption cut, as laid out
    showActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Put there as a window opening on it puts it.
        before->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = c.control->grab().toImage();
        c.control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        EXPECT_TRUE(c.control->grab().toImage() != unfocused) << "the focus does not show";
        // Clicked: ticked or set, and with the focus (graphical ones take it from the keyboard only).
        if (!(c.control->focusPolicy() & Qt::ClickFocus)) continue;
        QTest::mouseClick(c.control, Qt::LeftButton);
        ASSERT_TRUE(c.control->hasFocus());
        const QImage clicked = c.control->grab().toImage();
        QTest::mouseClick(before, Qt::LeftButton);
        EXPECT_TRUE(c.control->grab().toImage() != clicked) << "the focus after a click does not show";
    }
}

// A list box reached by Tab has no current row for the style to frame, and a browser's page draws
// no focus: each still shows that the keys are in it, and looks as before once they leave.
TEST_F(ControlKitTest, AListBoxOrABrowserReachedByTabShowsThatItHasTheFocus) {
    QPushButton* before = controls::button(&window, "Before", 0, 0, 1200, 375);
    platform::ListBox* empty = controls::listBox(&window, 0, 600, 1500, 900);
    platform::ListBox* rows = controls::listBox(&window, 1800, 600, 1500, 900);
    for (const char* row : {"Item", "Payment", "Shipping"}) rows->AddItem(row);
    platform::Browser* browser = platform::createBrowser(platform::BrowserRole::SampleView, &window);
    browser->widget()->setGeometry(platform::tw(3600), platform::tw(600), platform::tw(1500),
                                   platform::tw(900));
    // The page inside the browser's widget takes the keys, as the engine's view does.
    auto* page = new QWidget(browser->widget());
    page->setFocusPolicy(Qt::StrongFocus);
    page->setGeometry(browser->widget()->rect());
    const struct {
        const char* what;
        QWidget* control;
        QWidget* keys;
    } cases[] = {
        {"empty list box", empty, empty},
        {"list box with rows, none current", rows, rows},
        {"browser", browser->widget(), page},
    };
    showActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect area = c.control->geometry();
        before->setFocus();
        const QImage unfocused = window.grab(area).toImage();
        for (int tab = 0; tab < 3 && QApplication::focusWidget() != c.keys; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), c.keys);
        EXPECT_TRUE(window.grab(area).toImage() != unfocused) << "the focus does not show";
        QTest::mouseClick(before, Qt::LeftButton);
        EXPECT_TRUE(window.grab(area).toImage() == unfocused) << "the focus still shows after it left";
    }
    EXPECT_EQ(rows->currentRow(), -1);
}

TEST_F(ControlKitTest, ScreenFontsAreNamedByTheirFamiliesEachOnce) {
    const struct {
        QStringList qt, plain;
    } cases[] = {
        {{"Arial", "C059 [UKWN]", "C059 [urw]", "D050000L [urw]", "D050000L [URW ]", "DejaVu Sans"},
         {"Arial", "C059", "D050000L", "DejaVu Sans"}},
        // A lone name with brackets is a family's own name.
        {{"Odd [Sans]", "Zeta"}, {"Odd [Sans]", "Zeta"}},
        {{"Foo [a]", "Foo Bar", "Foo [b]"}, {"Foo", "Foo Bar"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::plainFamilyNames(c.qt), c.plain) << c.qt.join("|").toStdString();

    const QStringList fonts = platform::screenFonts();
    EXPECT_FALSE(fonts.isEmpty());
    EXPECT_EQ(QSet<QString>(fonts.begin(), fonts.end()).size(), fonts.size());
}

}  // namespace
