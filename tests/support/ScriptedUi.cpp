#include "ScriptedUi.h"

#include <gtest/gtest.h>

namespace testing_support {

void ScriptedUi::expectMsgBox(int answer) { queue_.push_back({"msgbox", answer, {}, {}, {}, {}}); }
void ScriptedUi::expectInput(const QString& answer) { queue_.push_back({"input", 0, answer, {}, {}, {}}); }
void ScriptedUi::expectOpen(std::optional<QString> path) { queue_.push_back({"open", 0, {}, path, {}, {}}); }
void ScriptedUi::expectSave(std::optional<QString> path) { queue_.push_back({"save", 0, {}, path, {}, {}}); }
void ScriptedUi::expectColor(std::optional<QColor> color) {
    queue_.push_back({"color", 0, {}, {}, color, {}});
}
void ScriptedUi::expectFont(std::optional<platform::FontChoice> font) {
    queue_.push_back({"font", 0, {}, {}, {}, font});
}

const ScriptedUi::Shown& ScriptedUi::last() const {
    static const Shown none;
    return shown_.empty() ? none : shown_.back();
}

void ScriptedUi::verifyAllUsed() {
    for (const Answer& a : queue_) ADD_FAILURE() << "expected a " << a.kind.toStdString() << " dialog that never came";
    queue_.clear();
}

void ScriptedUi::reset() {
    queue_.clear();
    shown_.clear();
    beeps_ = 0;
}

const ScriptedUi::Answer* ScriptedUi::take(const QString& kind, const QString& what) {
    if (queue_.empty() || queue_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kind.toStdString() << " dialog: " << what.toStdString()
                      << (queue_.empty() ? "" : " (expected a " + queue_.front().kind.toStdString() + ")");
        return nullptr;
    }
    current_ = queue_.front();
    queue_.pop_front();
    return &current_;
}

int ScriptedUi::msgBox(const QString& prompt, int style, const QString& title) {
    shown_.push_back({"msgbox", prompt, title, style, {}, {}});
    const Answer* a = take("msgbox", prompt);
    return a ? a->code : platform::mb::Cancel;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    shown_.push_back({"input", prompt, title, 0, {}, defaultText});
    const Answer* a = take("input", prompt);
    return a ? a->text : QString();
}

std::optional<QString> ScriptedUi::openFile(const platform::FileDialogRequest& request) {
    shown_.push_back({"open", {}, request.title, 0, request, {}});
    const Answer* a = take("open", request.title);
    return a ? a->path : std::nullopt;
}

std::optional<QString> ScriptedUi::saveFile(const platform::FileDialogRequest& request) {
    shown_.push_back({"save", {}, request.title, 0, request, {}});
    const Answer* a = take("save", request.title);
    return a ? a->path : std::nullopt;
}

std::optional<QColor> ScriptedUi::chooseColor() {
    shown_.push_back({"color", {}, {}, 0, {}, {}});
    const Answer* a = take("color", "colour dialog");
    return a ? a->color : std::nullopt;
}

std::optional<platform::FontChoice> ScriptedUi::chooseFont(const platform::FontChoice& initial) {
    shown_.push_back({"font", initial.name, {}, 0, {}, {}});
    const Answer* a = take("font", "font dialog");
    return a ? a->font : std::nullopt;
}

}  // namespace testing_support
