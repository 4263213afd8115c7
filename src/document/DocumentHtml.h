#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "document/DocumentFit.h"

namespace document {

// The generator content a design-mode document gets when it brings none of its own.
inline constexpr char kDesignGeneratorContent[] = "Gavelry design view";

// Told from the parser's own tree of the page, parsed within a count of the parser's work in
// proportion to the page's size (see ParseWork): a page that would keep the parser at work far
// beyond its size is refused as TooSlow, the same page with the same answer on every machine. The
// one check for the serialiser and for the pages handed to the browser engine.
DocumentFit documentFit(const QString& html);

// The page in the document-HTML format (`html`), or why the format refuses it.
struct DocumentHtmlResult {
    DocumentFit fit = DocumentFit::Fits;
    QString html;
    // The parser's work spent on the page: the check and every parse of the serialiser after it,
    // within the work the page's size allows (parseWorkLimit) unless the page is the engine's.
    std::uint64_t work = 0;
    bool fits() const { return fit == DocumentFit::Fits; }
};

// Parses a whole HTML document and returns the inner HTML of its root element in the
// document-HTML format both browsers share:
//   <HEAD> CR LF, the head's children joined by CR LF, </HEAD> CR LF, <BODY attributes>, the body's
//   content, </BODY>
// Element names upper case, attribute names as parsed (lower case), values unquoted when that is
// safe, no end tags for void elements, line breaks as CR LF, comments verbatim and in order (those
// the parser keeps outside head and body move into the head or to the end of the body). A generator
// META always reads <META content="..." name=GENERATOR>; in design mode the head ends with exactly
// one. Serialising the serialisation again gives the same text. A PLAINTEXT element takes the rest
// of the page as its text, so nothing (not even </BODY>) is written after it; in the head, the
// design mode's generator META comes first instead.
DocumentHtmlResult tryDocumentHtml(const QString& html, bool designMode);

// As above; a page the format refuses comes back exactly as it was given.
QString documentHtml(const QString& html, bool designMode);

// The markup a browser engine gives of a page it took (its own serialisation of its tree): never
// refused for the parser's work, which the engine's markup bounds (its nesting is the engine's,
// its misnesting repaired), so that what the seller made in the design view always comes back
// unless it nests too deeply for the format.
DocumentHtmlResult engineDocumentHtml(const QString& html, bool designMode);

// Whether a browser may take a page: the format takes it (documentFit), and reads back what it
// writes of it. Decided without a parse where that is certain: a short page of few tags, or a
// text the serialiser lately wrote of a page that fits (what the design view gave back, written
// again), compared whole.
DocumentFit pageFit(const QString& html);

// A page as a browser whose page is read back is about to take it: whether it may (pageFit), and
// from the same parse what the format makes of it, which is what the browser gives back while
// nothing has changed its page. No text when the serialiser gives up on a page that passed.
struct WrittenPage {
    DocumentFit fit = DocumentFit::Fits;
    std::optional<QString> html;
};
WrittenPage pageFitWithDocumentHtml(const QString& html, bool designMode);

}  // namespace document
