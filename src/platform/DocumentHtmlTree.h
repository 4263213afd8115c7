#pragma once

#include <gumbo.h>

#include <QByteArray>
#include <array>
#include <memory>
#include <vector>

namespace platform {

// An HTML element that has no content and no end tag (BR, IMG, ...).
bool isVoidTag(GumboTag tag);

// A gumbo parse of UTF-8 text. Its memory comes from an arena of our own and goes all at once:
// gumbo frees a tree by recursing into every child (which a deeply nested page turns into a
// stack overflow), and a million small frees take longer than the serialising. The text must
// outlive the tree (its nodes point into it).
//
// Parse errors are not recorded unless asked for: recording one copies the whole stack of open
// elements, so a broken, deeply nested page costs memory with the square of its size. But gumbo
// 0.10 clears its attribute buffer only when it records the error of a duplicate attribute: one
// without a value then leaks its name into the next attribute's ("nowrap nowrap align=center"
// gives "nowrapalign"). Such an attribute's source spans the white space or "/" before it, which
// mayFollowADroppedDuplicate tells; a page that holds one is parsed again with errors recorded.
class DocumentHtmlTree {
  public:
    explicit DocumentHtmlTree(const QByteArray& utf8, bool recordErrors = false);
    DocumentHtmlTree(const DocumentHtmlTree&) = delete;
    DocumentHtmlTree& operator=(const DocumentHtmlTree&) = delete;

    const GumboOutput* output() const { return output_; }

    // Whether the attribute may have taken the name of a dropped duplicate before it.
    static bool mayFollowADroppedDuplicate(const GumboAttribute& attribute);

  private:
    class Arena {
      public:
        Arena() = default;
        Arena(const Arena&) = delete;
        Arena& operator=(const Arena&) = delete;
        ~Arena();
        void* allocate(size_t size);
        void release(void* pointer);

      private:
        static constexpr size_t kHeader = 16;  // the block's size, keeping the alignment malloc gives
        static constexpr size_t kSmall = 256;  // freed blocks up to this size are used again
        static constexpr size_t kBlock = 1 << 20;
        std::vector<std::unique_ptr<char[]>> blocks_;  // kBlock bytes each
        std::vector<std::unique_ptr<char[]>> large_;   // a large buffer each
        char* next_ = nullptr;
        size_t left_ = 0;
        std::array<void*, kSmall / 16 + 1> freed_{};
    };

    Arena arena_;
    GumboOptions options_;
    GumboOutput* output_;
};

}  // namespace platform
