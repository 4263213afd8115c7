#pragma once

#include <gumbo.h>

#include <QByteArray>

namespace platform {

// A gumbo parse of UTF-8 text, freed without recursion: gumbo frees a tree by recursing into
// every child, which a deeply nested page turns into a stack overflow. The text must outlive
// the tree (its nodes point into it).
class DocumentHtmlTree {
  public:
    explicit DocumentHtmlTree(const QByteArray& utf8);
    ~DocumentHtmlTree();
    DocumentHtmlTree(const DocumentHtmlTree&) = delete;
    DocumentHtmlTree& operator=(const DocumentHtmlTree&) = delete;

    const GumboOutput* output() const { return output_; }

  private:
    void flatten();

    GumboOptions options_;
    GumboOutput* output_;
};

}  // namespace platform
