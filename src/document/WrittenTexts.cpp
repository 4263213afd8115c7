/*
 * Keeps a short, mutex-guarded list of recently written texts with their hash and mode. add skips
 * an exact duplicate and evicts from the oldest end; contains matches the hash first, then the
 * mode, then the full text.
 */
#include "document/WrittenTexts.h"

#include <QHash>
#include <algorithm>

namespace document {

std::size_t WrittenTexts::defaultHash(QStringView text) { return qHash(text, 0x5eed); }

void WrittenTexts::add(const QString& text, bool designMode) {
    // Hashing happens before the lock, so the lock covers only the list.
    const std::size_t hash = hash_(text);
    const std::lock_guard lock(mutex_);
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& held) {
            return held.hash == hash && held.designMode == designMode && held.text == text;
        }))
        return;
    entries_.push_back({text, hash, designMode});
    held_ += text.size();
    // The newest text is never evicted. Only older texts count against the character limit, so one
    // text larger than 32M characters stays alone.
    while (entries_.size() > kTexts || (entries_.size() > 1 && held_ - text.size() > kHeldCharacters)) {
        held_ -= entries_.front().text.size();
        entries_.pop_front();
    }
}

bool WrittenTexts::contains(const QString& text, std::optional<bool> designMode) const {
    const std::size_t hash = hash_(text);
    const std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& held) {
        return held.hash == hash && (!designMode || held.designMode == *designMode) && held.text == text;
    });
}

WrittenTexts& writtenTexts() {
    static WrittenTexts texts;
    return texts;
}

}  // namespace document
