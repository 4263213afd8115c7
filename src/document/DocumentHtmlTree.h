#pragma once

#include <gumbo.h>

#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/DocumentParseWork.h"

namespace document {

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
// The parser's work is counted (see ParseWork); the parse is given up once it passes the work
// limit given, or, with a work limit, the memory the page's size allows (parseMemoryLimit):
// output() is then null, and givenUp() tells how far it came. Before the first parse, the mirror of
// the parser's state the count reads is checked against the library linked; where they differ,
// the program stops with the reason.
class DocumentHtmlTree {
  public:
    static constexpr std::uint64_t kNoWorkLimit = UINT64_MAX;

    explicit DocumentHtmlTree(const QByteArray& utf8, bool recordErrors = false,
                              std::uint64_t workLimit = kNoWorkLimit);
    DocumentHtmlTree(const DocumentHtmlTree&) = delete;
    DocumentHtmlTree& operator=(const DocumentHtmlTree&) = delete;

    const GumboOutput* output() const { return output_; }
    // The parser's work on the page, and the memory it built (up to where it was given up).
    std::uint64_t work() const { return work_; }
    std::uint64_t memory() const { return memory_; }

    // Why gumbo as linked does not lay out its state as `layout` says, found from a parse of a
    // small page: the fields read are where they must be and hold what they must; empty when
    // they are. Nothing is read where it is not known to be part of that parse.
    static std::string parserLayoutMismatch(const ParserLayout& layout);

    // A parse given up: the deepest element of the tree as far as the parser had built it (the
    // root element counts one), how many bytes of the text the tokenizer had read by then, the
    // tags of the elements in the parser's list of formatting elements to reopen or repair, and
    // whether the root element holds a BODY.
    struct GivenUp {
        int deepest = 0;
        std::size_t reached = 0;
        std::vector<GumboTag> formatting;
        bool hasBody = false;
        bool failedCheck = false;  // the parser failed a check of its own state
    };
    const std::optional<GivenUp>& givenUp() const { return givenUp_; }

    // The deepest element under a node (the root element counts one below the document).
    static int deepestElement(const GumboNode* document);
    // Whether the root element under the document holds a BODY.
    static bool hasBody(const GumboNode* document);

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

      private:
        void* take(size_t size, ParseWork* work);
        static constexpr size_t kHeader = 16;  // the block's size, keeping the alignment malloc gives
        static constexpr size_t kSmall = 256;  // freed blocks up to this size are used again
        static constexpr size_t kBlock = 1 << 20;
        std::vector<std::unique_ptr<char[]>> blocks_;  // kBlock bytes each
        std::vector<std::unique_ptr<char[]>> large_;   // a large buffer each
        char* next_ = nullptr;
        size_t left_ = 0;
        std::array<void*, kSmall / 16 + 1> freed_{};
    };

    struct Probe {
        const ParserLayout& layout;
        std::string mismatch;
    };
    DocumentHtmlTree(const QByteArray& utf8, Probe& probe);
    void init(bool recordErrors);
    GumboOutput* parse(const QByteArray& utf8, ParseWork::Limits limits, Probe* probe = nullptr);

    Arena arena_;
    GumboOptions options_;
    std::uint64_t work_ = 0;
    std::uint64_t memory_ = 0;
    std::optional<GivenUp> givenUp_;
    GumboOutput* output_;
};

}  // namespace document
