// The parser's rules for start tags, as the quick reading of a page's nesting follows them.
#include <algorithm>

#include "platform/DocumentDepthBuilder.h"
#include "platform/HtmlTags.h"

namespace platform::nesting {

namespace {

// HTML start tags that end SVG or MathML content around them (FONT only with these attributes).
bool breaksOutOfForeignContent(GumboTag tag) {
    // Every listed tag breaks out, and any other tag does so only when isHeading() accepts it.
    // FONT is settled by breaksOut() before this is asked.
    switch (tag) {
        case GUMBO_TAG_B:
        case GUMBO_TAG_BIG:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_BR:
        case GUMBO_TAG_CENTER:
        case GUMBO_TAG_CODE:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_DT:
        case GUMBO_TAG_EM:
        case GUMBO_TAG_EMBED:
        case GUMBO_TAG_HEAD:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_I:
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_LISTING:
        case GUMBO_TAG_MENU:
        case GUMBO_TAG_META:
        case GUMBO_TAG_NOBR:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_P:
        case GUMBO_TAG_PRE:
        case GUMBO_TAG_RUBY:
        case GUMBO_TAG_S:
        case GUMBO_TAG_SMALL:
        case GUMBO_TAG_SPAN:
        case GUMBO_TAG_STRONG:
        case GUMBO_TAG_STRIKE:
        case GUMBO_TAG_SUB:
        case GUMBO_TAG_SUP:
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TT:
        case GUMBO_TAG_U:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_VAR:
            return true;
        default:
            return isHeading(tag);
    }
}

}  // namespace

// Frameset mode takes every start tag itself, foreign content or not. Otherwise, a token that a
// foreign current node keeps is inserted in that node's namespace unless it breaks out. Every
// other case, break-out tags included, goes to the rules of the current insertion mode.
void NestingBuilder::startTag(const StartTag& token) {
    if (mode_ == Mode::Frameset) {
        framesetStartTag(token);
        return;
    }
    if (const OpenElements::Element* top = open_.top(); top && foreignTakes(*top, token)) {
        if (!breaksOut(token)) {
            insertForeign(token, top->ns);
            return;
        }
        // Pops foreign elements until an HTML element or an integration point is on top, so the
        // break-out tag lands in HTML content. For example, in <svg><g><p>, G and SVG are popped
        // before P is read by the body rules.
        while (open_.top() && open_.top()->ns != GUMBO_NAMESPACE_HTML &&
               open_.top()->integration == Integration::None)
            pop();
    }
    startTagIn(mode_, token);
}

// True when the tag stays in the current node's foreign namespace. An HTML current node never
// keeps it. A Text integration point keeps only MGLYPH and MALIGNMARK, and an Html integration
// point keeps none. Any other foreign node keeps every tag except an SVG tag inside MathML
// ANNOTATION_XML, which the body rules then open as SVG.
bool NestingBuilder::foreignTakes(const OpenElements::Element& top, const StartTag& token) {
    if (top.ns == GUMBO_NAMESPACE_HTML) return false;
    if (top.integration == Integration::Text)
        return token.tag == GUMBO_TAG_MGLYPH || token.tag == GUMBO_TAG_MALIGNMARK;
    if (top.integration == Integration::Html) return false;
    return !(top.ns == GUMBO_NAMESPACE_MATHML && top.tag == GUMBO_TAG_ANNOTATION_XML &&
             token.tag == GUMBO_TAG_SVG);
}

bool NestingBuilder::breaksOut(const StartTag& token) {
    // FONT breaks out only with one of these attributes. A <font color=red> inside SVG closes the
    // SVG, while a bare <font> becomes an SVG element.
    if (token.tag == GUMBO_TAG_FONT) return token.has("color") || token.has("face") || token.has("size");
    return breaksOutOfForeignContent(token.tag);
}

// isIntegrationPoint() decides, given the encoding attribute, which elements are points. MathML
// points other than ANNOTATION_XML get Text; ANNOTATION_XML and SVG points get Html.
void NestingBuilder::insertForeign(const StartTag& token, GumboNamespaceEnum ns) {
    Integration integration = Integration::None;
    if (isIntegrationPoint(ns, token.tag, token.attribute("encoding")))
        integration = ns == GUMBO_NAMESPACE_MATHML && token.tag != GUMBO_TAG_ANNOTATION_XML
                          ? Integration::Text
                          : Integration::Html;
    insert(token.tag, ns, token.name, integration);
    // A self-closing foreign tag is popped at once, so it never takes children.
    if (token.selfClosing) pop();
}

// Hands the tag to the rules of `mode`. When a rule closes something and asks for the tag again,
// it recurses with mode_, which the closing has changed. Tags a mode does not handle itself fall
// to the table or body rules.
void NestingBuilder::startTagIn(Mode mode, const StartTag& token) {
    const GumboTag tag = token.tag;
    switch (mode) {
        case Mode::Cell:
        case Mode::Caption:
            // Table-structure tags end the cell or caption and are then read again in the mode the
            // closing left. When the closing reports failure, the tag is dropped. For example,
            // <td>a<td> closes the first cell, and Row mode then opens the second.
            if (tag == GUMBO_TAG_CAPTION || tag == GUMBO_TAG_COL || tag == GUMBO_TAG_COLGROUP ||
                tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TFOOT ||
                tag == GUMBO_TAG_TH || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TR) {
                if (mode == Mode::Cell ? !closeCell() : !closeCaption()) return;
                startTagIn(mode_, token);
                return;
            }
            bodyStartTag(token);
            return;
        case Mode::Table:
            tableStartTag(token);
            return;
        case Mode::TableBody:
            if (tag == GUMBO_TAG_TR || tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
                // Pops to just above the nearest TBODY, TFOOT, THEAD or TEMPLATE. A cell tag gets
                // an implied TR and is then read again in Row mode, so <tbody><td> yields TBODY,
                // TR, TD.
                popTo(open_.topmostOf(kTableBodyContext) + 1);
                insert(GUMBO_TAG_TR);
                mode_ = Mode::Row;
                if (tag != GUMBO_TAG_TR) startTagIn(mode_, token);
            } else if (tag == GUMBO_TAG_CAPTION || tag == GUMBO_TAG_COL || tag == GUMBO_TAG_COLGROUP ||
                       tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD) {
                // Another section or a caption closes the current section first. The tag is then
                // read again in the mode closeTableBody() leaves; on failure it is dropped.
                if (closeTableBody()) startTagIn(mode_, token);
            } else {
                tableStartTag(token);
            }
            return;
        case Mode::Row:
            if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
                // Cells open just above the nearest TR or TEMPLATE and push a formatting marker,
                // as captions, APPLET, MARQUEE, OBJECT and TEMPLATE also do.
                popTo(open_.topmostOf(kRowContext) + 1);
                insert(tag);
                mode_ = Mode::Cell;
                addMarker();
            } else if (tag == GUMBO_TAG_CAPTION || tag == GUMBO_TAG_COL || tag == GUMBO_TAG_COLGROUP ||
                       tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD ||
                       tag == GUMBO_TAG_TR) {
                // A new row, section, caption or column tag ends the current row and is read again
                // in the mode closeRow() leaves. A failed close drops it.
                if (closeRow()) startTagIn(mode_, token);
            } else {
                tableStartTag(token);
            }
            return;
        case Mode::ColumnGroup:
            if (tag == GUMBO_TAG_COL) {
                // COL is a leaf here. Anything but COL or TEMPLATE closes the COLGROUP and is read
                // again in Table mode. When the top is not a COLGROUP, as under a template, the
                // tag is dropped.
                insertLeaf();
            } else if (tag == GUMBO_TAG_TEMPLATE) {
                headStartTag(token);
            } else if (topIs(GUMBO_TAG_COLGROUP)) {
                pop();
                mode_ = Mode::Table;
                startTagIn(mode_, token);
            }
            return;
        case Mode::SelectInTable:
            // Table tags end the select and are read again in the mode closeSelect() restores.
            // Every other tag falls through to the plain select rules.
            if (tag == GUMBO_TAG_CAPTION || tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TBODY ||
                tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TR ||
                tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
                closeSelect();
                startTagIn(mode_, token);
                return;
            }
            [[fallthrough]];
        case Mode::Select:
            selectStartTag(token);
            return;
        case Mode::Template:
            templateStartTag(token);
            return;
        default:
            bodyStartTag(token);
            return;
    }
}

// Handles the tags head content allows anywhere and reports whether it took the tag. Body,
// template, table, select and column-group rules try it first or for their own subset. A TEMPLATE
// pushes Template onto templateModes_, which templateStartTag() later overwrites.
bool NestingBuilder::headStartTag(const StartTag& token) {
    switch (token.tag) {
        case GUMBO_TAG_BASE:
        case GUMBO_TAG_BASEFONT:
        case GUMBO_TAG_BGSOUND:
        case GUMBO_TAG_MENUITEM:
        case GUMBO_TAG_LINK:
        case GUMBO_TAG_META:
            insertLeaf();
            return true;
        case GUMBO_TAG_TITLE:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_SCRIPT:
            insertRawText(token);
            return true;
        case GUMBO_TAG_TEMPLATE:
            insert(token.tag);
            addMarker();
            framesetOk_ = false;
            mode_ = Mode::Template;
            templateModes_.push_back(Mode::Template);
            return true;
        default:
            return false;
    }
}

// The first template child that head rules do not take decides the template's mode. The choice
// replaces both the top of templateModes_ and mode_, and the tag is then read again there. For
// example, <template><td> picks Row, whose rules open the cell.
void NestingBuilder::templateStartTag(const StartTag& token) {
    if (headStartTag(token)) return;
    Mode next = Mode::Body;
    switch (token.tag) {
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_THEAD:
            next = Mode::Table;
            break;
        case GUMBO_TAG_COL:
            next = Mode::ColumnGroup;
            break;
        case GUMBO_TAG_TR:
            next = Mode::TableBody;
            break;
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
            next = Mode::Row;
            break;
        default:
            break;
    }
    templateModes_.back() = next;
    mode_ = next;
    startTagIn(mode_, token);
}

// Inside a select, only OPTION, OPTGROUP, SCRIPT and TEMPLATE can open elements, and every other
// tag is dropped. A nested SELECT closes the open select without opening one of its own.
void NestingBuilder::selectStartTag(const StartTag& token) {
    switch (token.tag) {
        case GUMBO_TAG_OPTION:
            if (topIs(GUMBO_TAG_OPTION)) pop();
            insert(token.tag);
            return;
        case GUMBO_TAG_OPTGROUP:
            if (topIs(GUMBO_TAG_OPTION)) pop();
            if (topIs(GUMBO_TAG_OPTGROUP)) pop();
            insert(token.tag);
            return;
        case GUMBO_TAG_SELECT:
            if (inScope(GUMBO_TAG_SELECT, kSelectScope)) closeSelect();
            return;
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_KEYGEN:
        case GUMBO_TAG_TEXTAREA:
            // INPUT, KEYGEN and TEXTAREA end the select and are read again in the mode
            // closeSelect() leaves. With no select in select scope, they are dropped.
            if (!inScope(GUMBO_TAG_SELECT, kSelectScope)) return;
            closeSelect();
            startTagIn(mode_, token);
            return;
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_TEMPLATE:
            headStartTag(token);
            return;
        default:
            return;
    }
}

// Tags that build table structure are placed just above the nearest TABLE or TEMPLATE. Anything
// else falls to the body rules with foster_ set.
void NestingBuilder::tableStartTag(const StartTag& token) {
    const GumboTag tag = token.tag;
    switch (tag) {
        case GUMBO_TAG_CAPTION:
            popTo(open_.topmostOf(kTableScope) + 1);
            addMarker();
            insert(tag);
            mode_ = Mode::Caption;
            return;
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_COL:
            popTo(open_.topmostOf(kTableScope) + 1);
            // A bare COL gets an implied COLGROUP and goes in as its leaf, leaving ColumnGroup
            // mode active for further columns.
            insert(GUMBO_TAG_COLGROUP);
            mode_ = Mode::ColumnGroup;
            if (tag == GUMBO_TAG_COL) insertLeaf();
            return;
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_TR:
            popTo(open_.topmostOf(kTableScope) + 1);
            // TFOOT and THEAD open themselves, while TBODY, TR, TD and TH open a TBODY. All but
            // the section tags are then read again in TableBody mode, so <table><td> yields TABLE,
            // TBODY, TR, TD.
            insert(tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_THEAD ? tag : GUMBO_TAG_TBODY);
            mode_ = Mode::TableBody;
            if (tag != GUMBO_TAG_TBODY && tag != GUMBO_TAG_TFOOT && tag != GUMBO_TAG_THEAD)
                startTagIn(mode_, token);
            return;
        case GUMBO_TAG_TABLE:
            // A TABLE inside a table closes the open one and, when that succeeds, is read again,
            // so it becomes a sibling.
            if (closeTable()) startTagIn(mode_, token);
            return;
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_TEMPLATE:
            headStartTag(token);
            return;
        case GUMBO_TAG_INPUT:
            // A hidden INPUT stays inside the table as a leaf; other inputs are fostered.
            if (equalsLower(token.attribute("type"), "hidden")) {
                insertLeaf();
                return;
            }
            break;
        case GUMBO_TAG_FORM:
            // A FORM in a table becomes only an empty leaf. This happens only when formPointer_ is
            // clear and no template is open, and it then sets formPointer_.
            if (formPointer_ || templateOpen()) return;
            insertLeaf();
            formPointer_ = true;
            return;
        default:
            break;
    }
    // foster_ is cleared right afterwards so that later insertions go back into the table.
    foster_ = true;  // the rest goes before the table
    bodyStartTag(token);
    foster_ = false;
}

// Head-allowed tags go to headStartTag() first. Most inline elements call reconstructFormatting()
// before they are inserted.
void NestingBuilder::bodyStartTag(const StartTag& token) {
    const GumboTag tag = token.tag;
    if (headStartTag(token)) return;
    if (opensBlock(tag) || isHeading(tag) || tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING ||
        tag == GUMBO_TAG_PLAINTEXT) {
        closeParagraph();
        // A heading whose current node is a heading closes that heading first, so <h1>a<h2> makes
        // them siblings.
        if (isHeading(tag) && open_.top() && open_.top()->ns == GUMBO_NAMESPACE_HTML &&
            isHeading(open_.top()->tag))
            pop();
        insert(tag, GUMBO_NAMESPACE_HTML, token.name);
        if (tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING) framesetOk_ = false;
        if (tag == GUMBO_TAG_PLAINTEXT) atEnd_ = true;  // the rest of the page is its text
        return;
    }
    if (isFormatting(tag)) {
        reconstructFormatting();
        // Formatting elements are recorded with signature(token) and the element insert() returns,
        // for reconstruction and the adoption agency later.
        addFormatting(tag, signature(token), insert(tag));
        return;
    }
    // Tags isTablePart() accepts, and HTML, HEAD and FRAME, open nothing in body mode.
    if (isTablePart(tag) || tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_FRAME) return;
    switch (tag) {
        case GUMBO_TAG_BODY:
            framesetOk_ = false;
            return;
        case GUMBO_TAG_FRAMESET:
            // Replaces a body that holds nothing yet.
            if (!framesetOk_) return;
            // All open elements and the formatting list are dropped. The FRAMESET is then pushed
            // directly at kBodyDepth with a fresh id, bypassing insert().
            popTo(0);
            formatting_.clear();
            place(kBodyDepth);
            open_.push({OpenElements::keyOf(tag, GUMBO_NAMESPACE_HTML), tag, GUMBO_NAMESPACE_HTML,
                        OpenElements::classesOf(tag, GUMBO_NAMESPACE_HTML), kBodyDepth, nextId_++,
                        Integration::None});
            mode_ = Mode::Frameset;
            return;
        case GUMBO_TAG_FORM:
            if (formPointer_ && !templateOpen()) return;
            closeParagraph();
            insert(tag);
            if (!templateOpen()) formPointer_ = true;
            return;
        case GUMBO_TAG_LI:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_DT: {
            framesetOk_ = false;
            // Finds the nearest open item of the same kind (LI for LI, either DD or DT for those)
            // and closes it only when no list-item barrier stands above it. The item itself may be
            // the topmost barrier, which is why the test is >=. So <li>a<div><li> closes the first
            // LI, since DIV is no barrier.
            const int item =
                tag == GUMBO_TAG_LI ? topmost(GUMBO_TAG_LI) : topmost({GUMBO_TAG_DD, GUMBO_TAG_DT});
            if (item >= 0 && item >= open_.topmostOf(kListItemBarrier)) closeElement(open_.at(item).tag);
            closeParagraph();
            insert(tag);
            return;
        }
        case GUMBO_TAG_BUTTON:
            // An open BUTTON in scope is closed first, so a second button becomes a sibling of the
            // first.
            if (inScope(GUMBO_TAG_BUTTON)) closeElement(GUMBO_TAG_BUTTON);
            reconstructFormatting();
            insert(tag);
            framesetOk_ = false;
            return;
        case GUMBO_TAG_A:
            // An A still in the formatting list is run through the adoption agency. Its list
            // entry, and its element found by the id saved beforehand, are then removed if they
            // survived, so the new A does not nest in it.
            if (const int entry = lastFormatting(GUMBO_TAG_A); entry >= 0) {
                const unsigned id = formatting_[std::size_t(entry)].id;
                adoptionAgency(GUMBO_TAG_A);
                if (const int left = lastFormatting(GUMBO_TAG_A); left >= 0)
                    formatting_.erase(formatting_.begin() + left);
                if (const int position = open_.positionOf(id); position >= 0) open_.removeAt(position);
            }
            reconstructFormatting();
            addFormatting(tag, signature(token), insert(tag));
            return;
        case GUMBO_TAG_NOBR:
            reconstructFormatting();
            // A NOBR in scope is ended by the adoption agency, and formatting is reconstructed
            // again before the new one opens.
            if (inScope(GUMBO_TAG_NOBR)) {
                adoptionAgency(GUMBO_TAG_NOBR);
                reconstructFormatting();
            }
            addFormatting(tag, signature(token), insert(tag));
            return;
        case GUMBO_TAG_APPLET:
        case GUMBO_TAG_MARQUEE:
        case GUMBO_TAG_OBJECT:
            reconstructFormatting();
            insert(tag);
            addMarker();
            framesetOk_ = false;
            return;
        case GUMBO_TAG_TABLE:
            // Outside no-quirks mode, a TABLE opens inside an open P instead of closing it.
            if (noQuirks_) closeParagraph();
            insert(tag);
            framesetOk_ = false;
            mode_ = Mode::Table;
            return;
        case GUMBO_TAG_AREA:
        case GUMBO_TAG_BR:
        case GUMBO_TAG_EMBED:
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_IMAGE:
        case GUMBO_TAG_KEYGEN:
        case GUMBO_TAG_WBR:
        case GUMBO_TAG_INPUT:
            // A hidden INPUT leaves framesetOk_ as it is; every other tag here clears it.
            if (tag != GUMBO_TAG_INPUT || !equalsLower(token.attribute("type"), "hidden"))
                framesetOk_ = false;
            reconstructFormatting();
            insertLeaf();
            return;
        case GUMBO_TAG_PARAM:
        case GUMBO_TAG_SOURCE:
        case GUMBO_TAG_TRACK:
            // These are inserted as leaves without reconstructing formatting or touching
            // framesetOk_.
            insertLeaf();
            return;
        case GUMBO_TAG_HR:
            closeParagraph();
            insertLeaf();
            framesetOk_ = false;
            return;
        case GUMBO_TAG_ISINDEX:
            // A form holding a rule, a label with its field, and a rule.
            if (formPointer_ && !templateOpen()) return;
            closeParagraph();
            framesetOk_ = false;
            place(insertionDepth() + 2);
            return;
        case GUMBO_TAG_TEXTAREA:
        case GUMBO_TAG_XMP:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED:
            // Only XMP closes a paragraph and reconstructs formatting, and only NOEMBED leaves
            // framesetOk_ set.
            if (tag == GUMBO_TAG_XMP) {
                closeParagraph();
                reconstructFormatting();
            }
            if (tag != GUMBO_TAG_NOEMBED) framesetOk_ = false;
            insertRawText(token);
            return;
        case GUMBO_TAG_SELECT:
            reconstructFormatting();
            insert(tag);
            framesetOk_ = false;
            // A select opened from a table mode gets SelectInTable, so that table tags can end it.
            mode_ = mode_ == Mode::Table || mode_ == Mode::TableBody || mode_ == Mode::Row ||
                            mode_ == Mode::Cell || mode_ == Mode::Caption
                        ? Mode::SelectInTable
                        : Mode::Select;
            return;
        case GUMBO_TAG_OPTION:
        case GUMBO_TAG_OPTGROUP:
            if (topIs(GUMBO_TAG_OPTION)) pop();
            reconstructFormatting();
            insert(tag);
            return;
        case GUMBO_TAG_RB:
        case GUMBO_TAG_RTC:
        case GUMBO_TAG_RP:
        case GUMBO_TAG_RT:
            // Implied end tags are generated only while a RUBY is in scope.
            if (inScope(GUMBO_TAG_RUBY))
                generateImpliedEndTags(tag == GUMBO_TAG_RP || tag == GUMBO_TAG_RT ? GUMBO_TAG_RTC
                                                                                  : GUMBO_TAG_LAST);
            insert(tag);
            return;
        case GUMBO_TAG_MATH:
        case GUMBO_TAG_SVG:
            reconstructFormatting();
            // MATH and SVG open foreign content, and their later tags pass through foreignTakes()
            // in startTag().
            insertForeign(token, tag == GUMBO_TAG_MATH ? GUMBO_NAMESPACE_MATHML : GUMBO_NAMESPACE_SVG);
            return;
        default:
            reconstructFormatting();
            // The token's name goes along so that an unknown tag is keyed by a hash of its own
            // name, not by a key shared by all unknown tags.
            insert(tag, GUMBO_NAMESPACE_HTML, token.name);
            return;
    }
}

// Inside the frameset, FRAMESET nests, FRAME is a leaf and NOFRAMES holds raw text; every other
// start tag is dropped. An empty open-element list marks the frameset as already closed.
void NestingBuilder::framesetStartTag(const StartTag& token) {
    if (open_.size() == 0) {
        // After the frameset: only NOFRAMES, which goes into the root element.
        if (token.tag == GUMBO_TAG_NOFRAMES) rawText_ = token.name;
        return;
    }
    if (token.tag == GUMBO_TAG_FRAMESET) {
        insert(token.tag);
    } else if (token.tag == GUMBO_TAG_FRAME) {
        insertLeaf();
    } else if (token.tag == GUMBO_TAG_NOFRAMES) {
        insertRawText(token);
    }
}

}  // namespace platform::nesting
