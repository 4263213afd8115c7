/*
 * Gives each open element a set of class bits that the builder's scope and stack searches test:
 * kHtml, kSpecial, the scope boundaries, list item barriers, mode setters and the table body and
 * row contexts. kSpecialTags is a compile-time table indexed by GumboTag that marks the parser's
 * special elements. classesOf adds per-tag cases to it. Foreign elements follow their own branch:
 * MathML text integration points and SVG foreignObject, desc and title act as scope boundaries.
 */
#include "platform/DocumentDepthStack.h"

namespace platform::nesting {

namespace {

// The elements the parser calls special.
constexpr std::array<bool, GUMBO_TAG_LAST> kSpecialTags = [] {
    // Value-initialised to all false; only the listed tags are set.
    std::array<bool, GUMBO_TAG_LAST> special{};
    for (GumboTag tag : {GUMBO_TAG_ADDRESS,    GUMBO_TAG_APPLET,     GUMBO_TAG_AREA,     GUMBO_TAG_ARTICLE,
                         GUMBO_TAG_ASIDE,      GUMBO_TAG_BASE,       GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND,
                         GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_BODY,       GUMBO_TAG_BR,       GUMBO_TAG_BUTTON,
                         GUMBO_TAG_CAPTION,    GUMBO_TAG_CENTER,     GUMBO_TAG_COL,      GUMBO_TAG_COLGROUP,
                         GUMBO_TAG_MENUITEM,   GUMBO_TAG_DD,         GUMBO_TAG_DETAILS,  GUMBO_TAG_DIR,
                         GUMBO_TAG_DIV,        GUMBO_TAG_DL,         GUMBO_TAG_DT,       GUMBO_TAG_EMBED,
                         GUMBO_TAG_FIELDSET,   GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,   GUMBO_TAG_FOOTER,
                         GUMBO_TAG_FORM,       GUMBO_TAG_FRAME,      GUMBO_TAG_FRAMESET, GUMBO_TAG_H1,
                         GUMBO_TAG_H2,         GUMBO_TAG_H3,         GUMBO_TAG_H4,       GUMBO_TAG_H5,
                         GUMBO_TAG_H6,         GUMBO_TAG_HEAD,       GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,
                         GUMBO_TAG_HR,         GUMBO_TAG_HTML,       GUMBO_TAG_IFRAME,   GUMBO_TAG_IMG,
                         GUMBO_TAG_INPUT,      GUMBO_TAG_ISINDEX,    GUMBO_TAG_LI,       GUMBO_TAG_LINK,
                         GUMBO_TAG_LISTING,    GUMBO_TAG_MARQUEE,    GUMBO_TAG_MENU,     GUMBO_TAG_META,
                         GUMBO_TAG_NAV,        GUMBO_TAG_NOEMBED,    GUMBO_TAG_NOFRAMES, GUMBO_TAG_NOSCRIPT,
                         GUMBO_TAG_OBJECT,     GUMBO_TAG_OL,         GUMBO_TAG_P,        GUMBO_TAG_PARAM,
                         GUMBO_TAG_PLAINTEXT,  GUMBO_TAG_PRE,        GUMBO_TAG_SCRIPT,   GUMBO_TAG_SECTION,
                         GUMBO_TAG_SELECT,     GUMBO_TAG_STYLE,      GUMBO_TAG_SUMMARY,  GUMBO_TAG_TABLE,
                         GUMBO_TAG_TBODY,      GUMBO_TAG_TD,         GUMBO_TAG_TEMPLATE, GUMBO_TAG_TEXTAREA,
                         GUMBO_TAG_TFOOT,      GUMBO_TAG_TH,         GUMBO_TAG_THEAD,    GUMBO_TAG_TITLE,
                         GUMBO_TAG_TR,         GUMBO_TAG_UL,         GUMBO_TAG_WBR,      GUMBO_TAG_XMP})
        special[tag] = true;
    return special;
}();

// Tags at or past GUMBO_TAG_LAST fall outside the table and count as not special.
bool isSpecial(GumboTag tag) { return tag < GUMBO_TAG_LAST && kSpecialTags[tag]; }

}  // namespace

unsigned OpenElements::classesOf(GumboTag tag, GumboNamespaceEnum ns) {
    if (ns != GUMBO_NAMESPACE_HTML) {
        const bool boundary =
            ns == GUMBO_NAMESPACE_MATHML
                ? (tag == GUMBO_TAG_MI || tag == GUMBO_TAG_MO || tag == GUMBO_TAG_MN || tag == GUMBO_TAG_MS ||
                   tag == GUMBO_TAG_MTEXT || tag == GUMBO_TAG_ANNOTATION_XML)
                : (tag == GUMBO_TAG_FOREIGNOBJECT || tag == GUMBO_TAG_DESC || tag == GUMBO_TAG_TITLE);
        // Every foreign element is a select scope boundary.
        unsigned classes = kSelectScope;
        if (boundary) classes |= kScope;
        // SVG title bounds scope but is neither special nor a list item barrier; the other
        // boundary elements are all three. A MathML mi gets kSelectScope, kScope, kSpecial and
        // kListItemBarrier.
        if (boundary && tag != GUMBO_TAG_TITLE) classes |= kSpecial | kListItemBarrier;
        return classes;
    }
    unsigned classes = kHtml;
    // OPTION and OPTGROUP are the only HTML elements a select scope search passes through.
    if (tag != GUMBO_TAG_OPTION && tag != GUMBO_TAG_OPTGROUP) classes |= kSelectScope;
    if (isSpecial(tag)) {
        classes |= kSpecial;
        // ADDRESS, DIV and P are special but do not stop the search for an open LI, DD or DT.
        if (tag != GUMBO_TAG_ADDRESS && tag != GUMBO_TAG_DIV && tag != GUMBO_TAG_P)
            classes |= kListItemBarrier;
    }
    switch (tag) {
        case GUMBO_TAG_APPLET:
        case GUMBO_TAG_MARQUEE:
        case GUMBO_TAG_OBJECT:
            classes |= kScope;
            break;
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
            classes |= kScope | kModeSetter;
            break;
        case GUMBO_TAG_TABLE:
            classes |= kScope | kTableScope | kModeSetter;
            break;
        case GUMBO_TAG_TEMPLATE:
            // TEMPLATE bounds table scope and both table contexts, so closeTableBody and closeRow
            // stop at it and never reach a table outside the template.
            classes |= kScope | kTableScope | kModeSetter | kTableBodyContext | kRowContext;
            break;
        case GUMBO_TAG_OL:
        case GUMBO_TAG_UL:
            classes |= kListScope;
            break;
        case GUMBO_TAG_BUTTON:
            classes |= kButtonScope;
            break;
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_THEAD:
            // Section elements both set the mode and are where closeTableBody stops.
            classes |= kModeSetter | kTableBodyContext;
            break;
        case GUMBO_TAG_TR:
            classes |= kModeSetter | kRowContext;
            break;
        case GUMBO_TAG_SELECT:
        case GUMBO_TAG_COLGROUP:
            classes |= kModeSetter;
            break;
        default:
            break;
    }
    return classes;
}

}  // namespace platform::nesting
