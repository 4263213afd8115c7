#pragma once

#include <QString>
#include <vector>

#include "designers/ListMarkup.h"

namespace designers {

// An item of the list dialog: its text and the font it was added with, which it keeps.
struct ListItem {
    QString text;
    FontPick font;
    bool operator==(const ListItem&) const = default;
};

// The list dialog's items in list order, and the list HTML made from them.
class ListItems {
  public:
    void add(const QString& text, const FontPick& font);
    void clear();
    qsizetype size() const { return qsizetype(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const ListItem& at(qsizetype row) const { return items_.at(size_t(row)); }

    // The whole list: the opening line in the list colour, each item's line, the closing tags.
    QString html(ListKind kind, const QString& colorCode) const;

  private:
    std::vector<ListItem> items_;
    // The lines of the first joinedCount_ items, each followed by CR LF: the next html() adds only
    // the lines of the items added since, so an added item does not join the whole list again.
    mutable QString joined_;
    mutable qsizetype joinedCount_ = 0;
};

}  // namespace designers
