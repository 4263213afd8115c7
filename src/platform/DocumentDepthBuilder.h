#pragma once

#include <gumbo.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DocumentDepthStack.h"

// The parser's rules for where each element goes, followed without building a tree, for the quick
// reading of a page's nesting (DocumentDepth.cpp reads the tags and hands them here). The rules
// are in three files: this class's own (the open elements, formatting elements, table parts),
// DocumentDepthStartTags.cpp and DocumentDepthEndTags.cpp.
namespace platform::nesting {

bool isHeading(GumboTag tag);
bool opensBlock(GumboTag tag);  // DIV, P, UL, ...: close an open P first
bool isTablePart(GumboTag tag);

struct Attribute {
    std::string_view name;  // as written
    std::string_view value;
};

struct StartTag {
    GumboTag tag;
    const std::string& name;  // lower case
    bool selfClosing;
    const std::vector<Attribute>& attributes;

    std::string_view attribute(std::string_view lowerName) const;
    bool has(std::string_view lowerName) const;
};

class NestingBuilder {
  public:
    explicit NestingBuilder(int limit) : limit_(limit) {}

    void startTag(const StartTag& token);
    void endTag(GumboTag tag, const std::string& name);
    // A run of text; `visible` when it holds more than white space.
    void characters(bool visible);
    void doctypeWithoutQuirks() { noQuirks_ = true; }

    // Whether an element was placed deeper than the limit.
    bool passed() const { return passed_; }
    // Whether the rest of the page is text (after PLAINTEXT).
    bool atEnd() const { return atEnd_; }
    bool inForeignContent() const { return open_.top() && open_.top()->ns != GUMBO_NAMESPACE_HTML; }

    // The element just opened whose text runs to its end tag unread, if any: the reader skips the
    // text and tells closeRawText().
    const std::string* rawTextElement() const { return rawText_.empty() ? nullptr : &rawText_; }
    void closeRawText();

  private:
    enum class Mode {
        Body,
        Table,
        TableBody,
        Row,
        Cell,
        Caption,
        ColumnGroup,
        Select,
        SelectInTable,
        Template,
        Frameset
    };
    // An entry of the list of active formatting elements: an element (by id) or a marker.
    struct Formatting {
        bool marker;
        GumboTag tag = GUMBO_TAG_UNKNOWN;
        std::string attributes;  // sorted, to tell identical elements
        unsigned id = 0;
    };

    // The open elements.
    bool topIs(GumboTag tag) const;
    int topmost(GumboTag tag) const;
    int topmost(std::initializer_list<GumboTag> tags) const;
    bool inScope(GumboTag tag, unsigned boundaries = kScope) const;
    bool inTableScope(GumboTag tag) const { return inScope(tag, kTableScope); }
    bool templateOpen() const { return topmost(GUMBO_TAG_TEMPLATE) >= 0; }
    int insertionDepth() const;
    void place(int depth);
    unsigned insert(GumboTag tag, GumboNamespaceEnum ns = GUMBO_NAMESPACE_HTML, const std::string& name = {},
                    Integration integration = Integration::None);
    void insertLeaf() { place(insertionDepth()); }
    void insertRawText(const StartTag& token);
    void pop() { open_.popTo(open_.size() - 1); }
    void popTo(int position) { open_.popTo(position); }
    void generateImpliedEndTags(GumboTag except = GUMBO_TAG_LAST);
    void closeElement(GumboTag tag);
    void closeParagraph();

    // Formatting elements.
    static std::string signature(const StartTag& token);
    void addFormatting(GumboTag tag, std::string attributes, unsigned id);
    void addMarker() { formatting_.push_back({true, GUMBO_TAG_UNKNOWN, {}, 0}); }
    void clearFormattingToMarker();
    int lastFormatting(GumboTag tag) const;
    bool isFormattingEntry(unsigned id) const;
    void reconstructFormatting();
    void adoptionAgency(GumboTag tag);

    // Table parts, select, template; the closing ones are false when there is nothing to close.
    bool closeTable();
    bool closeTableBody();
    bool closeRow();
    bool closeCell();
    bool closeCaption();
    void closeSelect();
    void closeTemplate();
    void resetMode();

    // Start tags (DocumentDepthStartTags.cpp).
    static bool foreignTakes(const OpenElements::Element& top, const StartTag& token);
    static bool breaksOut(const StartTag& token);
    void insertForeign(const StartTag& token, GumboNamespaceEnum ns);
    void startTagIn(Mode mode, const StartTag& token);
    bool headStartTag(const StartTag& token);
    void templateStartTag(const StartTag& token);
    void selectStartTag(const StartTag& token);
    void tableStartTag(const StartTag& token);
    void bodyStartTag(const StartTag& token);
    void framesetStartTag(const StartTag& token);

    // End tags (DocumentDepthEndTags.cpp).
    void endTagIn(Mode mode, GumboTag tag, const std::string& name);
    static bool ignoredInTable(GumboTag tag);
    void tableEndTag(GumboTag tag, const std::string& name);
    void bodyEndTag(GumboTag tag, const std::string& name);
    void anyOtherEndTag(GumboTag tag, const std::string& name);

    static constexpr int kBodyDepth = 2;  // the root element, then the body (or head, or frameset)

    int limit_;
    bool passed_ = false;
    bool atEnd_ = false;
    bool noQuirks_ = false;
    bool framesetOk_ = true;
    bool formPointer_ = false;
    bool foster_ = false;  // tags and text go before the table they stand in
    std::string rawText_;
    Mode mode_ = Mode::Body;
    std::vector<Mode> templateModes_;
    OpenElements open_;
    std::vector<Formatting> formatting_;
    unsigned nextId_ = 0;
};

}  // namespace platform::nesting
