#pragma once

#include <gumbo.h>

#include <QByteArray>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The processor time one page's parse may take. The parser spends time with the square of the
// nesting, and repairs some misnestings again and again (a run of paragraphs, each reopening every
// FONT left open before it): such a page would keep the window for minutes. Any page an editor
// holds parses in a fraction of this, in proportion to its size.
class ParseBudget {
  public:
    explicit ParseBudget(std::size_t pageBytes);
    bool spent() const;

  private:
    std::int64_t deadline_;  // the thread's processor time, in nanoseconds
};

// A gumbo parse of UTF-8 text. Its memory comes from an arena of our own and goes all at once:
// gumbo frees a tree by recursing into every child (which a deeply nested page turns into a
// stack overflow), and a million small frees take longer than the serialising. The text must
// outlive the tree (its nodes point into it).
//
// Parse errors are not recorded unless asked for: recording one copies the whole stack of open
// elements, so a broken, deeply nested page costs memory with the square of its size. But gumbo
// 0.10 clears its attribute buffer only when it records the error of a duplicate attribute: one
// without a value then leaks its name into the next attribute's ("nowrap nowrap align=center"
// gives "nowrapalign"), or, when the next name begins with a NUL, that attribute is lost. Such an
// attribute's source spans the white space or "/" before it, and a lost one leaves its NUL in the
// start tag; mayHaveLeakedAttributeNames tells, and a page that holds one is parsed again with
// errors recorded.
//
// With a budget, the parse is given up when the budget is spent: output() is then null.
class DocumentHtmlTree {
  public:
    explicit DocumentHtmlTree(const QByteArray& utf8, bool recordErrors = false,
                              const ParseBudget* budget = nullptr);
    DocumentHtmlTree(const DocumentHtmlTree&) = delete;
    DocumentHtmlTree& operator=(const DocumentHtmlTree&) = delete;

    const GumboOutput* output() const { return output_; }

    // Whether an attribute of the element may have taken the name of a dropped duplicate before
    // it, or have been lost to one.
    static bool mayHaveLeakedAttributeNames(const GumboElement& element);

  private:
    class Arena {
      public:
        Arena() = default;
        Arena(const Arena&) = delete;
        Arena& operator=(const Arena&) = delete;
        ~Arena();
        void* allocate(size_t size);
        void release(void* pointer);
        // Where allocate() leaves the parse once the budget is spent (see parse()).
        void giveUpWhenSpent(const ParseBudget* budget, std::jmp_buf* escape) {
            budget_ = budget;
            escape_ = escape;
        }

      private:
        static constexpr size_t kHeader = 16;  // the block's size, keeping the alignment malloc gives
        static constexpr size_t kSmall = 256;  // freed blocks up to this size are used again
        static constexpr size_t kBlock = 1 << 20;
        std::vector<std::unique_ptr<char[]>> blocks_;  // kBlock bytes each
        std::vector<std::unique_ptr<char[]>> large_;   // a large buffer each
        char* next_ = nullptr;
        size_t left_ = 0;
        std::array<void*, kSmall / 16 + 1> freed_{};
        const ParseBudget* budget_ = nullptr;
        std::jmp_buf* escape_ = nullptr;
        unsigned allocations_ = 0;
    };

    GumboOutput* parse(const QByteArray& utf8, const ParseBudget* budget);

    Arena arena_;
    GumboOptions options_;
    GumboOutput* output_;
};

}  // namespace platform
