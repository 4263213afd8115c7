/*
 * Sorts Gumbo tags into the sets the serialiser and the page check need: void elements, formatting
 * elements, elements read as raw text up to their end tag, elements whose text is taken literally,
 * and HTML integration points inside SVG and MathML. The functions keep no state.
 * takesTextLiterally is built on readsTextToEndTag, and isIntegrationPoint uses equalsLower to
 * test the encoding of annotation-xml.
 */
#include "document/HtmlTags.h"

namespace document {

bool isVoidTag(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_AREA:
        case GUMBO_TAG_BASE:
        case GUMBO_TAG_BASEFONT:
        case GUMBO_TAG_BGSOUND:
        case GUMBO_TAG_BR:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_EMBED:
        case GUMBO_TAG_FRAME:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_KEYGEN:
        case GUMBO_TAG_LINK:
        case GUMBO_TAG_META:
        case GUMBO_TAG_PARAM:
        case GUMBO_TAG_SOURCE:
        case GUMBO_TAG_TRACK:
        case GUMBO_TAG_WBR:
            return true;
        default:
            return false;
    }
}

bool isFormatting(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_B:
        case GUMBO_TAG_BIG:
        case GUMBO_TAG_CODE:
        case GUMBO_TAG_EM:
        case GUMBO_TAG_FONT:
        case GUMBO_TAG_I:
        case GUMBO_TAG_S:
        case GUMBO_TAG_SMALL:
        case GUMBO_TAG_STRIKE:
        case GUMBO_TAG_STRONG:
        case GUMBO_TAG_TT:
        case GUMBO_TAG_U:
            return true;
        default:
            return false;
    }
}

bool readsTextToEndTag(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_XMP:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_TEXTAREA:
        case GUMBO_TAG_TITLE:
            return true;
        default:
            return false;
    }
}

bool takesTextLiterally(GumboTag tag) {
    // TEXTAREA and TITLE are in the readsTextToEndTag set, so they are ruled out before it is
    // asked: their character references are decoded, so their text is not taken as it stands.
    if (tag == GUMBO_TAG_TEXTAREA || tag == GUMBO_TAG_TITLE) return false;
    return tag == GUMBO_TAG_PLAINTEXT || readsTextToEndTag(tag);
}

bool equalsLower(std::string_view text, std::string_view lower) {
    // Unequal lengths fail at once, with no folding. `lower` must already be lower-case: an
    // upper-case letter in it never matches anything.
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only ASCII A to Z is folded; every other byte, including UTF-8 sequences, must match
        // exactly. So "Text/HTML" equals "text/html", but " text/html" fails on its length.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

bool isIntegrationPoint(GumboNamespaceEnum ns, GumboTag tag, std::string_view encoding) {
    // GUMBO_TAG_TITLE is also HTML's title; only the SVG namespace makes it an integration point
    // here.
    if (ns == GUMBO_NAMESPACE_SVG)
        return tag == GUMBO_TAG_FOREIGNOBJECT || tag == GUMBO_TAG_DESC || tag == GUMBO_TAG_TITLE;
    if (ns != GUMBO_NAMESPACE_MATHML) return false;
    switch (tag) {
        case GUMBO_TAG_MI:
        case GUMBO_TAG_MO:
        case GUMBO_TAG_MN:
        case GUMBO_TAG_MS:
        case GUMBO_TAG_MTEXT:
            return true;
        case GUMBO_TAG_ANNOTATION_XML:
            // The whole attribute value is compared, so an encoding with spaces around it is not
            // an integration point.
            return equalsLower(encoding, "text/html") || equalsLower(encoding, "application/xhtml+xml");
        default:
            return false;
    }
}

}  // namespace document
