#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>

class QMenuBar;

namespace platform {

// Twips to pixels: the windows' positions are laid out in twips, 15 to a pixel.
constexpr int tw(int twips) { return twips / 15; }
constexpr int toTwips(int pixels) { return pixels * 15; }

// A top-level window of the program. Controls are members placed on client(); handlers are
// member functions. Load runs when the registry (Forms) creates the window; closing runs
// QueryUnload and Unload, and the registry then forgets the window and deletes it later.
class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void Show();
    void Hide() { hide(); }
    // Closes the window as its close box does (QueryUnload may refuse); true when it closed.
    bool Unload();

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }

    // The area below the menu bar that holds the controls.
    QWidget* client() const { return client_; }
    // The window's menu bar, created on first use.
    QMenuBar* menuBar();

    // The window's outer size in twips, as the layout arithmetic of the windows counts it: the
    // client area plus a standard frame (borders, caption and, when there is one, the menu bar).
    int Width() const;
    int Height() const;
    // Sizes the window so that Width() and Height() give these values.
    void setTwipsSize(int width, int height);
    // Sizes the client area directly.
    void setClientTwipsSize(int width, int height);
    void centerOnScreen();
    // A fixed single border: the window cannot be resized or maximized; only the close box.
    // Call after the client size is set.
    void setFixedSingleBorder();
    // The keyboard goes round the controls in this order.
    void setTabOrder(std::initializer_list<QWidget*> order);
    using QWidget::setTabOrder;
    // How a box that takes the focus when its window opens shows its text: selected, so that typing
    // replaces it (as when Tab reaches the box), or with the caret after it, for a text that the user
    // completes ("http://").
    enum class FirstText { Selected, CaretAtEnd };
    // The control the window opens with the focus on, each time it is shown: where the user starts.
    // Without one (or where it lies outside the visible area), the window opens on the first box the
    // user sees to type in, else on the first control the user sees.
    void setFirstFocus(QWidget* control, FirstText text = FirstText::Selected);

    virtual void Form_Load() {}
    // Set cancel to refuse the close.
    virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    virtual void Form_Resize() {}

    // Ends without running the close steps (the program is ending).
    void discard();

    // The program's main window. Every other window, when shown, is made a transient of it: it
    // stays above the main window (the window manager moves it along in the stack) without being
    // modal.
    static void setMainWindow(Form* main);
    static Form* mainWindow();

    static constexpr int kFrameWidthTwips = 90;
    static constexpr int kFrameHeightTwips = 375;
    static constexpr int kMenuHeightTwips = 300;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Tab and Shift+Tab go round the controls the user sees.
    bool focusNextPrevChild(bool next) override;

  private:
    void placeChildren();
    int frameHeightTwips() const;
    void keepAboveMainWindow();
    void nativeWindowChanged();
    void keepOpenWindowsAboveMainWindow();
    void placeFirstFocus();
    QWidget* firstBoxToFill() const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    bool discarding_ = false;
    QPointer<QWidget> firstFocus_;
    FirstText firstText_ = FirstText::Selected;
    // The native window went, and the next one is a replacement, not the first.
    bool nativeWindowGone_ = false;
    // The main window's new native window is to be told to the open windows once it is shown.
    bool openWindowsToTell_ = false;
    QPointer<QWidget> focusAtHide_;  // where the focus was when the window was last hidden
};

}  // namespace platform
