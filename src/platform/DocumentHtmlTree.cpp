#include "platform/DocumentHtmlTree.h"

#include <cstring>
#include <ctime>
#include <string_view>

namespace platform {

namespace {

// The blocks of parses that are over, kept for the next parse: a fresh block costs a page fault
// for every page of it (a large share of a parse's time), a block used before costs none. A 1 MB
// page takes some twenty blocks; up to this many stay, per thread (a parse may run on any).
constexpr std::size_t kSpareBlocks = 32;
thread_local std::vector<std::unique_ptr<char[]>> spareBlocks;

std::int64_t threadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Half a second, and half a second per megabyte: several times what the parse of any page
// written by hand or by the builder takes, on a busy machine too.
constexpr std::int64_t kBudgetBase = 500000000;
constexpr std::int64_t kBudgetPerByte = 500;

// The clock is read at every this many allocations: the parser allocates for every tag and
// every run of text, so it is never long between two.
constexpr unsigned kAllocationsPerLook = 256;

}  // namespace

ParseBudget::ParseBudget(std::size_t pageBytes)
    : deadline_(threadProcessorTime() + kBudgetBase + std::int64_t(pageBytes) * kBudgetPerByte) {}

bool ParseBudget::spent() const { return threadProcessorTime() > deadline_; }

DocumentHtmlTree::Arena::~Arena() {
    for (auto& block : blocks_) {
        if (spareBlocks.size() >= kSpareBlocks) break;
        spareBlocks.push_back(std::move(block));
    }
}

void* DocumentHtmlTree::Arena::allocate(size_t size) {
    if (budget_ && ++allocations_ % kAllocationsPerLook == 0 && budget_->spent()) std::longjmp(*escape_, 1);
    const size_t rounded = size <= 16 ? 16 : (size + 15) & ~size_t(15);
    if (rounded <= kSmall) {
        void*& list = freed_[rounded / 16];
        if (list) {
            void* block = list;
            std::memcpy(&list, block, sizeof(void*));
            return block;
        }
    }
    const size_t needed = rounded + kHeader;
    if (needed > left_) {
        if (needed > kBlock / 4) {
            // A large buffer gets a block of its own, so that the current block is not cut short.
            large_.emplace_back(new char[needed]);
            char* block = large_.back().get();
            std::memcpy(block, &rounded, sizeof rounded);
            return block + kHeader;
        }
        if (spareBlocks.empty()) {
            blocks_.emplace_back(new char[kBlock]);
        } else {
            blocks_.push_back(std::move(spareBlocks.back()));
            spareBlocks.pop_back();
        }
        next_ = blocks_.back().get();
        left_ = kBlock;
    }
    char* block = next_;
    next_ += needed;
    left_ -= needed;
    std::memcpy(block, &rounded, sizeof rounded);
    return block + kHeader;
}

// Small blocks go back on their size's list; larger ones wait for the arena to go.
void DocumentHtmlTree::Arena::release(void* pointer) {
    if (!pointer) return;
    size_t size;
    std::memcpy(&size, static_cast<char*>(pointer) - kHeader, sizeof size);
    if (size > kSmall) return;
    void*& list = freed_[size / 16];
    std::memcpy(pointer, &list, sizeof(void*));
    list = pointer;
}

bool DocumentHtmlTree::mayHaveLeakedAttributeNames(const GumboElement& element) {
    if (element.attributes.length == 0) return false;
    const std::string_view tag(element.original_tag.data, element.original_tag.length);
    if (tag.find('\0') != std::string_view::npos) return true;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const std::string_view name(attribute->original_name.data, attribute->original_name.length);
        if (name.find_first_of("\t\n\f\r /") != std::string_view::npos) return true;
    }
    return false;
}

DocumentHtmlTree::DocumentHtmlTree(const QByteArray& utf8, bool recordErrors, const ParseBudget* budget)
    : options_(kGumboDefaultOptions) {
    options_.allocator = [](void* arena, size_t size) { return static_cast<Arena*>(arena)->allocate(size); };
    options_.deallocator = [](void* arena, void* pointer) { static_cast<Arena*>(arena)->release(pointer); };
    options_.userdata = &arena_;
    options_.max_errors = recordErrors ? -1 : 0;  // nobody reads them (see the class comment)
    output_ = parse(utf8, budget);
}

// The parser offers no way to stop it, but it takes all its memory from the arena: once the budget
// is spent, the allocation jumps back here out of the parser (plain C, nothing to unwind) and the
// parse is abandoned, its memory going with the arena.
GumboOutput* DocumentHtmlTree::parse(const QByteArray& utf8, const ParseBudget* budget) {
    std::jmp_buf escape;
    if (setjmp(escape) != 0) {
        arena_.giveUpWhenSpent(nullptr, nullptr);
        return nullptr;
    }
    arena_.giveUpWhenSpent(budget, &escape);
    GumboOutput* output = gumbo_parse_with_options(&options_, utf8.constData(), size_t(utf8.size()));
    arena_.giveUpWhenSpent(nullptr, nullptr);
    return output;
}

}  // namespace platform
