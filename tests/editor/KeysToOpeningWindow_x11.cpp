// The seller opens a window and types at once, on an X display under a window manager, the keys
// going through the X server: they reach the window that opens (or nothing), never the page behind
// it; and no window of the program vanishes or changes its native window on the way, the engine's
// first use included.
#include <Qsci/qsciscintilla.h>

#include <QLineEdit>
#include <QPlatformSurfaceEvent>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "builder/FrmBuild1.h"
#include "editor/FrmWeb.h"
#include "elements/FrmBody.h"
#include "support/EngineView.h"
#include "support/ProgramOnX.h"
#include "support/XDisplay.h"
#include "support/XKeyboard.h"

using editor::FrmWeb;
using platform::DeferredEngineBrowser;
using testing_support::engineViewComesInto;
namespace x11 = testing_support::x11;

namespace {

// Whether a window went from the screen or lost its native window while watched.
class WindowWatch : public QObject {
  public:
    explicit WindowWatch(QWidget& window) : window_(window), shownAs_(x11::nativeWindow(window)) {
        window.windowHandle()->installEventFilter(this);
    }
    // What befell the window, empty when nothing did.
    std::string befell() const {
        if (replaced_ || x11::nativeWindow(window_) != shownAs_) return "it got a new native window";
        if (vanished_) return "it went from the screen";
        return {};
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !window_.windowHandle()->isExposed()) vanished_ = true;
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            replaced_ = true;
        return false;
    }

  private:
    QWidget& window_;
    const WId shownAs_;
    bool vanished_ = false;
    bool replaced_ = false;
};

class KeysToOpeningWindowTest : public testing_support::ProgramOnXTest {
  protected:
    // The main window on the screen with the keyboard, the caret in the source box.
    static FrmWeb& shownWeb() {
        FrmWeb& w = web();
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));
        x11::activateAsTheUser(w);
        EXPECT_TRUE(x11::eventually([&] { return x11::hasKeyboardFocus(w); }));
        QTest::mouseClick(w.RichTextBox1->editor()->viewport(), Qt::LeftButton);
        return w;
    }

    static void clickToolbarButton(FrmWeb& w, int index) {
        QWidget* button = w.Toolbar1->widgetForAction(w.Toolbar1->button(index));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Letters typed one after the other, as the seller types them, each going where the display
    // sends it.
    static void typeSlowly(const QString& letters) {
        for (const QChar letter : letters) {
            x11::typeOnDisplay(letter);
            QTest::qWait(150);
        }
    }
};

// The builder's button starts a new page and opens the builder. Keys typed from the click on, while
// the window manager has yet to give the builder the keyboard, go to the builder's title, not into
// the page; the new page does not need the engine, and the main window stays as it was.
TEST_F(KeysToOpeningWindowTest, TypingRightAfterTheBuildersButtonFillsTheBuilderNotThePage) {
    FrmWeb& w = shownWeb();
    const QString source = w.RichTextBox1->Text();
    WindowWatch main(w);

    clickToolbarButton(w, FrmWeb::ButtonCreate);
    auto& builder = window<builder::FrmBuild1>();
    // At once: the builder is not yet on the screen, and the display has the keys on the main window.
    x11::typeOnDisplay("abc");
    ASSERT_TRUE(x11::eventually([&] { return x11::hasKeyboardFocus(builder); }));
    typeSlowly("de");

    EXPECT_TRUE(x11::eventually([&] { return builder.Text1->text() == "abcde"; }))
        << "the title reads " << builder.Text1->text().toStdString();
    EXPECT_EQ(w.RichTextBox1->Text(), source);
    EXPECT_FALSE(DeferredEngineBrowser::moduleLoaded()) << "a new page loaded the engine";
    EXPECT_EQ(main.befell(), "") << "the main window";
}

// The first Preview brings the engine into the main window while a window is open above it: neither
// goes from the screen or changes its native window.
TEST_F(KeysToOpeningWindowTest, TheEnginesFirstUseLeavesEveryWindowAsItWas) {
    FrmWeb& w = shownWeb();
    clickToolbarButton(w, FrmWeb::ButtonBody);
    auto& body = window<elements::FrmBody>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&body, x11::kWindowManagerMs));
    WindowWatch main(w);
    WindowWatch opened(body);

    QTabBar* tabs = w.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(FrmWeb::TabPreview).center());
    ASSERT_TRUE(engineViewComesInto(w));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, x11::kWindowManagerMs));

    EXPECT_EQ(main.befell(), "") << "the main window";
    EXPECT_EQ(opened.befell(), "") << "the window open above it";
}

}  // namespace
