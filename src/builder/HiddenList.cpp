/*
 * Keeps the texts of ticked boxes in tick order plus one optional "Other:" text; items() returns
 * them joined with "Other:" last, and clear() empties both.
 */
#include "builder/HiddenList.h"

namespace builder {

void HiddenList::ToggleListItem(const QString& text, bool checked) {
    if (!checked) {
        entries_.removeAll(text);
        if (other_ && *other_ == text) other_.reset();
        return;
    }
    // Ticking a text that is already present appends a second copy.
    entries_.append(text);
}

void HiddenList::setOther(const QString& text) {
    if (text.isEmpty())
        other_.reset();
    else
        other_ = text;
}

void HiddenList::clear() {
    entries_.clear();
    other_.reset();
}

QStringList HiddenList::items() const {
    QStringList all = entries_;
    if (other_) all.append(*other_);
    return all;
}

}  // namespace builder
