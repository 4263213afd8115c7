#include "document/DocumentSerializer.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/DocumentEscaping.h"
#include "document/DocumentHtml.h"
#include "document/DocumentHtmlTree.h"
#include "document/HtmlTags.h"

namespace document {
namespace {

// The serializer works in UTF-8, as gumbo does: one conversion in, one out.
using Out = std::string;

std::string_view view(const char* text) { return text ? std::string_view(text) : std::string_view(); }
std::string_view view(const GumboStringPiece& piece) { return {piece.data, piece.length}; }

bool isElement(const GumboNode* node) {
    return node && (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE);
}

bool isHtmlElement(const GumboNode* node, GumboTag tag) {
    return isElement(node) && node->v.element.tag == tag &&
           node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

bool isVoid(const GumboElement& element) {
    return element.tag_namespace == GUMBO_NAMESPACE_HTML && isVoidTag(element.tag);
}

// Text the parser took literally is written back as it stands.
bool holdsLiteralText(const GumboNode* parent) {
    if (!parent || parent->type != GUMBO_NODE_ELEMENT) return false;
    const GumboElement& element = parent->v.element;
    return element.tag_namespace == GUMBO_NAMESPACE_HTML && takesTextLiterally(element.tag);
}

// The parser drops one line break right after these start tags; a text starting with one needs a
// second so that it survives the next parse.
bool dropsLeadingNewline(const GumboElement& element) {
    return element.tag_namespace == GUMBO_NAMESPACE_HTML &&
           (element.tag == GUMBO_TAG_PRE || element.tag == GUMBO_TAG_TEXTAREA ||
            element.tag == GUMBO_TAG_LISTING);
}

// The parser can leave an HTML element (an empty P from a stray </P>) inside SVG or MathML, where
// no markup can put it: its tag would break out of the foreign content on the next parse.
bool isHtmlInForeignContent(const GumboNode* node) {
    if (node->v.element.tag_namespace != GUMBO_NAMESPACE_HTML || !isElement(node->parent)) return false;
    const GumboElement& parent = node->parent->v.element;
    if (parent.tag_namespace == GUMBO_NAMESPACE_HTML) return false;
    const GumboAttribute* encoding = gumbo_get_attribute(&parent.attributes, "encoding");
    return !isIntegrationPoint(parent.tag_namespace, parent.tag, encoding ? view(encoding->value) : "");
}

void appendUpperAscii(Out& out, std::string_view name) {
    for (char c : name) {
        if (c >= 'a' && c <= 'z')
            out += char(c - 'a' + 'A');
        else if (c == '\0')
            out += kReplacement;
        else
            out += c;
    }
}

// Upper-case names of the tags gumbo knows, made once.
using TagNames = std::vector<std::string>;
const TagNames& knownTagNames() {
    static const TagNames names = [] {
        TagNames result(GUMBO_TAG_LAST);
        for (int tag = 0; tag < GUMBO_TAG_LAST; ++tag)
            appendUpperAscii(result[tag], view(gumbo_normalized_tagname(GumboTag(tag))));
        return result;
    }();
    return names;
}

// The name of a tag the parser does not know, as the tokenizer read it from the start tag: up to
// the first white space, "/" or ">" of HTML. (gumbo's own helper stops at every C white space, so
// it would shorten "<html\v>" to a name that means something else on the next parse.)
std::string_view unknownTagName(const GumboStringPiece& startTag) {
    std::string_view text = view(startTag);
    if (text.starts_with('<')) text.remove_prefix(1);
    const size_t end = text.find_first_of("\t\n\f\r />");
    return text.substr(0, end);
}

// The element's name as its start tag says it; empty for a tag without a name.
std::string_view startTagName(const TagNames& known, const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return known[element.tag];
    return unknownTagName(element.original_tag);
}

// In SVG and MathML gumbo matches an end tag against the start tag's name cut at C white space:
// a name holding a vertical tab is closed only by its part before the tab.
std::string_view endTagName(const TagNames& known, const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return known[element.tag];
    const std::string_view name = unknownTagName(element.original_tag);
    if (element.tag_namespace == GUMBO_NAMESPACE_HTML) return name;
    return name.substr(0, name.find('\v'));
}

// Names of known tags are upper case already; a name from the source is made so on the way out.
void appendElementName(Out& out, const GumboElement& element, std::string_view name) {
    if (element.tag != GUMBO_TAG_UNKNOWN)
        out += name;
    else
        appendUpperAscii(out, name);
}

// Finds a lower-case word that starts with a character of no case ("<").
size_t findLower(std::string_view text, std::string_view lower, size_t from = 0) {
    for (size_t i = text.find(lower.front(), from); i != std::string_view::npos;
         i = text.find(lower.front(), i + 1))
        if (equalsLower(text.substr(i, lower.size()), lower)) return i;
    return std::string_view::npos;
}

const GumboAttribute* findAttribute(const GumboElement& element, const char* name) {
    return gumbo_get_attribute(&element.attributes, name);
}

bool isGeneratorMeta(const GumboNode* node) {
    if (!isHtmlElement(node, GUMBO_TAG_META)) return false;
    const GumboAttribute* name = findAttribute(node->v.element, "name");
    return name && equalsLower(view(name->value), "generator");
}

// Whether a script's text leaves the tokenizer "double escaped" (after "<!--" and "<script"): an
// end tag there does not end the script, it only ends the inner escape.
bool endsDoubleEscaped(std::string_view text) {
    auto tagAt = [&](size_t at) {
        if (!equalsLower(text.substr(at, 6), "script") || at + 6 >= text.size()) return false;
        const char next = text[at + 6];
        return next == ' ' || next == '\t' || next == '\n' || next == '\f' || next == '/' || next == '>';
    };
    enum { Data, Escaped, DoubleEscaped } state = Data;
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (state == Data) {
            // Consume only "<!": the dashes then read as "-->" in the escaped state, as "<!-->" should.
            if (rest.starts_with("<!--")) {
                state = Escaped;
                i += 2;
            } else {
                ++i;
            }
        } else if (rest.starts_with("-->")) {
            state = Data;
            i += 3;
        } else if (state == Escaped && rest.starts_with("<") && tagAt(i + 1)) {
            state = DoubleEscaped;
            i += 7;
        } else if (state == DoubleEscaped && rest.starts_with("</") && tagAt(i + 2)) {
            state = Escaped;
            i += 8;
        } else {
            ++i;
        }
    }
    return state == DoubleEscaped;
}

std::string scriptText(const GumboNode* script) {
    std::string text;
    const GumboVector& children = script->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
            text += view(child->v.text.text);
    }
    return text;
}

// gumbo 0.10 closes a FORM at its end tag without first placing the text it has gathered, so the
// text just before </FORM> lands after the form. That text is then the form's next sibling, and its
// source still spans the end tag. Returns the sibling and how many of its bytes belong in the form.
std::optional<std::pair<const GumboNode*, size_t>> textDisplacedFromForm(const GumboNode* form) {
    const GumboNode* parent = form->parent;
    if (!isElement(parent)) return std::nullopt;
    const GumboVector& siblings = parent->v.element.children;
    const size_t next = form->index_within_parent + 1;
    if (next >= siblings.length) return std::nullopt;
    const auto* text = static_cast<const GumboNode*>(siblings.data[next]);
    if (text->type != GUMBO_NODE_TEXT && text->type != GUMBO_NODE_WHITESPACE) return std::nullopt;
    const std::string_view source = view(text->v.text.original_text);
    const size_t endTag = findLower(source, "</form");
    if (endTag == 0 || endTag == std::string_view::npos) return std::nullopt;
    // Decode the source before the end tag as body text ("x" keeps leading white space).
    const QByteArray sample = QByteArray("<body>x") + QByteArray(source.data(), qsizetype(endTag));
    const DocumentHtmlTree tree(sample);
    if (!tree.output()) return std::nullopt;
    const GumboNode* body = nullptr;
    const GumboVector& top = tree.output()->root->v.element.children;
    for (unsigned i = 0; i < top.length; ++i)
        if (isHtmlElement(static_cast<const GumboNode*>(top.data[i]), GUMBO_TAG_BODY))
            body = static_cast<const GumboNode*>(top.data[i]);
    if (!body || body->v.element.children.length != 1) return std::nullopt;
    const auto* decoded = static_cast<const GumboNode*>(body->v.element.children.data[0]);
    if (decoded->type != GUMBO_NODE_TEXT) return std::nullopt;
    const std::string_view inForm = view(decoded->v.text.text).substr(1);
    if (!view(text->v.text.text).starts_with(inForm)) return std::nullopt;
    return std::make_pair(text, inForm.size());
}

size_t sourceOffset(const GumboNode* node) {
    switch (node->type) {
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            return node->v.element.start_pos.offset;
        case GUMBO_NODE_DOCUMENT:
            return 0;
        default:
            return node->v.text.start_pos.offset;
    }
}

// Content the parser moved out of a table stands just before it, though its source came later.
bool isFosterParented(const GumboNode* node) {
    const GumboNode* parent = node->parent;
    if (!isElement(parent)) return false;
    const GumboVector& siblings = parent->v.element.children;
    const size_t next = node->index_within_parent + 1;
    if (next >= siblings.length) return false;
    const auto* table = static_cast<const GumboNode*>(siblings.data[next]);
    return isHtmlElement(table, GUMBO_TAG_TABLE) && sourceOffset(node) > sourceOffset(table);
}

// A form left open by a misnested end tag can end up inside another, outside any template. The
// next parse drops its start tag (a form is open), and its end tag would close the outer form: only
// its content is written.
bool isDroppedForm(const GumboNode* node) {
    if (!isHtmlElement(node, GUMBO_TAG_FORM)) return false;
    bool inForm = false;
    for (const GumboNode* up = node->parent; isElement(up); up = up->parent) {
        if (isHtmlElement(up, GUMBO_TAG_TEMPLATE)) return false;  // forms nest inside templates
        if (isHtmlElement(up, GUMBO_TAG_FORM)) inForm = true;
    }
    return inForm;
}

constexpr unsigned kUnsettling =
    GUMBO_INSERTION_FOSTER_PARENTED | GUMBO_INSERTION_FROM_ISINDEX | GUMBO_INSERTION_ADOPTION_AGENCY_MOVED;

class Serializer {
  public:
    Serializer(bool designMode, size_t sizeHint) : designMode_(designMode), sizeHint_(sizeHint) {}

    // Whether the tree holds what markup cannot say as the parser built it (content moved out of
    // a table, a template's form): its serialisation parses into a different tree.
    bool unsettled() const { return unsettled_; }

    // Whether an attribute read may have a name the parser made wrongly (see DocumentHtmlTree).
    bool doubtsAttributeNames() const { return doubtsAttributeNames_; }

    void run(const GumboOutput* output, Out& out) {
        const GumboNode* document = output->document;
        const GumboNode* root = output->root;

        // Sort what the parser left outside head and body: comments before the body go into the
        // head, comments after it to the end of the body, so none is lost and all stay in order.
        std::vector<const GumboNode*> headItems, headTail, bodyTail, extraElements;
        const GumboNode* head = nullptr;
        const GumboNode* body = nullptr;
        bool rootSeen = false;
        const GumboVector& top = document->v.document.children;
        for (unsigned i = 0; i < top.length; ++i) {
            const auto* node = static_cast<const GumboNode*>(top.data[i]);
            if (node == root) {
                rootSeen = true;
                const GumboVector& children = root->v.element.children;
                for (unsigned j = 0; j < children.length; ++j) {
                    const auto* child = static_cast<const GumboNode*>(children.data[j]);
                    if (isHtmlElement(child, GUMBO_TAG_HEAD) && !head) {
                        head = child;
                        const GumboVector& headChildren = head->v.element.children;
                        for (unsigned k = 0; k < headChildren.length; ++k) {
                            const auto* item = static_cast<const GumboNode*>(headChildren.data[k]);
                            if (item->type != GUMBO_NODE_WHITESPACE) headItems.push_back(item);
                        }
                    } else if ((isHtmlElement(child, GUMBO_TAG_BODY) ||
                                isHtmlElement(child, GUMBO_TAG_FRAMESET)) &&
                               !body) {
                        body = child;
                    } else if (child->type == GUMBO_NODE_COMMENT) {
                        if (body)
                            bodyTail.push_back(child);
                        else if (head)
                            headTail.push_back(child);
                        else
                            headItems.push_back(child);
                    } else if (isElement(child)) {
                        extraElements.push_back(child);
                    }
                }
            } else if (node->type == GUMBO_NODE_COMMENT) {
                if (rootSeen)
                    bodyTail.push_back(node);
                else
                    headItems.push_back(node);
            }
        }
        headItems.insert(headItems.end(), headTail.begin(), headTail.end());

        if (designMode_) findGeneratorContent(root);

        out.reserve(sizeHint_);
        out += "<HEAD>";
        out += kCrLf;
        const size_t headItemsAt = out.size();
        bool first = true;
        for (const GumboNode* item : headItems) {
            const size_t before = out.size();
            if (!first) out += kCrLf;
            const size_t start = out.size();
            writeNode(out, item);
            if (out.size() == start)
                out.resize(before);  // wrote nothing: no separator either
            else
                first = false;
        }
        const std::string_view generator = generatorContent_ ? std::string_view(*generatorContent_)
                                                             : std::string_view(kDesignGeneratorContent);
        if (sealed_) {
            // A PLAINTEXT in the head (a template's) takes the rest of the page as its text: the
            // design view's generator META goes first instead.
            if (designMode_) {
                Out meta;
                writeGeneratorMeta(meta, generator);
                meta += kCrLf;
                out.insert(headItemsAt, meta);
            }
            return;
        }
        if (designMode_) {
            if (!first) out += kCrLf;
            writeGeneratorMeta(out, generator);
        }
        out += "</HEAD>";
        out += kCrLf;
        const bool hasBody = body && isHtmlElement(body, GUMBO_TAG_BODY);
        if (hasBody) {
            out += "<BODY";
            checkAttributeNames(body->v.element);
            writeAttributes(out, body->v.element);
            out += '>';
            // The browser engine takes white space after the body's or the root's end tag back
            // into the body, and the comments after it with it: such a comment stands where it was
            // written, before the first node of the body written after it.
            const GumboNode* previous = nullptr;
            for (const GumboNode* comment : bodyTail) {
                if (followsWhiteSpace(comment) || (previous && adjoin(previous, comment)))
                    previous = inBodyComments_.emplace_back(comment);
                else
                    previous = nullptr;
            }
            writeChildren(out, body);
        } else if (body) {
            // A frameset page has no body; its frameset stands in the body's place.
            writeNode(out, body);
        }
        for (const GumboNode* node : extraElements) writeNode(out, node);
        // The rest in their order: those the body took, past its last node, with those it did not.
        const size_t written = std::exchange(inBodyWritten_, inBodyComments_.size());
        size_t inBody = 0;
        for (const GumboNode* node : bodyTail) {
            const bool tookIn = inBody < inBodyComments_.size() && inBodyComments_[inBody] == node;
            if (tookIn && inBody++ < written) continue;
            writeNode(out, node);
        }
        if (hasBody && !sealed_) out += "</BODY>";
    }

  private:
    static void writeGeneratorMeta(Out& out, std::string_view content) {
        out += "<META content=\"";
        appendEscaped(out, content, true);
        out += "\" name=GENERATOR>";
    }

    // Design mode keeps the content of the first generator META that has one. Walked without
    // recursion, like the writing, so that deeply nested pages cannot exhaust the stack.
    void findGeneratorContent(const GumboNode* root) {
        std::vector<const GumboNode*> pending{root};
        while (!pending.empty() && !generatorContent_) {
            const GumboNode* node = pending.back();
            pending.pop_back();
            if (!isElement(node)) continue;
            if (isGeneratorMeta(node)) {
                checkAttributeNames(node->v.element);
                if (const GumboAttribute* content = findAttribute(node->v.element, "content"))
                    generatorContent_ = std::string(view(content->value));
                continue;
            }
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }

    // The name as the parser took it. A name the tokenizer began with a NUL comes out of gumbo
    // empty; it reads as U+FFFD on the next parse.
    static void writeAttributeName(Out& out, const GumboAttribute& attribute) {
        switch (attribute.attr_namespace) {
            case GUMBO_ATTR_NAMESPACE_XLINK:
                out += "xlink:";
                break;
            case GUMBO_ATTR_NAMESPACE_XML:
                out += "xml:";
                break;
            case GUMBO_ATTR_NAMESPACE_XMLNS:
                if (view(attribute.name) != "xmlns") out += "xmlns:";
                break;
            default:
                break;
        }
        const std::string_view name = view(attribute.name);
        if (!name.empty()) {
            out += name;
            return;
        }
        // Its source may carry the white space or "/" before it, which no name can hold.
        for (char c : view(attribute.original_name)) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '/') continue;
            if (c == '\0')
                out += kReplacement;
            else
                out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        }
    }

    void checkAttributeNames(const GumboElement& element) {
        if (!doubtsAttributeNames_)
            doubtsAttributeNames_ = DocumentHtmlTree::mayHaveLeakedAttributeNames(element);
    }

    // Two attributes can come out under one name (a name begun with a NUL reads as U+FFFD, which
    // another may be named already): the next parse keeps only the first, so only that is written.
    void writeAttributes(Out& out, const GumboElement& element) {
        std::vector<std::pair<size_t, size_t>>& written = writtenNames_;  // where in `out`
        written.clear();
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            if (!attribute->name[0] && attribute->original_name.length == 0) continue;
            const size_t before = out.size();
            out += ' ';
            writeAttributeName(out, *attribute);
            const std::string_view name = std::string_view(out).substr(before + 1);
            if (std::any_of(written.begin(), written.end(), [&](const auto& at) {
                    return std::string_view(out).substr(at.first, at.second) == name;
                })) {
                out.resize(before);
                continue;
            }
            written.push_back({before + 1, name.size()});
            out += '=';
            appendAttributeValue(out, view(attribute->value));
        }
    }

    void writeChildren(Out& out, const GumboNode* node) {
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            writeNode(out, static_cast<const GumboNode*>(children.data[i]));
    }

    // Writes a node and everything below it, keeping the open elements on a stack of our own (the
    // check of the page's nesting bounds how deep it is).
    void writeNode(Out& out, const GumboNode* node) {
        std::vector<Open>& open = open_;
        open.clear();
        auto enter = [&](const GumboNode* current) {
            if ((current->parse_flags & kUnsettling) || isFosterParented(current)) unsettled_ = true;
            if (inBodyWritten_ < inBodyComments_.size()) writeCommentsBefore(out, current);
            if (!isElement(current)) {
                writeLeaf(out, current);
                return;
            }
            bool endTag = false;
            if (writeStartTag(out, current, endTag)) open.push_back({current, 0, endTag});
        };
        if (sealed_) return;
        enter(node);
        while (!open.empty() && !sealed_) {
            Open& top = open.back();
            const GumboVector& children = top.element->v.element.children;
            if (top.next < children.length) {
                enter(static_cast<const GumboNode*>(children.data[top.next++]));  // may grow `open`
                continue;
            }
            if (top.endTag) writeEndTag(out, top.element);
            open.pop_back();
        }
    }

    // Whether a comment kept after the body follows white space in the source, not the end tag.
    static bool followsWhiteSpace(const GumboNode* comment) {
        if (comment->v.text.start_pos.offset == 0) return false;
        const char before = comment->v.text.original_text.data[-1];
        return before == ' ' || before == '\t' || before == '\n' || before == '\r' || before == '\f';
    }

    static bool adjoin(const GumboNode* first, const GumboNode* second) {
        return first->v.text.start_pos.offset + first->v.text.original_text.length ==
               second->v.text.start_pos.offset;
    }

    void writeCommentsBefore(Out& out, const GumboNode* node) {
        while (inBodyWritten_ < inBodyComments_.size() &&
               sourceOffset(inBodyComments_[inBodyWritten_]) < sourceOffset(node))
            writeLeaf(out, inBodyComments_[inBodyWritten_++]);
    }

    void writeEndTag(Out& out, const GumboNode* element) {
        if (isHtmlElement(element, GUMBO_TAG_PLAINTEXT)) {
            sealed_ = true;  // the parser reads everything after its start tag as its text
            return;
        }
        if (isHtmlElement(element, GUMBO_TAG_SCRIPT) && endsDoubleEscaped(scriptText(element)))
            out += "</SCRIPT>";
        if (isHtmlElement(element, GUMBO_TAG_FORM)) {
            if (const auto displaced = textDisplacedFromForm(element)) {
                appendEscaped(out, view(displaced->first->v.text.text).substr(0, displaced->second), false);
                consumed_[displaced->first] = displaced->second;
            }
        }
        out += "</";
        appendElementName(out, element->v.element, endTagName(knownTags_, element->v.element));
        out += '>';
    }

    void writeLeaf(Out& out, const GumboNode* node) {
        switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE: {
                std::string_view text = view(node->v.text.text);
                if (!consumed_.empty()) {
                    if (const auto found = consumed_.find(node); found != consumed_.end())
                        text = text.substr(found->second);
                }
                if (holdsLiteralText(node->parent))
                    appendRaw(out, text);
                else
                    appendEscaped(out, text, false);
                break;
            }
            case GUMBO_NODE_COMMENT:
                out += "<!--";
                appendRaw(out, view(node->v.text.text));
                out += "-->";
                break;
            case GUMBO_NODE_CDATA:
                // gumbo files the text gathered before a CDATA section into the section's node; where
                // that holds "]]>" or a character only a reference gives, no section can say it, so
                // it is written as the text it reads as.
                if (view(node->v.text.text).find("]]>") != std::string_view::npos ||
                    holdsCharacterNeedingReference(view(node->v.text.text))) {
                    appendEscaped(out, view(node->v.text.text), false);
                    break;
                }
                out += "<![CDATA[";
                appendRaw(out, view(node->v.text.text));
                out += "]]>";
                break;
            default:
                break;
        }
    }

    // Writes the start tag; true when the element's content follows, and `endTag` when its end
    // tag does too (not when only the content is written).
    bool writeStartTag(Out& out, const GumboNode* node, bool& endTag) {
        const GumboElement& element = node->v.element;
        checkAttributeNames(element);
        if (isGeneratorMeta(node)) {
            // Design mode writes its one generator META at the end of the head.
            if (designMode_) return false;
            const GumboAttribute* content = findAttribute(element, "content");
            writeGeneratorMeta(out, content ? view(content->value) : std::string_view());
            return false;
        }
        if (isHtmlInForeignContent(node)) {
            unsettled_ = true;
            return true;
        }
        if (isHtmlElement(node, GUMBO_TAG_TEMPLATE)) unsettled_ = true;
        if (isDroppedForm(node)) {
            unsettled_ = true;  // its text may join its neighbours'
            return true;
        }
        const std::string_view name = startTagName(knownTags_, element);
        if (name.empty()) return true;  // a tag without a name: only its content can be written
        out += '<';
        appendElementName(out, element, name);
        writeAttributes(out, element);
        out += '>';
        endTag = !endTagName(knownTags_, element).empty();
        if (isVoid(element)) return false;
        if (dropsLeadingNewline(element) && element.children.length > 0) {
            const auto* first = static_cast<const GumboNode*>(element.children.data[0]);
            if ((first->type == GUMBO_NODE_TEXT || first->type == GUMBO_NODE_WHITESPACE) &&
                first->v.text.text[0] == '\n')
                out += kCrLf;
        }
        return true;
    }

    // The elements open around the node being written, and the next child of each.
    struct Open {
        const GumboNode* element;
        unsigned next;
        bool endTag;
    };

    const TagNames& knownTags_ = knownTagNames();
    bool designMode_;
    size_t sizeHint_;
    bool sealed_ = false;
    bool unsettled_ = false;
    bool doubtsAttributeNames_ = false;
    std::optional<std::string> generatorContent_;
    // Text written inside a form: how many of its bytes are already out.
    std::unordered_map<const GumboNode*, size_t> consumed_;
    std::vector<Open> open_;  // kept from one top-level node to the next
    // The comments after the body that the engine takes into it, and how many are out.
    std::vector<const GumboNode*> inBodyComments_;
    size_t inBodyWritten_ = 0;
    std::vector<std::pair<size_t, size_t>> writtenNames_;
};

}  // namespace

SerializedTree serializeTree(const GumboOutput& output, bool designMode, std::size_t sizeHint) {
    Serializer serializer(designMode, sizeHint);
    SerializedTree result;
    serializer.run(&output, result.text);
    result.unsettled = serializer.unsettled();
    result.doubtsAttributeNames = serializer.doubtsAttributeNames();
    return result;
}

}  // namespace document
