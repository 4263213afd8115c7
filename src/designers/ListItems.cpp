/*
 * Stores the dialog's items and builds the list HTML. The joined lines are kept between calls, so
 * html() formats only items added since its last call; clear() resets those lines along with the
 * items.
 */
#include "designers/ListItems.h"

namespace designers {

void ListItems::add(const QString& text, const FontPick& font) { items_.push_back({text, font}); }

void ListItems::clear() {
    items_.clear();
    joined_.clear();
    joinedCount_ = 0;
}

QString ListItems::html(ListKind kind, const QString& colorCode) const {
    for (; joinedCount_ < size(); ++joinedCount_) {
        const ListItem& item = at(joinedCount_);
        joined_ += listItemHtml(item.font, item.text);
        joined_ += QStringLiteral("\r\n");
    }
    return listHtml(kind, colorCode, joined_);
}

}  // namespace designers
