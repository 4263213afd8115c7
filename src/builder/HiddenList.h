#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace builder {

// One of page 1's hidden lists: the texts of the ticked boxes in the order they were ticked,
// followed by the "Other:" text that Next appended.
class HiddenList {
  public:
    // A box's Click: unticking removes every equal entry (the "Other:" entry too), ticking appends.
    void ToggleListItem(const QString& text, bool checked);
    // Next: the entry an earlier Next appended makes way for the current text (none when empty).
    void setOther(const QString& text);
    void clear();
    QStringList items() const;

  private:
    QStringList entries_;
    std::optional<QString> other_;
};

}  // namespace builder
