#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <type_traits>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/ParsedBrowser.h"
#include "support/ComboPick.h"
#include "support/Fixture.h"

namespace testing_support {

// What the window tests share: the main window's source as the user sees it, a window's sample,
// whether a window has closed, and a pick from a combo box's open list. `Window` is the window under
// test, the one `closed()` asks about; leave it out where there is none.
template <class Window = void>
class WindowTest : public GavelryTest {
  protected:
    // The source with a selection in it.
    static void setSource(const QString& text, int selStart = 0, int selLength = 0) {
        web().RichTextBox1->setText(text);
        web().RichTextBox1->select(selStart, selLength);
    }
    static QString source() { return web().RichTextBox1->Text(); }
    static void showTab(int tab) { web().SSTab1->setTab(tab); }
    static QString clipboard() { return QApplication::clipboard()->text(); }

    // What a window's sample view was last given.
    template <class T = Window>
    static QString sample(const T& window) {
        const auto* view = qobject_cast<const platform::ParsedBrowser*>(window.WebBrowser1);
        if (view == nullptr) {
            ADD_FAILURE() << "the sample view is not a parsed browser";
            return {};
        }
        return view->writtenHtml();
    }

    // Unloaded and gone once events have run.
    template <class T = Window>
    static bool closed() {
        static_assert(!std::is_void_v<T>, "name the window");
        processEvents();
        return platform::Forms::find<T>() == nullptr;
    }

    // The system's button face shown in a known colour while it lives (the platform's own is grey,
    // the same in each channel).
    class ButtonFace {
      public:
        explicit ButtonFace(const QColor& color) : saved_(QApplication::palette()) {
            QPalette palette = saved_;
            palette.setColor(QPalette::Button, color);
            QApplication::setPalette(palette);
        }
        ~ButtonFace() { QApplication::setPalette(saved_); }
        ButtonFace(const ButtonFace&) = delete;
        ButtonFace& operator=(const ButtonFace&) = delete;

      private:
        QPalette saved_;
    };

    // As the user picks from a combo box (see ComboPick.h).
    static void pickFromList(QComboBox* combo, const QString& item) {
        testing_support::pickFromList(combo, item);
    }

    // The pointer moves over a control, no button held. QTest moves the cursor for that, which the
    // offscreen platform turns into no event: the move is handed to the control as the system would.
    static void hover(QWidget* control) {
        const QPointF at = QRectF(control->rect()).center();
        QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(control, &move);
    }

    // A double click as the system reports it: press, release, double click, release.
    static void doubleClick(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        QTest::mouseDClick(control, Qt::LeftButton);
        QTest::mouseRelease(control, Qt::LeftButton);
    }
};

}  // namespace testing_support
