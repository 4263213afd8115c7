/*
 * Follows the HTML parser's tree-building rules over a stream of tags without building a tree,
 * keeping only the depth each element would get. Open elements sit in open_ with their depth and
 * an id. insert() takes the depth from the current top, or from the table that content is moved
 * out of, sets passed_ when it exceeds limit_, and pushes the element. formatting_ mirrors the
 * active formatting elements by id, so reconstructFormatting() can reopen them and
 * adoptionAgency() can let them go. The close helpers pop table parts, select and template, and
 * resetMode() works out mode_ from the topmost mode-setting element.
 */
#include "platform/DocumentDepthBuilder.h"

#include <algorithm>

#include "platform/HtmlTags.h"

namespace platform::nesting {

// Relies on H1 through H6 being consecutive in the GumboTag enum.
bool isHeading(GumboTag tag) { return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6; }

// Start tags that close an open P first and open a block.
bool opensBlock(GumboTag tag) {
    // P is listed so that a P start tag closes an open P; end tags leave P out (closesBlock) and
    // handle it on their own.
    switch (tag) {
        case GUMBO_TAG_ADDRESS:
        case GUMBO_TAG_ARTICLE:
        case GUMBO_TAG_ASIDE:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_CENTER:
        case GUMBO_TAG_DETAILS:
        case GUMBO_TAG_DIR:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_FIELDSET:
        case GUMBO_TAG_FIGCAPTION:
        case GUMBO_TAG_FIGURE:
        case GUMBO_TAG_FOOTER:
        case GUMBO_TAG_HEADER:
        case GUMBO_TAG_HGROUP:
        case GUMBO_TAG_MENU:
        case GUMBO_TAG_MAIN:
        case GUMBO_TAG_NAV:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_P:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_SUMMARY:
        case GUMBO_TAG_UL:
            return true;
        default:
            return false;
    }
}

// Parts of a table, which the parser places only inside one.
bool isTablePart(GumboTag tag) {
    // TABLE itself is not listed, only what goes inside it.
    switch (tag) {
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TR:
            return true;
        default:
            return false;
    }
}

// Returns the first attribute whose name matches the lower-case name. It returns an empty view
// when there is none, so an empty value reads like a missing attribute; has() tells the two apart.
std::string_view StartTag::attribute(std::string_view lowerName) const {
    for (const Attribute& attribute : attributes)
        if (equalsLower(attribute.name, lowerName)) return attribute.value;
    return {};
}

// Tests presence only, whatever the value.
bool StartTag::has(std::string_view lowerName) const {
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const Attribute& a) { return equalsLower(a.name, lowerName); });
}

// Only an HTML element matches, so an SVG or MathML element with the same tag value is not taken
// for it.
bool NestingBuilder::topIs(GumboTag tag) const {
    const OpenElements::Element* top = open_.top();
    return top && top->ns == GUMBO_NAMESPACE_HTML && top->tag == tag;
}
// A position in open_, counted from the bottom, of the matching HTML element nearest the top; -1
// when none is open.
int NestingBuilder::topmost(GumboTag tag) const {
    return open_.topmost(OpenElements::keyOf(tag, GUMBO_NAMESPACE_HTML));
}
// Whichever of the tags sits nearest the top: with H2 at 3 and H4 at 5 the result is 5, and it
// stays -1 when none is open.
int NestingBuilder::topmost(std::initializer_list<GumboTag> tags) const {
    int found = -1;
    for (GumboTag tag : tags) found = std::max(found, topmost(tag));
    return found;
}
// Whether an HTML element of the tag is open within the scope the classes end.
bool NestingBuilder::inScope(GumboTag tag, unsigned boundaries) const {
    // The boundary itself counts, so TABLE is in table scope when the nearest boundary is that
    // same table. When no boundary is open, topmostOf gives -1 and any open match is in scope.
    const int found = topmost(tag);
    return found >= 0 && found >= open_.topmostOf(boundaries);
}

// The depth an element inserted now gets: inside the current node, or beside the table it
// would stand in when text or tags are moved out of a table.
int NestingBuilder::insertionDepth() const {
    // While content is fostered out of a table part, the new element becomes a sibling of the
    // table. With body at 2 and the table at 3, fostered content gets 3. A template nearer the top
    // than the table takes the content inside itself instead, at its depth plus one.
    const OpenElements::Element* top = open_.top();
    if (foster_ && top && top->ns == GUMBO_NAMESPACE_HTML &&
        (top->tag == GUMBO_TAG_TABLE || top->tag == GUMBO_TAG_TBODY || top->tag == GUMBO_TAG_TFOOT ||
         top->tag == GUMBO_TAG_THEAD || top->tag == GUMBO_TAG_TR)) {
        const int table = topmost(GUMBO_TAG_TABLE);
        const int templ = topmost(GUMBO_TAG_TEMPLATE);
        if (templ > table) return open_.at(templ).depth + 1;
        if (table < 0) return 2;
        return open_.at(table).depth;
    }
    // Otherwise one deeper than the current node; with nothing open this gives kBodyDepth + 1,
    // which is 3.
    return top ? top->depth + 1 : kBodyDepth + 1;
}

// passed_ is never reset, so one element past the limit marks the whole page.
void NestingBuilder::place(int depth) {
    if (depth > limit_) passed_ = true;
}

// The depth is taken before the push, so it is relative to the previous top. Ids rise from nextId_
// and are never reused, which lets formatting_ tell a reopened element from the one it replaces.
unsigned NestingBuilder::insert(GumboTag tag, GumboNamespaceEnum ns, const std::string& name,
                                Integration integration) {
    const int depth = insertionDepth();
    place(depth);
    const unsigned id = nextId_++;
    open_.push({OpenElements::keyOf(tag, ns, name), tag, ns, OpenElements::classesOf(tag, ns), depth, id,
                integration});
    return id;
}

// Pops DD, DT, LI, OPTION, OPTGROUP, P and the ruby tags while one of them is on top. It stops at
// a foreign element or at `except`; the default GUMBO_TAG_LAST names no real tag, so nothing is
// spared.
void NestingBuilder::generateImpliedEndTags(GumboTag except) {
    while (const OpenElements::Element* top = open_.top()) {
        if (top->ns != GUMBO_NAMESPACE_HTML || top->tag == except) return;
        switch (top->tag) {
            case GUMBO_TAG_DD:
            case GUMBO_TAG_DT:
            case GUMBO_TAG_LI:
            case GUMBO_TAG_OPTION:
            case GUMBO_TAG_OPTGROUP:
            case GUMBO_TAG_P:
            case GUMBO_TAG_RP:
            case GUMBO_TAG_RB:
            case GUMBO_TAG_RT:
            case GUMBO_TAG_RTC:
                pop();
                break;
            default:
                return;
        }
    }
}

// Closes the topmost element of the tag with the implied end tags above it.
void NestingBuilder::closeElement(GumboTag tag) {
    // Callers check scope first, so topmost finds the element. popTo removes it together with
    // everything above it.
    generateImpliedEndTags(tag);
    popTo(topmost(tag));
}

void NestingBuilder::closeParagraph() {
    // Button scope adds BUTTON as a boundary, so a P opened outside a button stays open for
    // content inside the button.
    if (inScope(GUMBO_TAG_P, kScope | kButtonScope)) closeElement(GUMBO_TAG_P);
}

// --- Formatting elements ---

std::string NestingBuilder::signature(const StartTag& token) {
    // Lower-cases ASCII letters in names and keeps values as written. '\0' joins name and value
    // and '\1' ends each pair. Sorting makes order irrelevant: b with class=x id=y and b with ID=y
    // class=x give the same string.
    std::vector<std::string> pairs;
    for (const Attribute& attribute : token.attributes) {
        std::string pair;
        for (char c : attribute.name) pair += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        pair += '\0';
        pair += attribute.value;
        pairs.push_back(std::move(pair));
    }
    std::sort(pairs.begin(), pairs.end());
    std::string joined;
    for (const std::string& pair : pairs) joined += pair + '\1';
    return joined;
}

void NestingBuilder::addFormatting(GumboTag tag, std::string attributes, unsigned id) {
    // Looks back only to the last marker and counts entries with the same tag and signature. With
    // three already present, the earliest of them is erased before the new one is appended:
    // entries at 0, 2 and 4 lose index 0.
    int identical = 0;
    std::size_t earliest = 0;
    for (std::size_t i = formatting_.size(); i > 0 && !formatting_[i - 1].marker; --i) {
        if (formatting_[i - 1].tag == tag && formatting_[i - 1].attributes == attributes) {
            ++identical;
            earliest = i - 1;
        }
    }
    if (identical >= 3) formatting_.erase(formatting_.begin() + std::ptrdiff_t(earliest));
    formatting_.push_back({false, tag, std::move(attributes), id});
}
// Pops entries up to and including the nearest marker; with no marker the list empties.
void NestingBuilder::clearFormattingToMarker() {
    while (!formatting_.empty()) {
        const bool marker = formatting_.back().marker;
        formatting_.pop_back();
        if (marker) return;
    }
}
// The last entry of the tag after the last marker; -1 when none.
int NestingBuilder::lastFormatting(GumboTag tag) const {
    for (std::size_t i = formatting_.size(); i > 0 && !formatting_[i - 1].marker; --i)
        if (formatting_[i - 1].tag == tag) return int(i - 1);
    return -1;
}
// Searches the whole list, past markers too.
bool NestingBuilder::isFormattingEntry(unsigned id) const {
    return std::any_of(formatting_.begin(), formatting_.end(),
                       [id](const Formatting& f) { return !f.marker && f.id == id; });
}

// Formatting elements left open before are opened again where content goes now.
void NestingBuilder::reconstructFormatting() {
    if (formatting_.empty()) return;
    std::size_t i = formatting_.size() - 1;
    if (formatting_[i].marker || open_.isOpen(formatting_[i].id)) return;
    while (i > 0 && !formatting_[i - 1].marker && !open_.isOpen(formatting_[i - 1].id)) --i;
    // Each entry is inserted again in list order, one level deeper than the last. Its id is
    // replaced so the entry refers to the new element: closed b and i reopen at d and d + 1.
    for (; i < formatting_.size(); ++i) formatting_[i].id = insert(formatting_[i].tag);
}

// The repair of a misnested formatting element's end tag. Where an element of a block stands
// inside it, the parser moves that block out of it: elements move, and the current nesting gets
// no deeper, so the reading keeps the elements as they are and only lets the element go.
void NestingBuilder::adoptionAgency(GumboTag tag) {
    const OpenElements::Element* top = open_.top();
    // An element of the tag on top that has no formatting entry simply closes.
    if (top && top->ns == GUMBO_NAMESPACE_HTML && top->tag == tag && !isFormattingEntry(top->id)) {
        pop();
        return;
    }
    const int entry = lastFormatting(tag);
    if (entry < 0) {
        anyOtherEndTag(tag, std::string());
        return;
    }
    // The entry's element may already have left open_, for example when a cell or block closed
    // around it; then only the entry goes.
    const int position = open_.positionOf(formatting_[std::size_t(entry)].id);
    if (position < 0) {
        formatting_.erase(formatting_.begin() + entry);
        return;
    }
    if (!inScope(tag)) return;
    // nextOf finds a special element above the formatting element. With none, the element and
    // everything inside it pop. With one, the blocks stay at their depths and only the entry is
    // dropped.
    if (open_.nextOf(kSpecial, position) < 0) popTo(position);
    formatting_.erase(formatting_.begin() + entry);
}

void NestingBuilder::insertRawText(const StartTag& token) {
    insert(token.tag);
    // rawText_ being non-empty is what rawTextElement() reports to the reader.
    rawText_ = token.name;
}

void NestingBuilder::closeRawText() {
    // Only NOFRAMES after a frameset is read without an element of its own.
    if (!(mode_ == Mode::Frameset && open_.size() == 0)) pop();
    rawText_.clear();
}

void NestingBuilder::characters(bool visible) {
    const OpenElements::Element* top = open_.top();
    // A foreign element that is not an integration point takes the text itself, so no element is
    // reopened; visible text still rules out a frameset.
    if (top && top->ns != GUMBO_NAMESPACE_HTML && top->integration == Integration::None) {
        if (visible) framesetOk_ = false;
        return;
    }
    switch (mode_) {
        case Mode::Table:
        case Mode::TableBody:
        case Mode::Row:
            // White space in the table modes adds no element. Visible text only matters through
            // the formatting elements it reopens, and foster_ places those beside the table.
            if (!visible) return;
            foster_ = true;  // text in a table goes before it, with the formatting open there
            reconstructFormatting();
            foster_ = false;
            return;
        case Mode::ColumnGroup:
            // Visible text ends the column group and is read again in Table mode. When the top is
            // not the COLGROUP (a template), the text is dropped.
            if (!visible || !topIs(GUMBO_TAG_COLGROUP)) return;
            pop();
            mode_ = Mode::Table;
            characters(visible);
            return;
        case Mode::Select:
        case Mode::SelectInTable:
        case Mode::Frameset:
            return;
        default:
            // Formatting is reopened even for white space, but only visible text clears
            // framesetOk_.
            reconstructFormatting();
            if (visible) framesetOk_ = false;
            return;
    }
}

bool NestingBuilder::closeTable() {
    if (!inTableScope(GUMBO_TAG_TABLE)) return false;
    popTo(topmost(GUMBO_TAG_TABLE));
    resetMode();
    return true;
}
bool NestingBuilder::closeTableBody() {
    if (!inTableScope(GUMBO_TAG_TBODY) && !inTableScope(GUMBO_TAG_THEAD) && !inTableScope(GUMBO_TAG_TFOOT))
        return false;
    // kTableBodyContext marks TBODY, THEAD, TFOOT and TEMPLATE. Popping to one above it leaves
    // that element on top, and pop() then removes it. The scope check makes it a body section, not
    // a template.
    popTo(open_.topmostOf(kTableBodyContext) + 1);
    pop();
    mode_ = Mode::Table;
    return true;
}
bool NestingBuilder::closeRow() {
    if (!inTableScope(GUMBO_TAG_TR)) return false;
    popTo(open_.topmostOf(kRowContext) + 1);
    pop();
    mode_ = Mode::TableBody;
    return true;
}
bool NestingBuilder::closeCell() {
    // TD is tried before TH; GUMBO_TAG_LAST stands for no cell.
    const GumboTag cell = inTableScope(GUMBO_TAG_TD)   ? GUMBO_TAG_TD
                          : inTableScope(GUMBO_TAG_TH) ? GUMBO_TAG_TH
                                                       : GUMBO_TAG_LAST;
    if (cell == GUMBO_TAG_LAST) return false;
    closeElement(cell);
    clearFormattingToMarker();
    mode_ = Mode::Row;
    return true;
}
bool NestingBuilder::closeCaption() {
    if (!inTableScope(GUMBO_TAG_CAPTION)) return false;
    closeElement(GUMBO_TAG_CAPTION);
    clearFormattingToMarker();
    mode_ = Mode::Table;
    return true;
}
void NestingBuilder::closeSelect() {
    // With no SELECT open, nothing is popped and only the mode is reset.
    if (const int select = topmost(GUMBO_TAG_SELECT); select >= 0) popTo(select);
    resetMode();
}
void NestingBuilder::closeTemplate() {
    // A template end tag with no template open is ignored.
    if (!templateOpen()) return;
    popTo(topmost(GUMBO_TAG_TEMPLATE));
    clearFormattingToMarker();
    // Pops the mode the template pushed, so resetMode() sees the mode of any enclosing template.
    if (!templateModes_.empty()) templateModes_.pop_back();
    resetMode();
}

// The insertion mode the open elements call for.
void NestingBuilder::resetMode() {
    const int setter = open_.topmostOf(kModeSetter);
    if (setter < 0) {
        mode_ = Mode::Body;
        return;
    }
    switch (open_.at(setter).tag) {
        case GUMBO_TAG_SELECT:
            mode_ =
                topmost(GUMBO_TAG_TABLE) > topmost(GUMBO_TAG_TEMPLATE) ? Mode::SelectInTable : Mode::Select;
            return;
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
            mode_ = Mode::Cell;
            return;
        case GUMBO_TAG_TR:
            mode_ = Mode::Row;
            return;
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TFOOT:
            mode_ = Mode::TableBody;
            return;
        case GUMBO_TAG_CAPTION:
            mode_ = Mode::Caption;
            return;
        case GUMBO_TAG_COLGROUP:
            mode_ = Mode::ColumnGroup;
            return;
        case GUMBO_TAG_TABLE:
            mode_ = Mode::Table;
            return;
        default:
            // TEMPLATE is the one mode setter left here, so the mode comes from the template mode
            // stack, or Body when that is empty.
            mode_ = templateModes_.empty() ? Mode::Body : templateModes_.back();
            return;
    }
}

}  // namespace platform::nesting
