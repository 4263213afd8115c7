#include "platform/DocumentHtmlTree.h"

#include <cstring>

namespace platform {

bool isVoidTag(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_AREA:
        case GUMBO_TAG_BASE:
        case GUMBO_TAG_BASEFONT:
        case GUMBO_TAG_BGSOUND:
        case GUMBO_TAG_BR:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_EMBED:
        case GUMBO_TAG_FRAME:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_KEYGEN:
        case GUMBO_TAG_LINK:
        case GUMBO_TAG_META:
        case GUMBO_TAG_PARAM:
        case GUMBO_TAG_SOURCE:
        case GUMBO_TAG_TRACK:
        case GUMBO_TAG_WBR:
            return true;
        default:
            return false;
    }
}

namespace {

// The blocks of parses that are over, kept for the next parse: a fresh block costs a page fault
// for every page of it (a large share of a parse's time), a block used before costs none. A 1 MB
// page takes some twenty blocks; up to this many stay, per thread (a parse may run on any).
constexpr std::size_t kSpareBlocks = 32;
thread_local std::vector<std::unique_ptr<char[]>> spareBlocks;

}  // namespace

DocumentHtmlTree::Arena::~Arena() {
    for (auto& block : blocks_) {
        if (spareBlocks.size() >= kSpareBlocks) break;
        spareBlocks.push_back(std::move(block));
    }
}

void* DocumentHtmlTree::Arena::allocate(size_t size) {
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

bool DocumentHtmlTree::mayFollowADroppedDuplicate(const GumboAttribute& attribute) {
    for (size_t i = 0; i < attribute.original_name.length; ++i) {
        switch (attribute.original_name.data[i]) {
            case '\t':
            case '\n':
            case '\f':
            case '\r':
            case ' ':
            case '/':
                return true;
            default:
                break;
        }
    }
    return false;
}

DocumentHtmlTree::DocumentHtmlTree(const QByteArray& utf8, bool recordErrors)
    : options_(kGumboDefaultOptions) {
    options_.allocator = [](void* arena, size_t size) { return static_cast<Arena*>(arena)->allocate(size); };
    options_.deallocator = [](void* arena, void* pointer) { static_cast<Arena*>(arena)->release(pointer); };
    options_.userdata = &arena_;
    options_.max_errors = recordErrors ? -1 : 0;  // nobody reads them (see the class comment)
    output_ = gumbo_parse_with_options(&options_, utf8.constData(), size_t(utf8.size()));
}

}  // namespace platform
