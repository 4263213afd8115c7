/*
 * Keeps one window per type in a function-local map of guarded pointers, so an entry whose window
 * was deleted reads as null. getOrCreate reuses a live entry, or else makes the window, records it
 * and only then runs its Form_Load.
 */
#include "platform/Forms.h"

#include <QHash>
#include <QPointer>
#include <unordered_map>

#include "platform/Form.h"

namespace platform {

namespace {
std::unordered_map<std::type_index, QPointer<Form>>& registry() {
    static std::unordered_map<std::type_index, QPointer<Form>> forms;
    return forms;
}
}  // namespace

Form& Forms::getOrCreate(std::type_index type, const std::function<Form*()>& create) {
    auto& forms = registry();
    auto it = forms.find(type);
    // An entry whose window is gone falls through and is replaced by a new window.
    if (it != forms.end() && it->second) return *it->second;
    Form* form = create();
    forms[type] = form;
    form->Form_Load();
    return *form;
}

Form* Forms::lookup(std::type_index type) {
    auto& forms = registry();
    auto it = forms.find(type);
    return it == forms.end() ? nullptr : it->second.data();
}

void Forms::forget(Form* form) {
    auto& forms = registry();
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (it->second == form) {
            forms.erase(it);
            return;
        }
    }
}

void Forms::discardAll() {
    auto& forms = registry();
    std::vector<QPointer<Form>> all;
    // The map is copied and emptied first, so it is no longer walked while the windows are
    // discarded.
    for (auto& [type, form] : forms) all.push_back(form);
    forms.clear();
    for (auto& form : all) {
        if (form) form->discard();
    }
}

}  // namespace platform
