#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace document {

// Texts the serialiser lately wrote of pages that fit: such a text fits too (its parse builds the
// tree it was written from, or was checked), and serialised again in the same mode it gives itself.
// So writing it into a browser again (the design view's page, back from the source) costs no parse.
// A text is kept whole (it shares its data with the text handed out) and compared whole: one that
// merely has the size and hash of a remembered text is checked like any other, so that its verdict
// never depends on what was written before it.
class WrittenTexts {
  public:
    using Hash = std::size_t (*)(QStringView);
    static std::size_t defaultHash(QStringView text);

    explicit WrittenTexts(Hash hash = &defaultHash) : hash_(hash) {}

    void add(const QString& text, bool designMode);
    // Whether the text is remembered, written in the mode given (or in either).
    bool contains(const QString& text, std::optional<bool> designMode = std::nullopt) const;

  private:
    static constexpr std::size_t kTexts = 8;
    // Characters kept beyond the latest text: copies the program no longer holds stay no longer
    // than this allows.
    static constexpr qsizetype kHeldCharacters = qsizetype(32) << 20;

    struct Entry {
        QString text;
        std::size_t hash = 0;
        bool designMode = false;
    };

    Hash hash_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;  // oldest first
    qsizetype held_ = 0;
};

// The serialiser's memory of the texts it wrote.
WrittenTexts& writtenTexts();

}  // namespace document
