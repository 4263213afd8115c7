#pragma once

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace document {

// The work the parser may spend on a page of this many bytes: far more than any page written by
// hand or by the builder needs (they stay below a tenth of it, whatever their size), far less than
// the shapes the parser spends minutes over (nesting kept deep, misnesting repaired again and
// again), which pass it within a fraction of a second per megabyte.
std::uint64_t parseWorkLimit(std::size_t pageBytes);

// The parser's work on one parse, counted where the program sees it: gumbo is linked statically,
// with the calls between its own parts (the tokenizer's next token, the pushes and pops of the
// stacks of open and formatting elements, the vector searches and shifts, the attribute lookups)
// passing through the program on their way (see the CMake list). No clock: the same page gives the
// same figure on any machine and under any load.
//
// The figure: one for every token, one for every 16 bytes the parser takes from its arena, the
// length of every search of a vector or a list of attributes, and, for every token and every push
// or pop while the two stacks together hold more than kOrdinaryStacks elements, the square of the
// excess divided by 16 (likewise for a search of more than kOrdinaryAttributes attributes). The
// parser scans its stacks for every token (the scope checks, the reset of the insertion mode, the
// reopening of formatting elements), and a tag's attributes for every attribute, so a page that
// keeps them long costs it the square of its size: weighed so, such a page passes its limit early,
// while no page written as pages are is charged for its stacks at all.
//
// While a count is active on a thread, the parse run on it is left (longjmp to `escape`) at the
// first of those calls after the figure passes the limit: gumbo is plain C, nothing to unwind, and
// its memory goes with the arena. A parse without a count on its thread is not counted.
class ParseWork {
  public:
    // Longest stacks of open and formatting elements (together) whose scans are not charged.
    static constexpr unsigned kOrdinaryStacks = 256;
    // Most attributes of one element whose searches are charged only their length.
    static constexpr unsigned kOrdinaryAttributes = 32;

    ParseWork(const char* text, std::uint64_t limit, std::jmp_buf* escape);
    ~ParseWork();
    ParseWork(const ParseWork&) = delete;
    ParseWork& operator=(const ParseWork&) = delete;

    // The count on this thread, if any.
    static ParseWork* current();

    std::uint64_t done() const { return done_; }
    bool passedLimit() const { return done_ > limit_; }
    // How far into the text the tokenizer had read (the start of the last token it gave).
    std::size_t reached() const { return std::size_t(reached_ - text_); }
    // The document node of the parse under way (the tree as far as it was built), once known.
    const GumboNode* document() const { return document_; }
    // The tags of the elements in the parser's list of active formatting elements, as it stands.
    std::vector<GumboTag> formattingElements() const;

    // The parser failed one of its own checks (a state it does not expect): the parse is left as
    // when the limit is passed, instead of ending the program.
    [[noreturn]] void failCheck() {
        failedCheck_ = true;
        std::longjmp(*escape_, 1);
    }
    bool failedCheck() const { return failedCheck_; }

    // Called by the arena for every allocation of the parse.
    void chargeAllocation(std::size_t bytes) { done_ += bytes / 16 + 1; }

    // The hooks' side (see DocumentParseWork.cpp).
    void beforeToken(void* parser);
    void tokenRead(const void* token);
    void stackChange(void* parser);
    void search(std::uint64_t length);
    void attributeSearch(std::uint64_t attributes);
    bool isStack(void* parser, const GumboVector* vector) const;
    bool isTokenizersAttributes(void* parser, const GumboVector* vector) const;

  private:
    void check() {
        if (done_ > limit_) std::longjmp(*escape_, 1);
    }
    void chargeStacks(void* parser);

    const char* text_;
    const char* reached_;
    std::uint64_t limit_;
    std::jmp_buf* escape_;
    std::uint64_t done_ = 0;
    bool failedCheck_ = false;
    const GumboNode* document_ = nullptr;
    const void* treeState_ = nullptr;
    ParseWork* outer_;
};

}  // namespace document
