#pragma once

#include <Qsci/qsciscintilla.h>

#include <QClipboard>

class QTimer;

namespace platform {

// The Scintilla widget inside the source box, with its input wrapped: the text and selection
// changes of one key press, click or drop are reported once, after Scintilla has finished with it.
class SourceBoxEditor : public QsciScintilla {
    Q_OBJECT
  public:
    // What the box does for its editor.
    class Host {
      public:
        virtual void beginInput() = 0;  // input that may change text or selection starts...
        virtual void endInput() = 0;    // ...and ends
        virtual void selectionMayHaveMoved() = 0;
        virtual void pasteExactly(QClipboard::Mode mode) = 0;
        virtual void keyUp(int keyCode, int shift) = 0;
        // The box's UTF-16 positions, for the text interface that screen readers use.
        virtual qsizetype toUnit(qsizetype byte) const = 0;
        virtual qsizetype toByte(qsizetype unit) const = 0;

      protected:
        ~Host() = default;
    };

    SourceBoxEditor(Host& host, QWidget* parent);

    // Scintilla wraps every line of a page in idle time after each change of text, font or
    // colours: seconds of work for a big page. Held, only the lines on screen are wrapped (when
    // they are painted); released, the rest is wrapped in idle time again.
    void holdIdleWork(bool hold);

    Host& host() const { return host_; }

    // The context menu's Paste.
    void paste() override { host_.pasteExactly(QClipboard::Clipboard); }

  protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    bool eventFilter(QObject* watched, QEvent* e) override;
    template <typename F>
    bool wrap(QEvent* e, F&& base);

    Host& host_;
    QObject* scintilla_ = nullptr;  // the engine behind the widget; it owns the idle timer
    QTimer* idleTimer_ = nullptr;
    bool holdIdle_ = false;
    bool idleHeld_ = false;
};

}  // namespace platform
