#pragma once

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace document {

// Texts the serialiser lately wrote of pages that fit, by length, hash and mode: such a text fits
// too (its parse builds the tree it was written from, or was checked), and serialised again in
// the same mode it gives itself. So writing it into a browser again (the design view's page, back
// from the source) costs no parse.
class WrittenTexts {
  public:
    void add(const QString& text, bool designMode) {
        const Key key = keyOf(text, designMode);
        const std::lock_guard lock(mutex_);
        if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return;
        keys_[next_] = key;
        next_ = (next_ + 1) % keys_.size();
    }
    bool contains(const QString& text, std::optional<bool> designMode = std::nullopt) const {
        const Key key = keyOf(text, designMode.value_or(false));
        const std::lock_guard lock(mutex_);
        return std::any_of(keys_.begin(), keys_.end(), [&](const Key& held) {
            return held.size == key.size && held.hash == key.hash &&
                   (!designMode || held.designMode == key.designMode);
        });
    }

  private:
    struct Key {
        qsizetype size = -1;
        size_t hash = 0;
        bool designMode = false;
        bool operator==(const Key&) const = default;
    };
    static Key keyOf(const QString& text, bool designMode) {
        return {text.size(), qHash(QStringView(text), 0x5eed), designMode};
    }
    mutable std::mutex mutex_;
    std::array<Key, 8> keys_{};
    size_t next_ = 0;
};

WrittenTexts& writtenTexts();

}  // namespace document
