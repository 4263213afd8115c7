#include "document/DocumentParseWork.h"

#include <algorithm>
#include <cstring>

namespace document {

namespace {

// Per byte: written pages need from 2 (an item table) to 23 (a hand-written page whose paragraphs
// each reopen dozens of FONTs left open), a tenth of this or less. The base lets a small page nest
// well past the limit (5,000 DIVs, then a FRAMESET that lifts them all) and costs the shapes the
// parser spends minutes over a few hundred milliseconds at most.
constexpr std::uint64_t kBase = std::uint64_t(1) << 33;
constexpr std::uint64_t kPerByte = 256;

// See parseMemoryLimit.
constexpr std::uint64_t kMemoryBase = std::uint64_t(128) << 20;
constexpr std::uint64_t kMemoryPerByte = 352;

// gumbo's parser is four pointers; nothing beyond them is read.
constexpr std::size_t kParserBytes = 4 * sizeof(void*);

thread_local ParseWork* currentCount = nullptr;

const void* pointerAt(const void* base, std::size_t offset) {
    const void* pointer;
    std::memcpy(&pointer, static_cast<const char*>(base) + offset, sizeof pointer);
    return pointer;
}

}  // namespace

std::uint64_t parseWorkLimit(std::size_t pageBytes) { return kBase + kPerByte * std::uint64_t(pageBytes); }

std::uint64_t parseMemoryLimit(std::size_t pageBytes) {
    return kMemoryBase + kMemoryPerByte * std::uint64_t(pageBytes);
}

ParseWork::ParseWork(const char* text, std::size_t length, const GumboOptions* options, Limits limits,
                     std::jmp_buf* escape, const ParserLayout& layout, bool recordAll)
    : text_(text),
      length_(length),
      reached_(text),
      options_(options),
      limits_(limits),
      escape_(escape),
      layout_(layout),
      recordAll_(recordAll),
      outer_(currentCount) {
    allocations_.reserve(kEarlyAllocations);
    currentCount = this;
}

ParseWork::~ParseWork() { currentCount = outer_; }

ParseWork* ParseWork::current() { return currentCount; }

bool ParseWork::isAllocation(const void* block, std::size_t size) const {
    return std::any_of(allocations_.begin(), allocations_.end(),
                       [&](const Allocation& made) { return made.block == block && made.size == size; });
}

// At the first token the parser has set up its output and both states, allocated from this parse's
// arena in its first few allocations, and read nothing yet: each is checked to be where and what
// the layout says before anything of it is read.
void ParseWork::learnLayout(void* parser) {
    const auto fail = [&](const char* what) { mismatch_ = what; };
    for (const std::size_t offset :
         {layout_.options, layout_.output, layout_.tokenizerState, layout_.treeState})
        if (offset + sizeof(void*) > kParserBytes) return fail("a field of the parser lies beyond it");
    if (pointerAt(parser, layout_.options) != options_)
        return fail("the parser's options are not the ones given");
    const auto* output = static_cast<const GumboOutput*>(pointerAt(parser, layout_.output));
    if (!isAllocation(output, sizeof(GumboOutput)))
        return fail("the parser's output is not an output of this parse");
    const auto* tokenizer = static_cast<const char*>(pointerAt(parser, layout_.tokenizerState));
    if (!isAllocation(tokenizer, layout_.tokenizerStateBytes))
        return fail("the tokenizer's state is not an allocation of its size");
    const auto* tree = static_cast<const char*>(pointerAt(parser, layout_.treeState));
    if (!isAllocation(tree, layout_.treeStateBytes))
        return fail("the tree's state is not an allocation of its size");
    for (const std::size_t offset : {layout_.openElements, layout_.activeFormattingElements})
        if (offset + sizeof(GumboVector) > layout_.treeStateBytes)
            return fail("a stack lies beyond the tree's state");
    if (!isAllocation(output->document, sizeof(GumboNode)) || output->document->type != GUMBO_NODE_DOCUMENT ||
        output->root)
        return fail("the output holds no document alone");
    treeState_ = tree;
    for (const std::size_t offset : {layout_.openElements, layout_.activeFormattingElements}) {
        const GumboVector& vector = stack(offset);
        if (vector.length != 0 || vector.capacity == 0 ||
            !isAllocation(vector.data, vector.capacity * sizeof(void*))) {
            treeState_ = nullptr;
            return fail("the stacks are not empty stacks of the tree's state");
        }
    }
    output_ = output;
    document_ = output->document;
    tokenizerState_ = tokenizer;
    layoutKnown_ = true;
}

bool ParseWork::isStack(const GumboVector* vector) const {
    return layoutKnown_ &&
           (vector == &stack(layout_.openElements) || vector == &stack(layout_.activeFormattingElements));
}

bool ParseWork::isTokenizersAttributes(const GumboVector* vector) {
    const char* at = reinterpret_cast<const char*>(vector);
    if (!layoutKnown_ || at < tokenizerState_ || at >= tokenizerState_ + layout_.tokenizerStateBytes)
        return false;
    ++tokenizerAttributes_;
    return true;
}

std::vector<GumboTag> ParseWork::formattingElements() const {
    std::vector<GumboTag> tags;
    if (!layoutKnown_) return tags;
    const GumboVector& list = stack(layout_.activeFormattingElements);
    for (unsigned i = 0; i < list.length; ++i) {
        const auto* node = static_cast<const GumboNode*>(list.data[i]);
        if (node->type == GUMBO_NODE_ELEMENT) tags.push_back(node->v.element.tag);  // not a scope marker
    }
    return tags;
}

void ParseWork::chargeStacks() {
    if (!layoutKnown_) return;
    const std::uint64_t held =
        stack(layout_.openElements).length + stack(layout_.activeFormattingElements).length;
    if (held > kOrdinaryStacks) {
        const std::uint64_t excess = held - kOrdinaryStacks;
        done_ += excess * excess / 16;
    }
}

void ParseWork::beforeToken(void* parser) {
    ++done_;
    if (!layoutKnown_ && mismatch_.empty()) learnLayout(parser);
    chargeStacks();
    check();
}

void ParseWork::tokenRead(const void* token) {
    if (!layoutKnown_) return;
    const auto* start = static_cast<const char*>(pointerAt(token, layout_.tokenText));
    if (start >= text_ && start <= text_ + length_) reached_ = start;
    if (recordAll_) see(start);
}

// A probe's record: every allocation of the parse is known, so a vector or node is read only
// where it is one.
bool ParseWork::readTags(const GumboVector& vector, std::vector<GumboTag>& tags) const {
    const auto covers = [&](const void* block, std::size_t bytes) {
        return std::any_of(allocations_.begin(), allocations_.end(),
                           [&](const Allocation& made) { return made.block == block && made.size >= bytes; });
    };
    if (vector.length > vector.capacity || !covers(vector.data, vector.length * sizeof(void*))) return false;
    for (unsigned i = 0; i < vector.length; ++i) {
        const auto* node = static_cast<const GumboNode*>(vector.data[i]);
        if (!isAllocation(node, sizeof(GumboNode)) || node->type != GUMBO_NODE_ELEMENT) return false;
        tags.push_back(node->v.element.tag);
    }
    return true;
}

void ParseWork::see(const void* tokenText) {
    Seen seen;
    const auto* start = static_cast<const char*>(tokenText);
    if (start >= text_ && start <= text_ + length_) seen.tokenAt = start - text_;
    if (!readTags(stack(layout_.openElements), seen.open) ||
        !readTags(stack(layout_.activeFormattingElements), seen.formatting)) {
        mismatch_ = "a stack holds what is not an element of this parse";
        layoutKnown_ = false;
        return;
    }
    seen_.push_back(std::move(seen));
}

void ParseWork::stackChange() {
    chargeStacks();
    check();
}

void ParseWork::search(std::uint64_t length) {
    done_ += length;
    check();
}

void ParseWork::attributeSearch(std::uint64_t attributes) {
    done_ += attributes;
    if (attributes > kOrdinaryAttributes) {
        const std::uint64_t excess = attributes - kOrdinaryAttributes;
        done_ += excess * excess / 16;
    }
    check();
}

}  // namespace document

using document::ParseWork;

// The calls between gumbo's parts, each counted on its way through (the linker sends them here
// with --wrap; __real_* is the library's own). Before the parser's first token its state is not
// set up yet (errors of the page's first character are recorded while the tokenizer starts), and
// the vector hooks do not look at it.
extern "C" {

bool __real_gumbo_lex(void* parser, void* token);
void __real_gumbo_vector_add(void* parser, void* element, GumboVector* vector);
void* __real_gumbo_vector_pop(void* parser, GumboVector* vector);
void __real_gumbo_vector_insert_at(void* parser, void* element, int index, GumboVector* vector);
void __real_gumbo_vector_remove(void* parser, void* element, GumboVector* vector);
void* __real_gumbo_vector_remove_at(void* parser, int index, GumboVector* vector);
[[noreturn]] void __real___assert_fail(const char* assertion, const char* file, unsigned line,
                                       const char* function);
int __real_gumbo_vector_index_of(GumboVector* vector, const void* element);
GumboAttribute* __real_gumbo_get_attribute(const GumboVector* attributes, const char* name);

bool __wrap_gumbo_lex(void* parser, void* token) {
    ParseWork* work = ParseWork::current();
    if (!work) return __real_gumbo_lex(parser, token);
    work->beforeToken(parser);
    const bool result = __real_gumbo_lex(parser, token);
    work->tokenRead(token);
    return result;
}

void __wrap_gumbo_vector_add(void* parser, void* element, GumboVector* vector) {
    if (ParseWork* work = ParseWork::current()) {
        if (work->isStack(vector))
            work->stackChange();
        else if (work->isTokenizersAttributes(vector))
            work->attributeSearch(vector->length);  // the tokenizer looks for a duplicate first
    }
    __real_gumbo_vector_add(parser, element, vector);
}

void* __wrap_gumbo_vector_pop(void* parser, GumboVector* vector) {
    if (ParseWork* work = ParseWork::current()) work->stackChange();
    return __real_gumbo_vector_pop(parser, vector);
}

void __wrap_gumbo_vector_insert_at(void* parser, void* element, int index, GumboVector* vector) {
    // What follows moves up, and a node's later siblings are numbered again.
    if (ParseWork* work = ParseWork::current()) work->search(vector->length - unsigned(index));
    __real_gumbo_vector_insert_at(parser, element, index, vector);
}

void __wrap_gumbo_vector_remove(void* parser, void* element, GumboVector* vector) {
    if (ParseWork* work = ParseWork::current()) work->search(2 * std::uint64_t(vector->length));
    __real_gumbo_vector_remove(parser, element, vector);
}

void* __wrap_gumbo_vector_remove_at(void* parser, int index, GumboVector* vector) {
    if (ParseWork* work = ParseWork::current()) work->search(vector->length - unsigned(index));
    return __real_gumbo_vector_remove_at(parser, index, vector);
}

int __wrap_gumbo_vector_index_of(GumboVector* vector, const void* element) {
    if (ParseWork* work = ParseWork::current()) work->search(vector->length);
    return __real_gumbo_vector_index_of(vector, element);
}

GumboAttribute* __wrap_gumbo_get_attribute(const GumboVector* attributes, const char* name) {
    if (ParseWork* work = ParseWork::current()) work->attributeSearch(attributes->length);
    return __real_gumbo_get_attribute(attributes, name);
}

// gumbo 0.10 checks its own state with assertions, and some misnested foreign content (an SVG
// element named like the HTML element the parser looks for) fails one: inside a parse, that parse
// is left and the page refused, instead of the program ending.
[[noreturn]] void __wrap___assert_fail(const char* assertion, const char* file, unsigned line,
                                       const char* function) {
    if (ParseWork* work = ParseWork::current()) work->failCheck();
    __real___assert_fail(assertion, file, line, function);
}

}  // extern "C"
