#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

// Message box styles and answers, with the values the windows' code is written against.
namespace mb {
enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum Answer : int { OK = 1, Cancel = 2, Yes = 6, No = 7 };
}  // namespace mb

struct FileDialogRequest {
    QString title;
    QString fileName;  // shown in the file name box; a full path also picks the folder
    QString filter;    // "name|pattern|name|pattern..."
    QString folder{};  // where the dialog starts; empty: wherever the toolkit likes
};

struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
};

// The modal things: message and input boxes and the common dialogs. The program installs the
// Qt implementation; tests install a scripted one.
class Ui {
  public:
    virtual ~Ui() = default;

    // Returns one of mb::Answer.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // Cancel gives empty text.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The chosen path; nullopt on cancel or an empty name. No overwrite prompt, no default suffix.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // nullopt on cancel.
    virtual std::optional<QColor> chooseColor() = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    virtual void beep() = 0;

    static Ui& get();
    static void install(Ui* ui);  // not owned
};

// Shorthands for the windows' code.
inline int MsgBox(const QString& prompt, int style = mb::OKOnly, const QString& title = QString()) {
    return Ui::get().msgBox(prompt, style, title);
}
inline QString InputBox(const QString& prompt, const QString& title = QString(),
                        const QString& defaultText = QString()) {
    return Ui::get().inputBox(prompt, title, defaultText);
}
inline void Beep() { Ui::get().beep(); }

// Qt dialogs for the running program.
class QtUi : public Ui {
  public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColor() override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    void beep() override;
};

// Room a title bar takes beside its title: the window icon and the caption buttons.
constexpr int kTitleBarRoom = 120;

// "HTML Files (*.htm)|*.htm|All files (*.*)|*.*" -> Qt's "HTML Files (*.htm);;All files (*.*)"
QString qtFilterFromPipes(const QString& filter);

}  // namespace platform
