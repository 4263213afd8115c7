#pragma once

#include <QString>
#include <optional>

#include "platform/DocumentDepth.h"

namespace platform {

// The generator content a design-mode document gets when it brings none of its own.
inline constexpr char kDesignGeneratorContent[] = "Gavelry design view";

// Parses a whole HTML document and returns the inner HTML of its root element in the
// document-HTML format both browsers share:
//   <HEAD> CR LF, the head's children joined by CR LF, </HEAD> CR LF, <BODY attributes>, the body's
//   content, </BODY>
// Element names upper case, attribute names as parsed (lower case), values unquoted when that is
// safe, no end tags for void elements, line breaks as CR LF, comments verbatim and in order (those
// the parser keeps outside head and body move into the head or to the end of the body). A generator
// META always reads <META content="..." name=GENERATOR>; in design mode the head ends with exactly
// one. Serialising the serialisation again gives the same text. A PLAINTEXT element takes the rest
// of the page as its text, so nothing (not even </BODY>) is written after it.
//
// Empty when the document nests elements deeper than kMaxDocumentDepth.
std::optional<QString> tryDocumentHtml(const QString& html, bool designMode);

// Whether the document nests elements deeper than kMaxDocumentDepth. Told at once, without the
// parse of the whole page, which a deeply nested page makes take minutes.
bool nestsTooDeeply(const QString& html);

// As above; a document nested too deeply comes back exactly as it was given.
QString documentHtml(const QString& html, bool designMode);

}  // namespace platform
