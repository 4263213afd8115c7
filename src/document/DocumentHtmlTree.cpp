#include "document/DocumentHtmlTree.h"

#include <QtGlobal>
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "document/DocumentParseWork.h"

namespace document {

namespace {

// The blocks of parses that are over, kept for the next parse: a fresh block costs a page fault
// for every page of it (a large share of a parse's time), a block used before costs none. A 1 MB
// page takes some twenty blocks; up to this many stay, per thread (a parse may run on any).
constexpr std::size_t kSpareBlocks = 32;
thread_local std::vector<std::unique_ptr<char[]>> spareBlocks;

// The page a probe parses. Tokens: <b ...> at 0, <i> at 11, x at 14, the end at 15. Before each,
// html, body and the elements opened so far are open, the B and I in the list of formatting
// elements too; the tokenizer gathers the two attributes in its state.
constexpr char kProbePage[] = "<b a=1 c=2><i>x";

std::string probeMismatch(const ParseWork& work, const GumboOutput* output) {
    if (!work.layoutMismatch().empty()) return work.layoutMismatch();
    if (work.output() != output) return "the parser's output is not the one it returns";
    const std::vector<GumboTag> none, html{GUMBO_TAG_HTML, GUMBO_TAG_BODY};
    const auto open = [&](std::initializer_list<GumboTag> more) {
        std::vector<GumboTag> tags = html;
        tags.insert(tags.end(), more);
        return tags;
    };
    const std::vector<ParseWork::Seen> expected = {
        {none, none, 0},
        {open({GUMBO_TAG_B}), {GUMBO_TAG_B}, 11},
        {open({GUMBO_TAG_B, GUMBO_TAG_I}), {GUMBO_TAG_B, GUMBO_TAG_I}, 14},
        {open({GUMBO_TAG_B, GUMBO_TAG_I}), {GUMBO_TAG_B, GUMBO_TAG_I}, 15},
    };
    const std::vector<ParseWork::Seen>& seen = work.seen();
    if (seen.size() != expected.size()) return "the parser asked for another number of tokens";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].tokenAt != expected[i].tokenAt) return "a token's text is not where the page has it";
        if (seen[i].open != expected[i].open)
            return "the stack of open elements does not hold the elements open";
        if (seen[i].formatting != expected[i].formatting)
            return "the list of formatting elements does not hold the formatting elements open";
    }
    if (work.tokenizerAttributes() != 2)
        return "the tokenizer's state does not hold the attributes it gathers";
    return {};
}

}  // namespace

DocumentHtmlTree::Arena::~Arena() {
    for (auto& block : blocks_) {
        if (spareBlocks.size() >= kSpareBlocks) break;
        spareBlocks.push_back(std::move(block));
    }
}

void* DocumentHtmlTree::Arena::allocate(size_t size) {
    ParseWork* work = ParseWork::current();
    void* block = take(size, work);
    if (work) work->allocated(block, size);
    return block;
}

// The memory the parse builds is what the arena takes anew: a whole block when it starts one, a
// large buffer at its size; a freed block used again costs none.
void* DocumentHtmlTree::Arena::take(size_t size, ParseWork* work) {
    const size_t rounded = size <= 16 ? 16 : (size + 15) & ~size_t(15);
    const size_t needed = rounded + kHeader;
    if (work) {
        const bool reused = rounded <= kSmall && freed_[rounded / 16];
        work->chargeAllocation(size, reused || needed <= left_ ? 0 : needed > kBlock / 4 ? needed : kBlock);
    }
    if (rounded <= kSmall) {
        void*& list = freed_[rounded / 16];
        if (list) {
            void* block = list;
            std::memcpy(&list, block, sizeof(void*));
            return block;
        }
    }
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

int DocumentHtmlTree::deepestElement(const GumboNode* document) {
    int deepest = 0;
    std::vector<std::pair<const GumboNode*, int>> pending{{document, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        const GumboVector& children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE)
                pending.push_back({child, depth + 1});
        }
    }
    return deepest;
}

bool DocumentHtmlTree::hasBody(const GumboNode* document) {
    const GumboVector& top = document->v.document.children;
    for (unsigned i = 0; i < top.length; ++i) {
        const auto* root = static_cast<const GumboNode*>(top.data[i]);
        if (root->type != GUMBO_NODE_ELEMENT) continue;
        const GumboVector& children = root->v.element.children;
        for (unsigned j = 0; j < children.length; ++j) {
            const auto* child = static_cast<const GumboNode*>(children.data[j]);
            if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY) return true;
        }
    }
    return false;
}

DocumentHtmlTree::DocumentHtmlTree(const QByteArray& utf8, bool recordErrors, std::uint64_t workLimit)
    : options_(kGumboDefaultOptions) {
    // Checked once, before the first parse the count reads: a mismatch would have it read wrong
    // memory in every parse after.
    static const std::string mismatch = parserLayoutMismatch(kGumboLayout);
    if (!mismatch.empty())
        qFatal(
            "The count of the parser's work cannot read the HTML parser linked (gumbo other than 0.10.1 "
            "as this program knows it): %s.",
            mismatch.c_str());
    init(recordErrors);
    ParseWork::Limits limits;
    if (workLimit != kNoWorkLimit) limits = {workLimit, parseMemoryLimit(std::size_t(utf8.size()))};
    output_ = parse(utf8, limits);
}

DocumentHtmlTree::DocumentHtmlTree(const QByteArray& utf8, Probe& probe) : options_(kGumboDefaultOptions) {
    init(false);
    output_ = parse(utf8, {}, &probe);
}

void DocumentHtmlTree::init(bool recordErrors) {
    options_.allocator = [](void* arena, size_t size) { return static_cast<Arena*>(arena)->allocate(size); };
    options_.deallocator = [](void* arena, void* pointer) { static_cast<Arena*>(arena)->release(pointer); };
    options_.userdata = &arena_;
    options_.max_errors = recordErrors ? -1 : 0;  // nobody reads them (see the class comment)
}

std::string DocumentHtmlTree::parserLayoutMismatch(const ParserLayout& layout) {
    Probe probe{layout, {}};
    const DocumentHtmlTree tree(QByteArray::fromRawData(kProbePage, sizeof kProbePage - 1), probe);
    return probe.mismatch;
}

// The parser offers no way to stop it: the count of its work jumps back here out of the parser
// (plain C, nothing to unwind) once a limit is passed, and the parse is abandoned, its memory
// going with the arena. The tree as far as it was built is still there to be measured.
GumboOutput* DocumentHtmlTree::parse(const QByteArray& utf8, ParseWork::Limits limits, Probe* probe) {
    std::jmp_buf escape;
    ParseWork work(utf8.constData(), std::size_t(utf8.size()), &options_, limits, &escape,
                   probe ? probe->layout : kGumboLayout, probe != nullptr);
    if (setjmp(escape) != 0) {
        work_ = work.done();
        memory_ = work.built();
        if (probe) {
            probe->mismatch = "the probe's parse was given up";
            return nullptr;
        }
        if (!work.layoutMismatch().empty())
            qFatal("The parser's state is not as checked: %s.", work.layoutMismatch().c_str());
        // A parser that failed a check of its own has left its tree in a state nobody may walk.
        if (work.failedCheck()) {
            givenUp_ = GivenUp{0, work.reached(), {}, false, true};
            return nullptr;
        }
        const GumboNode* document = work.document();
        givenUp_ = GivenUp{document ? deepestElement(document) : 0, work.reached(), work.formattingElements(),
                           document && hasBody(document), work.failedCheck()};
        return nullptr;
    }
    GumboOutput* output = gumbo_parse_with_options(&options_, utf8.constData(), size_t(utf8.size()));
    work_ = work.done();
    memory_ = work.built();
    if (probe) {
        probe->mismatch = probeMismatch(work, output);
    } else if (!work.layoutMismatch().empty()) {
        qFatal("The parser's state is not as checked: %s.", work.layoutMismatch().c_str());
    }
    return output;
}

}  // namespace document
