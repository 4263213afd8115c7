#include "document/DocumentParseWork.h"

#include <cstddef>

namespace document {

namespace {

// The parser's own state as gumbo 0.10 lays it out (the CMake list requires that version): the
// parser is four pointers, and its tree-building state begins with the insertion modes, then the
// stack of open elements and the list of active formatting elements.
struct ParserLayout {
    const GumboOptions* options;
    GumboOutput* output;
    const char* tokenizerState;
    const char* treeState;
};
struct TreeStateLayout {
    int insertionMode;
    int originalInsertionMode;
    GumboVector openElements;
    GumboVector activeFormattingElements;
};
static_assert(offsetof(TreeStateLayout, openElements) == 8 &&
              offsetof(TreeStateLayout, activeFormattingElements) == 24);
// A token: its kind, where it stands, and its text in the page.
struct TokenLayout {
    int type;
    GumboSourcePosition position;
    GumboStringPiece originalText;
};
static_assert(offsetof(TokenLayout, originalText) == 16);
// The tokenizer's state: the only vector in it is the attributes of the tag being read.
constexpr std::size_t kTokenizerStateBytes = 0x110;

const ParserLayout& layout(void* parser) { return *static_cast<const ParserLayout*>(parser); }

const TreeStateLayout* treeState(void* parser) {
    return reinterpret_cast<const TreeStateLayout*>(layout(parser).treeState);
}

// Per byte: written pages need from 2 (an item table) to 23 (a hand-written page whose paragraphs
// each reopen dozens of FONTs left open), a tenth of this or less. The base lets a small page nest
// well past the limit (5,000 DIVs, then a FRAMESET that lifts them all) and costs the shapes the
// parser spends minutes over a few hundred milliseconds at most.
constexpr std::uint64_t kBase = std::uint64_t(1) << 33;
constexpr std::uint64_t kPerByte = 256;

thread_local ParseWork* currentCount = nullptr;

}  // namespace

std::uint64_t parseWorkLimit(std::size_t pageBytes) { return kBase + kPerByte * std::uint64_t(pageBytes); }

ParseWork::ParseWork(const char* text, std::uint64_t limit, std::jmp_buf* escape)
    : text_(text), reached_(text), limit_(limit), escape_(escape), outer_(currentCount) {
    currentCount = this;
}

ParseWork::~ParseWork() { currentCount = outer_; }

ParseWork* ParseWork::current() { return currentCount; }

bool ParseWork::isStack(void* parser, const GumboVector* vector) const {
    const TreeStateLayout* state = treeState(parser);
    return state && (vector == &state->openElements || vector == &state->activeFormattingElements);
}

bool ParseWork::isTokenizersAttributes(void* parser, const GumboVector* vector) const {
    const char* state = layout(parser).tokenizerState;
    const char* at = reinterpret_cast<const char*>(vector);
    return state && at >= state && at < state + kTokenizerStateBytes;
}

std::vector<GumboTag> ParseWork::formattingElements() const {
    std::vector<GumboTag> tags;
    const auto* state = static_cast<const TreeStateLayout*>(treeState_);
    if (!state) return tags;
    const GumboVector& list = state->activeFormattingElements;
    for (unsigned i = 0; i < list.length; ++i) {
        const auto* node = static_cast<const GumboNode*>(list.data[i]);
        if (node->type == GUMBO_NODE_ELEMENT) tags.push_back(node->v.element.tag);  // not a scope marker
    }
    return tags;
}

void ParseWork::chargeStacks(void* parser) {
    // The parser itself lives on the stack of the parse, its state and tree in the arena: kept
    // for a look after the parse is left.
    if (!document_ && layout(parser).output) document_ = layout(parser).output->document;
    const TreeStateLayout* state = treeState(parser);
    if (!state) return;
    treeState_ = state;
    const std::uint64_t held = state->openElements.length + state->activeFormattingElements.length;
    if (held > kOrdinaryStacks) {
        const std::uint64_t excess = held - kOrdinaryStacks;
        done_ += excess * excess / 16;
    }
}

void ParseWork::beforeToken(void* parser) {
    ++done_;
    chargeStacks(parser);
    check();
}

void ParseWork::tokenRead(const void* token) {
    const char* start = static_cast<const TokenLayout*>(token)->originalText.data;
    if (start) reached_ = start;
}

void ParseWork::stackChange(void* parser) {
    chargeStacks(parser);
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
// with --wrap; __real_* is the library's own).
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
        if (work->isStack(parser, vector))
            work->stackChange(parser);
        else if (work->isTokenizersAttributes(parser, vector))
            work->attributeSearch(vector->length);  // the tokenizer looks for a duplicate first
    }
    __real_gumbo_vector_add(parser, element, vector);
}

void* __wrap_gumbo_vector_pop(void* parser, GumboVector* vector) {
    if (ParseWork* work = ParseWork::current()) work->stackChange(parser);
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
