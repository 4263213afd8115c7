#pragma once

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Ui.h"

namespace testing_support {

// A Ui for tests: each dialog the test expects is queued with its answer, in order. A dialog that
// was not expected (or of another kind) fails the test with its text and answers Cancel.
class ScriptedUi : public platform::Ui {
  public:
    struct Shown {
        QString kind;    // "msgbox", "input", "open", "save", "color", "font"
        QString prompt;  // message or input prompt
        QString title;
        int style = 0;
        platform::FileDialogRequest file;  // for "open" and "save"
        QString defaultText;               // for "input"
    };

    // A message box whose prompt contains `prompt`, answered with one of its buttons (an answer
    // that is not one of the box's buttons fails the test).
    void expectMsgBox(const QString& prompt, int answer);
    void expectMsgBox(int answer);  // any prompt
    // An input box whose prompt contains `prompt`; empty text: cancel.
    void expectInput(const QString& prompt, const QString& answer);
    void expectInput(const QString& answer);  // any prompt
    void expectOpen(std::optional<QString> path);
    void expectSave(std::optional<QString> path);
    void expectColor(std::optional<QColor> color);
    void expectFont(std::optional<platform::FontChoice> font);

    // Every dialog shown so far, in order.
    const std::vector<Shown>& shown() const { return shown_; }
    const Shown& last() const;
    int beeps() const { return beeps_; }
    // Fails the test for every queued answer that no dialog took.
    void verifyAllUsed();
    void reset();

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> openFile(const platform::FileDialogRequest& request) override;
    std::optional<QString> saveFile(const platform::FileDialogRequest& request) override;
    std::optional<QColor> chooseColor() override;
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial) override;
    void beep() override { ++beeps_; }

  private:
    struct Answer {
        QString kind;
        QString expectedPrompt;  // part of the prompt; empty: any
        int code = 0;
        QString text;
        std::optional<QString> path;
        std::optional<QColor> color;
        std::optional<platform::FontChoice> font;
        bool given = true;
    };
    const Answer* take(const QString& kind, const QString& what);

    std::deque<Answer> queue_;
    Answer current_;
    std::vector<Shown> shown_;
    int beeps_ = 0;
};

}  // namespace testing_support
