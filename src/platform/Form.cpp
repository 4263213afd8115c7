#include "platform/Form.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QWindow>
#include <utility>

#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/OpeningWindowKeys.h"
#include "platform/TransientHint.h"
#include "platform/TypedKeys.h"
#include "platform/UnseenControls.h"

namespace platform {

// A dialog-type window, since under X11 only such a window can stand as a transient of the main
// window (which takes the plain window type back); it keeps the buttons of a plain window.
Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    client_->installEventFilter(this);
    installUnseenAccessKeysRule();
}

Form::~Form() = default;

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        placeChildren();
    }
    return menuBar_;
}

// Shown again, a window comes back from the task bar, to the front and takes the focus.
void Form::Show() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Where the system still holds the keys on this window from before it was hidden (the headless
    // platform does), it is not activated anew, and the activation is what hands the keys to the
    // control placed at the show.
    if (windowHandle() && QGuiApplication::focusWindow() == windowHandle() &&
        QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
    handKeysToOpeningWindow(this);
}

bool Form::Unload() { return close(); }

int Form::frameHeightTwips() const { return kFrameHeightTwips + (menuBar_ ? kMenuHeightTwips : 0); }

int Form::Width() const { return toTwips(client_->width()) + kFrameWidthTwips; }

int Form::Height() const { return toTwips(client_->height()) + frameHeightTwips(); }

void Form::setTwipsSize(int width, int height) {
    setClientTwipsSize(width - kFrameWidthTwips, height - frameHeightTwips());
}

void Form::setClientTwipsSize(int width, int height) {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    resize(qMax(1, tw(width)), qMax(1, tw(height)) + menuHeight);
}

void Form::centerOnScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::setFixedSingleBorder() {
    setWindowFlags(windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
}

void Form::setTabOrder(std::initializer_list<QWidget*> order) {
    const QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) QWidget::setTabOrder(const_cast<QWidget*>(previous), w);
        previous = w;
    }
}

void Form::setFirstFocus(QWidget* control, FirstText text) {
    firstFocus_ = control;
    firstText_ = text;
}

void Form::discard() {
    discarding_ = true;
    Forms::forget(this);
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event) {
    if (discarding_) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (!cancel) Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    Forms::forget(this);
    deleteLater();
}

// The menu bar across the top, the client area below it; placed directly (not by a layout) so
// that sizes are right at once, also for a window that is not shown.
void Form::placeChildren() {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), qMax(0, height() - menuHeight));
}

namespace {
QPointer<Form>& theMainWindow() {
    static QPointer<Form> main;
    return main;
}
}  // namespace

void Form::setMainWindow(Form* main) {
    theMainWindow() = main;
    if (main && main->windowType() != Qt::Window) main->setWindowFlags(Qt::Window);
}

Form* Form::mainWindow() { return theMainWindow(); }

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (this != mainWindow()) keepInFrontOfStayOnTop(this);
    keepAboveMainWindow();
    // Restored from the task bar, the window is where the user left it.
    if (!event->spontaneous()) placeFirstFocus();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) focusAtHide_ = focusWidget();
}

bool Form::focusNextPrevChild(bool next) {
    const UnseenOutOfRound unseenAside(this);
    return QWidget::focusNextPrevChild(next);
}

// The window manager reads the transient parent when the window is mapped, and the show event
// comes before that. The toolkit makes a new native window (which forgets its transient parent)
// when the flags change, as staying on top does: it is made a transient again at its next show.
// (For a new native window while the window is on the screen, see nativeWindowChanged.)
void Form::keepAboveMainWindow() {
    const Form* main = mainWindow();
    if (!main || main == this || !windowHandle()) return;
    if (QWindow* mainHandle = main->windowHandle()) windowHandle()->setTransientParent(mainHandle);
}

namespace {

// Sliders and tab strips are never where the user starts: typing there is lost, and the arrow keys
// move the slider or switch tabs.
bool neverFirst(const QWidget* w) {
    return qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w);
}

// The text of the box that takes the focus at opening, shown as Tab would show it: selected, so that
// typing replaces it; or with the caret after a text that the user completes.
void showTextForTyping(QWidget* box, Form::FirstText text) {
    const bool atEnd = text == Form::FirstText::CaretAtEnd;
    QLineEdit* line = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box)) line = combo->lineEdit();
    if (line) {
        if (atEnd)
            line->end(false);
        else
            line->selectAll();
    } else if (auto* edit = qobject_cast<QTextEdit*>(box)) {
        if (atEnd)
            edit->moveCursor(QTextCursor::End);
        else
            edit->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        if (atEnd)
            plain->moveCursor(QTextCursor::End);
        else
            plain->selectAll();
    }
}

}  // namespace

// Each time it is shown, a window opens with the focus where the user starts: the control the window
// names, else the first box the user sees to type in, else the first control the user sees. Where the
// window put the focus itself since it was last hidden, it stays; where the user left it does not.
void Form::placeFirstFocus() {
    QWidget* current = focusWidget();
    if (current && current != focusAtHide_) return;
    const bool named = firstFocus_ && firstFocus_->isEnabled() && !neverFirst(firstFocus_) &&
                       firstFocus_->isVisibleTo(this) && seenInWindow(firstFocus_);
    QWidget* start = named ? firstFocus_.data() : firstBoxToFill();
    if (!start) return;
    start->setFocus(Qt::TabFocusReason);
    if (takesTypedText(start)) showTextForTyping(start, named ? firstText_ : FirstText::Selected);
}

// In the order the keyboard goes round: the first box the user sees and can type in, else the first
// control the user sees.
QWidget* Form::firstBoxToFill() const {
    QWidget* firstSeen = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != this || w->focusProxy() || neverFirst(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this) ||
            !seenInWindow(w))
            continue;
        if (takesTypedText(w)) return w;
        if (!firstSeen) firstSeen = w;
    }
    return firstSeen;
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) Form_Resize();
    if (openWindowsToTell_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        openWindowsToTell_ = false;
        keepOpenWindowsAboveMainWindow();
    }
    return QWidget::eventFilter(watched, event);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange) nativeWindowChanged();
    return QWidget::event(event);
}

// The toolkit gives a window that is already on the screen a new native window when it is to be
// drawn otherwise (through GL, should a GL widget ever come into it; the browsers draw in software
// so as not to bring that about). The window manager knows nothing of the new one, so before it is mapped it
// is told again what the seller left: maximised or not, the place and size, standing above the main window.
// When the main window gets one, the windows open above it still point at the old one: they are pointed anew.
void Form::nativeWindowChanged() {
    if (!internalWinId() || !windowHandle()) {
        nativeWindowGone_ = true;  // the old one went; the new one comes next
        return;
    }
    if (!std::exchange(nativeWindowGone_, false)) return;  // the first native window
    if (QRect normal = normalGeometry(); normal.isValid()) windowHandle()->setGeometry(normal);
    windowHandle()->setWindowStates(windowState());
    if (this != mainWindow()) {
        keepAboveMainWindow();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && form != this) form->keepAboveMainWindow();
    openWindowsToTell_ = true;
    windowHandle()->installEventFilter(this);
}

// The toolkit tells the window manager of a transient parent only when a window is shown; the
// window manager takes it only once that parent is on the screen.
void Form::keepOpenWindowsAboveMainWindow() {
    bool any = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(w);
        if (!form || form == this || !form->isVisible() || !form->internalWinId()) continue;
        tellWindowManagerTransientFor(*form->windowHandle(), *windowHandle());
        any = true;
    }
    // The new main window came up over them; raised again, it brings its transients along.
    if (any) raise();
}

}  // namespace platform
