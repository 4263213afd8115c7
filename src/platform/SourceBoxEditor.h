#pragma once

#include <Qsci/qsciscintilla.h>

#include <QClipboard>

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

      protected:
        ~Host() = default;
    };

    SourceBoxEditor(Host& host, QWidget* parent);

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
    template <typename F>
    bool wrap(QEvent* e, F&& base);

    Host& host_;
};

}  // namespace platform
