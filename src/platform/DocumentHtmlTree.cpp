#include "platform/DocumentHtmlTree.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Our own allocator, so that the list of nodes built in flatten() is freed as gumbo frees its own.
void* allocate(void*, size_t size) { return std::malloc(size); }
void deallocate(void*, void* pointer) { std::free(pointer); }

GumboVector* childrenOf(GumboNode* node) {
    switch (node->type) {
        case GUMBO_NODE_DOCUMENT:
            return &node->v.document.children;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            return &node->v.element.children;
        default:
            return nullptr;
    }
}

}  // namespace

DocumentHtmlTree::DocumentHtmlTree(const QByteArray& utf8) : options_(kGumboDefaultOptions) {
    options_.allocator = &allocate;
    options_.deallocator = &deallocate;
    options_.max_errors = 0;  // nobody reads them, and a broken page can have millions
    output_ = gumbo_parse_with_options(&options_, utf8.constData(), size_t(utf8.size()));
}

DocumentHtmlTree::~DocumentHtmlTree() {
    flatten();
    gumbo_destroy_output(&options_, output_);
}

// Hangs every node directly under the document, so that gumbo's recursive freeing goes one level
// deep. Each element keeps its own list of children allocated (gumbo frees it) but empty.
void DocumentHtmlTree::flatten() {
    GumboNode* document = output_->document;
    std::vector<GumboNode*> all;
    std::vector<GumboNode*> pending{document};
    while (!pending.empty()) {
        GumboNode* node = pending.back();
        pending.pop_back();
        GumboVector* children = childrenOf(node);
        if (!children) continue;
        for (unsigned i = 0; i < children->length; ++i) {
            auto* child = static_cast<GumboNode*>(children->data[i]);
            all.push_back(child);
            pending.push_back(child);
        }
        if (node != document) children->length = 0;
    }
    GumboVector& top = document->v.document.children;
    if (top.capacity > 0) deallocate(nullptr, top.data);
    top.data = all.empty() ? nullptr : static_cast<void**>(allocate(nullptr, all.size() * sizeof(void*)));
    if (!all.empty()) std::memcpy(top.data, all.data(), all.size() * sizeof(void*));
    top.length = top.capacity = unsigned(all.size());
}

}  // namespace platform
