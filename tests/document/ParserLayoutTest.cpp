// The count of the parser's work reads gumbo's private state through a mirror of its layout: the
// mirror is checked against the library linked, and one that is off anywhere is caught without
// reading memory that is not the parser's.
#include <gtest/gtest.h>

#include "document/DocumentHtmlTree.h"
#include "document/DocumentParseWork.h"

using document::DocumentHtmlTree;
using document::ParserLayout;

namespace {

TEST(ParserLayout, TheLibraryLinkedIsLaidOutAsTheCountReadsIt) {
    EXPECT_EQ(DocumentHtmlTree::parserLayoutMismatch(document::kGumboLayout), "");
}

TEST(ParserLayout, AMirrorThatIsOffIsCaughtWithItsReason) {
    const auto off = [](auto change) {
        ParserLayout layout;
        change(layout);
        return layout;
    };
    const struct {
        const char* name;
        ParserLayout layout;
    } cases[] = {
        {"OutputAndTokenizerSwapped", off([](ParserLayout& l) { std::swap(l.output, l.tokenizerState); })},
        {"OptionsElsewhere", off([](ParserLayout& l) { l.options = 8; })},
        {"TreeStateBeyondTheParser", off([](ParserLayout& l) { l.treeState = 32; })},
        {"TreeStateOfAnotherSize", off([](ParserLayout& l) { l.treeStateBytes = 160; })},
        {"TokenizerStateOfAnotherSize", off([](ParserLayout& l) { l.tokenizerStateBytes = 256; })},
        {"StacksSwapped",
         off([](ParserLayout& l) { std::swap(l.openElements, l.activeFormattingElements); })},
        {"OpenElementsOneFieldOff", off([](ParserLayout& l) { l.openElements = 40; })},
        {"StackBeyondTheTreeState", off([](ParserLayout& l) { l.activeFormattingElements = 148; })},
        {"TokenTextOneFieldOff", off([](ParserLayout& l) { l.tokenText = 24; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(DocumentHtmlTree::parserLayoutMismatch(c.layout), "");
    }
}

}  // namespace
