#pragma once

#include <gumbo.h>

#include <cstddef>
#include <string>

namespace document {

// A parse of a page written in the document-HTML format (UTF-8).
struct SerializedTree {
    std::string text;
    // Whether the tree holds what markup cannot say as the parser built it (content moved out of
    // a table, a template's form): its serialisation parses into a different tree.
    bool unsettled = false;
    // Whether an attribute read may have a name the parser made wrongly (see DocumentHtmlTree).
    bool doubtsAttributeNames = false;
};

// Writes the parser's tree; `sizeHint` is the room to reserve for the text.
SerializedTree serializeTree(const GumboOutput& output, bool designMode, std::size_t sizeHint);

}  // namespace document
