// The parser's rules for end tags, as the quick reading of a page's nesting follows them.
#include <algorithm>
#include <utility>

#include "platform/DocumentDepthBuilder.h"
#include "platform/HtmlTags.h"

namespace platform::nesting {

namespace {

// End tags that close their element with what is open inside it, when it is in scope.
bool closesBlock(GumboTag tag) {
    // P is left out because an unmatched P end tag inserts an empty paragraph (bodyEndTag), where
    // these tags do nothing when not in scope.
    return (opensBlock(tag) && tag != GUMBO_TAG_P) || tag == GUMBO_TAG_BUTTON || tag == GUMBO_TAG_LISTING ||
           tag == GUMBO_TAG_PRE;
}

}  // namespace

void NestingBuilder::endTag(GumboTag tag, const std::string& name) {
    // After a frameset, end tags place nothing; only FRAMESET pops an element.
    if (mode_ == Mode::Frameset) {
        if (tag == GUMBO_TAG_FRAMESET && open_.size() > 0) pop();
        return;
    }
    if (const OpenElements::Element* top = open_.top(); top && top->ns != GUMBO_NAMESPACE_HTML) {
        // An end tag in SVG or MathML closes the foreign element of its name above the nearest HTML
        // element; without one it is read as HTML.
        const std::size_t key = OpenElements::nameOf(tag, name);
        const int found = std::max(open_.topmost(OpenElements::keyOfName(key, GUMBO_NAMESPACE_SVG)),
                                   open_.topmost(OpenElements::keyOfName(key, GUMBO_NAMESPACE_MATHML)));
        // The match must lie above the nearest HTML element: in svg, foreignObject, div, a closing
        // g cannot reach past the div.
        if (found >= 0 && found > open_.topmostOf(kHtml)) {
            popTo(found);
            return;
        }
    }
    endTagIn(mode_, tag, name);
}

// After a part closes, several branches read the same end tag again in the mode the close left.
void NestingBuilder::endTagIn(Mode mode, GumboTag tag, const std::string& name) {
    switch (mode) {
        case Mode::Template:
            if (tag == GUMBO_TAG_TEMPLATE) closeTemplate();
            return;
        case Mode::Table:
            tableEndTag(tag, name);
            return;
        case Mode::TableBody:
            if (tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD) {
                if (inTableScope(tag)) closeTableBody();
            } else if (tag == GUMBO_TAG_TABLE) {
                // The TABLE end tag first closes the body section and is then handled in Table
                // mode, which closes the table.
                if (closeTableBody()) endTagIn(mode_, tag, name);
            } else if (tag != GUMBO_TAG_TR && tag != GUMBO_TAG_TD && tag != GUMBO_TAG_TH) {
                tableEndTag(tag, name);
            }
            return;
        case Mode::Row:
            if (tag == GUMBO_TAG_TR) {
                // Chain example: a TABLE end tag in a row closes the TR, then the TBODY in
                // TableBody mode, then the TABLE in Table mode.
                closeRow();
            } else if (tag == GUMBO_TAG_TABLE) {
                if (closeRow()) endTagIn(mode_, tag, name);
            } else if (tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD) {
                // A section end tag closes the row only when that section is in table scope, then
                // closes the section in TableBody mode.
                if (inTableScope(tag) && closeRow()) endTagIn(mode_, tag, name);
            } else if (tag != GUMBO_TAG_TD && tag != GUMBO_TAG_TH) {
                tableEndTag(tag, name);
            }
            return;
        case Mode::Cell:
            if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
                if (inTableScope(tag)) closeCell();
            } else if (tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TFOOT ||
                       tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TR) {
                // Each of these closes the cell only when its own element is in table scope, then
                // the tag is read again in Row mode.
                if (inTableScope(tag) && closeCell()) endTagIn(mode_, tag, name);
            } else if (tag != GUMBO_TAG_BODY && tag != GUMBO_TAG_CAPTION && tag != GUMBO_TAG_COL &&
                       tag != GUMBO_TAG_COLGROUP && tag != GUMBO_TAG_HTML) {
                bodyEndTag(tag, name);
            }
            return;
        case Mode::Caption:
            if (tag == GUMBO_TAG_CAPTION) {
                closeCaption();
            } else if (tag == GUMBO_TAG_TABLE) {
                if (closeCaption()) endTagIn(mode_, tag, name);
            } else if (!ignoredInTable(tag)) {
                bodyEndTag(tag, name);
            }
            return;
        case Mode::ColumnGroup:
            if (tag == GUMBO_TAG_COLGROUP) {
                // When the top is not the COLGROUP, that is inside a template, the end tag is
                // ignored.
                if (topIs(GUMBO_TAG_COLGROUP)) {
                    pop();
                    mode_ = Mode::Table;
                }
            } else if (tag == GUMBO_TAG_TEMPLATE) {
                closeTemplate();
            } else if (tag != GUMBO_TAG_COL && topIs(GUMBO_TAG_COLGROUP)) {
                pop();
                mode_ = Mode::Table;
                endTagIn(mode_, tag, name);
            }
            return;
        case Mode::SelectInTable:
            if (tag == GUMBO_TAG_CAPTION || tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TBODY ||
                tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TR ||
                tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
                // These table tags close the select only when their element is in table scope;
                // other tags fall through to the plain select rules.
                if (inTableScope(tag)) {
                    closeSelect();
                    endTagIn(mode_, tag, name);
                }
                return;
            }
            [[fallthrough]];
        case Mode::Select:
            if (tag == GUMBO_TAG_OPTGROUP) {
                // An OPTION with its OPTGROUP directly below pops first, so the OPTGROUP is on top
                // for the next check.
                if (topIs(GUMBO_TAG_OPTION) && open_.size() >= 2 &&
                    open_.at(open_.size() - 2).ns == GUMBO_NAMESPACE_HTML &&
                    open_.at(open_.size() - 2).tag == GUMBO_TAG_OPTGROUP)
                    pop();
                if (topIs(GUMBO_TAG_OPTGROUP)) pop();
            } else if (tag == GUMBO_TAG_OPTION) {
                if (topIs(GUMBO_TAG_OPTION)) pop();
            } else if (tag == GUMBO_TAG_SELECT) {
                // Select scope treats every element but OPTION and OPTGROUP as a boundary, so
                // SELECT must be reachable through options alone.
                if (inScope(GUMBO_TAG_SELECT, kSelectScope)) closeSelect();
            } else if (tag == GUMBO_TAG_TEMPLATE) {
                closeTemplate();
            }
            return;
        default:
            bodyEndTag(tag, name);
            return;
    }
}

// End tags of table parts that the table modes drop.
bool NestingBuilder::ignoredInTable(GumboTag tag) {
    return isTablePart(tag) || tag == GUMBO_TAG_BODY || tag == GUMBO_TAG_HTML;
}

void NestingBuilder::tableEndTag(GumboTag tag, const std::string& name) {
    if (tag == GUMBO_TAG_TABLE) {
        closeTable();
    } else if (tag == GUMBO_TAG_TEMPLATE) {
        closeTemplate();
    } else if (!ignoredInTable(tag)) {
        // foster_ sends anything bodyEndTag places, such as a BR or an empty P, beside the table.
        foster_ = true;
        bodyEndTag(tag, name);
        foster_ = false;
    }
}

void NestingBuilder::bodyEndTag(GumboTag tag, const std::string& name) {
    if (closesBlock(tag)) {
        if (inScope(tag)) closeElement(tag);
        return;
    }
    // A and NOBR are added to the formatting set from HtmlTags.h.
    if (isFormatting(tag) || tag == GUMBO_TAG_A || tag == GUMBO_TAG_NOBR) {
        adoptionAgency(tag);
        return;
    }
    switch (tag) {
        case GUMBO_TAG_TEMPLATE:
            closeTemplate();
            return;
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_HTML:
            return;  // the elements stay open: content after them still goes into the body
        case GUMBO_TAG_FORM:
            if (templateOpen()) {
                // Inside a template, FORM closes like a block element.
                if (inScope(GUMBO_TAG_FORM)) closeElement(GUMBO_TAG_FORM);
            } else if (std::exchange(formPointer_, false) && inScope(GUMBO_TAG_FORM)) {
                // Only the form leaves the open elements; what is open inside it stays as deep.
                generateImpliedEndTags();
                open_.removeAt(topmost(GUMBO_TAG_FORM));
            }
            return;
        case GUMBO_TAG_P:
            if (inScope(GUMBO_TAG_P, kScope | kButtonScope))
                closeElement(GUMBO_TAG_P);
            else
                insertLeaf();  // an empty paragraph
            return;
        case GUMBO_TAG_LI:
            // List scope adds OL and UL as boundaries, so an LI in an outer list is not closed
            // from an inner one.
            if (inScope(GUMBO_TAG_LI, kScope | kListScope)) closeElement(tag);
            return;
        case GUMBO_TAG_DD:
        case GUMBO_TAG_DT:
            if (inScope(tag)) closeElement(tag);
            return;
        case GUMBO_TAG_APPLET:
        case GUMBO_TAG_MARQUEE:
        case GUMBO_TAG_OBJECT:
            // These elements carry a marker in the formatting list, cleared when they close.
            if (!inTableScope(tag)) return;
            closeElement(tag);
            clearFormattingToMarker();
            return;
        case GUMBO_TAG_BR:
            // A BR end tag counts as a BR start tag: formatting is reopened and a leaf placed.
            reconstructFormatting();
            insertLeaf();
            return;
        default:
            break;
    }
    if (isHeading(tag)) {
        // Any heading end tag closes the nearest heading of any level: an H2 end tag closes an
        // open H3.
        const int heading =
            topmost({GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6});
        if (heading >= 0 && heading >= open_.topmostOf(kScope)) {
            generateImpliedEndTags();
            popTo(heading);
        }
        return;
    }
    anyOtherEndTag(tag, name);
}

// Closes the element of the tag unless a special element stands above it.
void NestingBuilder::anyOtherEndTag(GumboTag tag, const std::string& name) {
    // The key includes the name, so unknown tags still match their own end tags.
    const int found = open_.topmost(OpenElements::keyOf(tag, GUMBO_NAMESPACE_HTML, name));
    // A special element nearer the top than the match blocks the close. When the match is itself
    // that special element, the positions are equal and it closes.
    if (found < 0 || found < open_.topmostOf(kSpecial)) return;
    generateImpliedEndTags(tag);
    popTo(found);
}

}  // namespace platform::nesting
