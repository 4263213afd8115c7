/*
 * Implements the scripted dialogs. The expect calls append Answers to a first-in, first-out queue.
 * Each dialog method first records a Shown entry, then take pops the front answer if its kind
 * matches and checks that the prompt contains the expected fragment. A missing or mismatched
 * answer records a failure, and the dialog returns its cancel value: the Cancel code, empty text
 * or nullopt. verifyAllUsed reports leftover answers and empties the queue; reset also clears the
 * history and the beep count.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace testing_support {

void ScriptedUi::expectMsgBox(int answer) {
    // The fields go in declaration order: kind, expectedPrompt, code, text, path, color, font,
    // given. An empty expectedPrompt accepts any prompt.
    queue_.push_back(Answer{"msgbox", {}, answer, {}, {}, {}, {}, true});
}
void ScriptedUi::expectMsgBox(const QString& prompt, int answer) {
    queue_.push_back(Answer{"msgbox", prompt, answer, {}, {}, {}, {}, true});
}
void ScriptedUi::expectInput(const QString& prompt, const QString& answer) {
    queue_.push_back(Answer{"input", prompt, 0, answer, {}, {}, {}, true});
}
void ScriptedUi::expectInput(const QString& answer) {
    queue_.push_back(Answer{"input", {}, 0, answer, {}, {}, {}, true});
}
void ScriptedUi::expectOpen(std::optional<QString> path) {
    queue_.push_back(Answer{"open", {}, 0, {}, path, {}, {}, true});
}
void ScriptedUi::expectSave(std::optional<QString> path) {
    queue_.push_back(Answer{"save", {}, 0, {}, path, {}, {}, true});
}
void ScriptedUi::expectColor(std::optional<QColor> color) {
    queue_.push_back(Answer{"color", {}, 0, {}, {}, color, {}, true});
}
void ScriptedUi::expectFont(std::optional<platform::FontChoice> font) {
    queue_.push_back(Answer{"font", {}, 0, {}, {}, {}, font, true});
}

const ScriptedUi::Shown& ScriptedUi::last() const {
    // A default Shown, with empty strings and style 0, lets last() return a reference even when
    // nothing has been shown.
    static const Shown none;
    return shown_.empty() ? none : shown_.back();
}

void ScriptedUi::verifyAllUsed() {
    for (const Answer& a : queue_)
        ADD_FAILURE() << "expected a " << a.kind.toStdString() << " dialog that never came";
    queue_.clear();
}

void ScriptedUi::reset() {
    queue_.clear();
    shown_.clear();
    beeps_ = 0;
}

const ScriptedUi::Answer* ScriptedUi::take(const QString& kind, const QString& what) {
    // On a kind mismatch the front answer is not popped. It stays queued, so it trips the next
    // dialog or is reported by verifyAllUsed.
    if (queue_.empty() || queue_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kind.toStdString() << " dialog: " << what.toStdString()
                      << (queue_.empty() ? "" : " (expected a " + queue_.front().kind.toStdString() + ")");
        return nullptr;
    }
    // The answer is copied out before the pop so the returned pointer outlives the deque element.
    // The next take overwrites it.
    current_ = queue_.front();
    queue_.pop_front();
    // A wrong prompt is reported, but its answer is still consumed so the rest of the script keeps
    // its order.
    if (!current_.expectedPrompt.isEmpty() && !what.contains(current_.expectedPrompt))
        ADD_FAILURE() << kind.toStdString() << " dialog \"" << what.toStdString() << "\" where one saying \""
                      << current_.expectedPrompt.toStdString() << "\" was expected";
    return &current_;
}

namespace {
// The answers a message box of this style can give.
bool isButtonOf(int style, int answer) {
    using namespace platform::mb;
    // Only the low three bits pick the button set, so any higher bits in style do not change which
    // answers count. A style outside the four listed accepts any answer.
    switch (style & 7) {
        case OKOnly:
            return answer == OK;
        case OKCancel:
            return answer == OK || answer == Cancel;
        case YesNoCancel:
            return answer == Yes || answer == No || answer == Cancel;
        case YesNo:
            return answer == Yes || answer == No;
        default:
            return true;
    }
}
}  // namespace

int ScriptedUi::msgBox(const QString& prompt, int style, const QString& title) {
    // The dialog is recorded before its answer is taken, so shown() and last() include even
    // unexpected dialogs.
    shown_.push_back({"msgbox", prompt, title, style, {}, {}});
    const Answer* a = take("msgbox", prompt);
    if (a && !isButtonOf(style, a->code))
        ADD_FAILURE() << "answer " << a->code << " is not a button of the message box \""
                      << prompt.toStdString() << "\" (style " << style << ")";
    // An answer that is not a button of the box is reported but still returned. Only a missing
    // answer turns into Cancel.
    return a ? a->code : platform::mb::Cancel;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    shown_.push_back({"input", prompt, title, 0, {}, defaultText});
    const Answer* a = take("input", prompt);
    return a ? a->text : QString();
}

std::optional<QString> ScriptedUi::openFile(const platform::FileDialogRequest& request) {
    shown_.push_back({"open", {}, request.title, 0, request, {}});
    // File dialogs carry no prompt, so an expected fragment would be matched against the title.
    // expectOpen and expectSave never set one.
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
    // The fixed text only names the dialog in failure messages. expectColor sets no prompt
    // fragment, so nothing is checked against it.
    const Answer* a = take("color", "colour dialog");
    return a ? a->color : std::nullopt;
}

std::optional<platform::FontChoice> ScriptedUi::chooseFont(const platform::FontChoice& initial) {
    // The initial font's name is stored in the prompt field of the record.
    shown_.push_back({"font", initial.name, {}, 0, {}, {}});
    const Answer* a = take("font", "font dialog");
    return a ? a->font : std::nullopt;
}

}  // namespace testing_support
