#pragma once

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace document {

// The work the parser may spend on a page of this many bytes: far more than any page written by
// hand or by the builder needs (they stay below a tenth of it, whatever their size), far less than
// the shapes the parser spends minutes over (nesting kept deep, misnesting repaired again and
// again), which pass it within a fraction of a second per megabyte.
std::uint64_t parseWorkLimit(std::size_t pageBytes);

// The memory the parser may build for a page of this many bytes (what it takes from its arena:
// nodes, copies of formatting elements it reopens, texts, attributes). Written pages need up to 300
// bytes per byte (a hand-written page whose paragraphs each reopen dozens of FONTs left open); a
// page whose every paragraph reopens many more builds gigabytes, and its parse takes as long as
// the building. Within this, the check and the serialiser each finish within about a second plus
// a second and a half per megabyte, and the program's peak stays below 256 MB plus 400 bytes per
// byte of page.
std::uint64_t parseMemoryLimit(std::size_t pageBytes);

// Where gumbo 0.10.1 keeps what the count reads of its private state (the library offers no
// access): in the parser (four pointers) the options, the output, the tokenizer's state and the
// tree-building state; in the tree-building state the stack of open elements and the list of
// active formatting elements; in a token its text in the page. Only this mirror of it is ours, so
// it is checked against the library linked (see DocumentHtmlTree::parserLayoutMismatch) before
// any page is parsed.
struct ParserLayout {
    std::size_t options = 0;
    std::size_t output = 8;
    std::size_t tokenizerState = 16;
    std::size_t treeState = 24;
    std::size_t tokenizerStateBytes = 272;  // its only vector is the attributes of the tag being read
    std::size_t treeStateBytes = 152;
    std::size_t openElements = 8;
    std::size_t activeFormattingElements = 24;
    std::size_t tokenText = 16;
};
inline constexpr ParserLayout kGumboLayout{};

// The parser's work on one parse, counted where the program sees it: gumbo is linked statically,
// with the calls between its own parts (the tokenizer's next token, the pushes and pops of the
// stacks of open and formatting elements, the vector searches and shifts, the attribute lookups)
// passing through the program on their way (see the CMake list), and its memory coming from the
// program's arena. No clock: the same page gives the same figures on any machine and under any load.
//
// The work: one for every token, one for every 16 bytes the parser takes from its arena, the
// length of every search of a vector or a list of attributes, and, for every token and every push
// or pop while the two stacks together hold more than kOrdinaryStacks elements, the square of the
// excess divided by 16 (likewise for a search of more than kOrdinaryAttributes attributes). The
// parser scans its stacks for every token (the scope checks, the reset of the insertion mode, the
// reopening of formatting elements), and a tag's attributes for every attribute, so a page that
// keeps them long costs it the square of its size: weighed so, such a page passes its limit early,
// while no page written as pages are is charged for its stacks at all.
//
// The memory: the bytes the parser takes from its arena that the arena did not have free. Copies
// of formatting elements cost the parser little work each but some 500 bytes, and some shapes
// make millions of them: the memory is what bounds those.
//
// While a count is active on a thread, the parse run on it is left (longjmp to `escape`) at the
// first of those calls after a figure passes its limit: gumbo is plain C, nothing to unwind, and
// its memory goes with the arena. A parse without a count on its thread is not counted.
//
// The parser's state is read only through the layout given, and only once the parser has set it
// (at the first token) and it has passed the checks that can be made there: the options are the
// ones given, the output, the tokenizer's and the tree's states are allocations of this parse of
// their sizes, the stacks empty. Until then, and for good once a check fails (layoutMismatch()
// tells which), nothing of it is read.
class ParseWork {
  public:
    // Longest stacks of open and formatting elements (together) whose scans are not charged.
    static constexpr unsigned kOrdinaryStacks = 256;
    // Most attributes of one element whose searches are charged only their length.
    static constexpr unsigned kOrdinaryAttributes = 32;

    struct Limits {
        std::uint64_t work = UINT64_MAX;
        std::uint64_t memory = UINT64_MAX;
    };

    // `recordAll` keeps every allocation of the parse for a look at the parser's state (a probe);
    // otherwise only the first few, those the parser makes before its first token.
    ParseWork(const char* text, std::size_t length, const GumboOptions* options, Limits limits,
              std::jmp_buf* escape, const ParserLayout& layout = kGumboLayout, bool recordAll = false);
    ~ParseWork();
    ParseWork(const ParseWork&) = delete;
    ParseWork& operator=(const ParseWork&) = delete;

    // The count on this thread, if any.
    static ParseWork* current();

    std::uint64_t done() const { return done_; }
    std::uint64_t built() const { return built_; }
    bool passedLimit() const { return done_ > limits_.work || built_ > limits_.memory; }
    // How far into the text the tokenizer had read (the start of the last token it gave).
    std::size_t reached() const { return std::size_t(reached_ - text_); }
    // The document node of the parse under way (the tree as far as it was built), once known.
    const GumboNode* document() const { return document_; }
    // The parser's output, once known.
    const GumboOutput* output() const { return output_; }
    // The tags of the elements in the parser's list of active formatting elements, as it stands.
    std::vector<GumboTag> formattingElements() const;
    // Why the parser's state was found not to be laid out as `layout` says; empty while it agrees.
    const std::string& layoutMismatch() const { return mismatch_; }

    // What a probe sees (recordAll): the tags of the open elements and of the active formatting
    // elements, and the offset of the token's text in the page, as they stand at each token asked
    // for; and how many attributes the tokenizer gathered into its state.
    struct Seen {
        std::vector<GumboTag> open;
        std::vector<GumboTag> formatting;
        std::ptrdiff_t tokenAt = -1;
    };
    const std::vector<Seen>& seen() const { return seen_; }
    unsigned tokenizerAttributes() const { return tokenizerAttributes_; }

    // The parser failed one of its own checks (a state it does not expect): the parse is left as
    // when the limit is passed, instead of ending the program.
    [[noreturn]] void failCheck() {
        failedCheck_ = true;
        std::longjmp(*escape_, 1);
    }
    bool failedCheck() const { return failedCheck_; }

    // Called by the arena for every allocation of the parse, before it is made: `size` asked for,
    // `fresh` the bytes the arena takes for it that it did not have free.
    void chargeAllocation(std::size_t size, std::size_t fresh) {
        done_ += size / 16 + 1;
        built_ += fresh;
        if (built_ > limits_.memory) std::longjmp(*escape_, 1);
    }
    // And once it is made.
    void allocated(const void* block, std::size_t size) {
        if (recordAll_ || allocations_.size() < kEarlyAllocations) allocations_.push_back({block, size});
    }

    // The hooks' side (see DocumentParseWork.cpp).
    void beforeToken(void* parser);
    void tokenRead(const void* token);
    void stackChange();
    void search(std::uint64_t length);
    void attributeSearch(std::uint64_t attributes);
    bool isStack(const GumboVector* vector) const;
    bool isTokenizersAttributes(const GumboVector* vector);

  private:
    static constexpr std::size_t kEarlyAllocations = 32;
    struct Allocation {
        const void* block;
        std::size_t size;
    };

    void check() {
        if (done_ > limits_.work) std::longjmp(*escape_, 1);
    }
    void chargeStacks();
    void learnLayout(void* parser);
    bool isAllocation(const void* block, std::size_t size) const;
    const GumboVector& stack(std::size_t offset) const {
        return *reinterpret_cast<const GumboVector*>(treeState_ + offset);
    }
    bool readTags(const GumboVector& vector, std::vector<GumboTag>& tags) const;
    void see(const void* token);

    const char* text_;
    std::size_t length_;
    const char* reached_;
    const GumboOptions* options_;
    Limits limits_;
    std::jmp_buf* escape_;
    const ParserLayout& layout_;
    bool recordAll_;
    std::uint64_t done_ = 0;
    std::uint64_t built_ = 0;
    bool failedCheck_ = false;
    bool layoutKnown_ = false;
    std::string mismatch_;
    const GumboOutput* output_ = nullptr;
    const GumboNode* document_ = nullptr;
    const char* tokenizerState_ = nullptr;
    const char* treeState_ = nullptr;
    std::vector<Allocation> allocations_;
    std::vector<Seen> seen_;
    unsigned tokenizerAttributes_ = 0;
    ParseWork* outer_;
};

}  // namespace document
