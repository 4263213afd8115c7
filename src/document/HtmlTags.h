#pragma once

#include <gumbo.h>

#include <string_view>

// Classes of HTML tags as the parser sees them, for the document serialiser and the check of a
// page alike.
namespace document {

// An HTML element that has no content and no end tag (BR, IMG, ...).
bool isVoidTag(GumboTag tag);

// B, FONT, I, ...: elements the parser opens again where content goes after they were left open,
// and repairs when they are misnested (A and NOBR too, but those are not reopened by themselves).
bool isFormatting(GumboTag tag);

// Elements whose text the tokenizer reads up to their end tag without seeing tags in it (SCRIPT,
// STYLE, TEXTAREA, TITLE, ...). PLAINTEXT is not among them: its text runs to the end of the page.
bool readsTextToEndTag(GumboTag tag);

// Elements whose text the parser takes literally, as it stands: those of readsTextToEndTag but
// TEXTAREA and TITLE (where character references are decoded), and PLAINTEXT. So this is the set
// whose text the serialiser writes back unescaped.
bool takesTextLiterally(GumboTag tag);

// Case-insensitive comparison of ASCII text with a lower-case word (a name, a keyword value).
bool equalsLower(std::string_view text, std::string_view lower);

// A foreign (SVG or MathML) element whose content the parser reads as HTML. `encoding` is the
// value of the element's encoding attribute, which decides for MathML's annotation-xml.
bool isIntegrationPoint(GumboNamespaceEnum ns, GumboTag tag, std::string_view encoding);

}  // namespace document
