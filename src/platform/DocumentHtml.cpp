/*
 * Turns an HTML string into a normalized serialization. Gumbo parses it, and a Serializer walks
 * the tree, writing upper-case tag names, minimally quoted attributes and CR LF line breaks. run()
 * first sorts what lies under the document and root into a head part and a body part, so stray
 * comments and elements keep their order. It then writes a HEAD block followed by a BODY, or the
 * frameset in the body's place. In design mode, generator METAs are dropped where they stand and
 * one is written at the end of the head, which is why findGeneratorContent() runs before any
 * writing.
 */
#include "platform/DocumentHtml.h"

#include <gumbo.h>

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Every newline written out becomes this pair: in text, attributes, comments, CDATA and between
// head parts.
const QString kCrLf = QStringLiteral("\r\n");

// A null pointer becomes an empty QString; text otherwise arrives from gumbo as UTF-8.
QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// Gumbo gives TEMPLATE elements their own node type, so both types count as elements.
bool isHtmlElement(const GumboNode* node, GumboTag tag) {
    return (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) &&
           node->v.element.tag == tag && node->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

// Void elements get a start tag only: writeStartTag() returns false for them, so no content or end
// tag follows. Foreign elements are never void here.
bool isVoid(const GumboElement& element) {
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML) return false;
    switch (element.tag) {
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

// Elements whose text the parser takes literally (no character references), so it is written back
// as it stands. TEXTAREA and TITLE are not among them: the parser decodes references there.
bool holdsRawText(const GumboNode* parent) {
    if (!parent || parent->type != GUMBO_NODE_ELEMENT) return false;
    const GumboElement& element = parent->v.element;
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML) return false;
    switch (element.tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_XMP:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_PLAINTEXT:
            return true;
        default:
            return false;
    }
}

// The parser drops one line break right after these start tags; a text starting with one needs a
// second so that it survives the next parse.
bool dropsLeadingNewline(const GumboElement& element) {
    // For example, a PRE whose text is a newline then x is written as <PRE>, an extra CR LF, then
    // the text with its own newline as CR LF. The next parse drops only the first break.
    return element.tag_namespace == GUMBO_NAMESPACE_HTML &&
           (element.tag == GUMBO_TAG_PRE || element.tag == GUMBO_TAG_TEXTAREA ||
            element.tag == GUMBO_TAG_LISTING);
}

// Known tags use gumbo's normalized name. An unknown tag's name is cut from its original source
// text and can come out empty. Either way it is upper-cased, so <my-tag> is written as MY-TAG.
QString elementName(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(element.tag)).toUpper();
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    return QString::fromUtf8(piece.data, qsizetype(piece.length)).toUpper();
}

// Gumbo keeps namespaced attribute names without their prefix, so the prefix is put back: href in
// the XLink namespace becomes xlink:href, while a bare xmlns stays as it is.
QString attributeName(const GumboAttribute& attribute) {
    const QString name = fromUtf8(attribute.name);
    switch (attribute.attr_namespace) {
        case GUMBO_ATTR_NAMESPACE_XLINK:
            return QStringLiteral("xlink:") + name;
        case GUMBO_ATTR_NAMESPACE_XML:
            return QStringLiteral("xml:") + name;
        case GUMBO_ATTR_NAMESPACE_XMLNS:
            return name == QLatin1String("xmlns") ? name : QStringLiteral("xmlns:") + name;
        default:
            return name;
    }
}

const GumboAttribute* findAttribute(const GumboElement& element, const char* name) {
    return gumbo_get_attribute(&element.attributes, name);
}

// The value of the name attribute is compared without regard to case.
bool isGeneratorMeta(const GumboNode* node) {
    if (!isHtmlElement(node, GUMBO_TAG_META)) return false;
    const GumboAttribute* name = findAttribute(node->v.element, "name");
    return name &&
           QString::fromUtf8(name->value).compare(QLatin1String("generator"), Qt::CaseInsensitive) == 0;
}

// Characters that never end or change an unquoted attribute value.
bool safeUnquoted(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
    switch (u) {
        case '-':
        case '.':
        case '_':
        case ':':
        case '#':
        case '%':
        case '/':
        case ',':
        case ';':
        case '!':
        case '?':
        case '+':
        case '*':
        case '(':
        case ')':
        case '@':
        case '~':
        case '$':
            return true;
        // Everything else, including space, quotes, = and non-ASCII, makes appendAttributeValue()
        // quote the value.
        default:
            return false;
    }
}

// In text, & < and > are escaped and quotes are kept. In a double-quoted attribute, & and the
// double quote are escaped and < and > are kept. Both modes write U+00A0 as &nbsp; and newlines as
// CR LF, so a<b in text becomes a&lt;b.
void appendEscaped(QString& out, QStringView text, bool inAttribute) {
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                if (inAttribute)
                    out += c;
                else
                    out += QLatin1String("&lt;");
                break;
            case '>':
                if (inAttribute)
                    out += c;
                else
                    out += QLatin1String("&gt;");
                break;
            case '"':
                if (inAttribute)
                    out += QLatin1String("&quot;");
                else
                    out += c;
                break;
            case 0xA0:
                out += QLatin1String("&nbsp;");
                break;
            case '\n':
                out += kCrLf;
                break;
            default:
                out += c;
        }
    }
}

// Text the parser took literally: only its line breaks go back to CR LF.
void appendRaw(QString& out, QStringView text) {
    for (QChar c : text) {
        if (c == u'\n')
            out += kCrLf;
        else
            out += c;
    }
}

// A value made only of safeUnquoted() characters goes out bare, as in width=100%. An empty value,
// or one with any other character, is double-quoted, as in alt="" or title="a b".
void appendAttributeValue(QString& out, const QString& value) {
    bool quote = value.isEmpty();
    for (QChar c : value) {
        if (!safeUnquoted(c)) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out += value;
        return;
    }
    out += u'"';
    appendEscaped(out, value, true);
    out += u'"';
}

// Holds the design-mode flag, the capacity to reserve and the generator content found by
// findGeneratorContent(); documentHtml() builds one per call and runs it once.
class Serializer {
  public:
    Serializer(bool designMode, qsizetype sizeHint) : designMode_(designMode), sizeHint_(sizeHint) {}

    // Only the first HEAD and the first BODY or FRAMESET under the root are treated as such.
    // Whitespace in the head, and any doctype or text lying directly under the document or the
    // root, are not written.
    QString run(const GumboOutput* output) {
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
                        // A comment's place follows how far the walk has got. One after the body
                        // goes to bodyTail; one between head and body goes to headTail, which is
                        // later appended after the head's own children.
                        if (body)
                            bodyTail.push_back(child);
                        else if (head)
                            headTail.push_back(child);
                        else
                            headItems.push_back(child);
                    } else if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE) {
                        // Other elements under the root are written inside BODY after its
                        // children, or after the frameset.
                        extraElements.push_back(child);
                    }
                }
            } else if (node->type == GUMBO_NODE_COMMENT) {
                // Comments outside the root go into the head when they come before it, and to the
                // end when they come after.
                if (rootSeen)
                    bodyTail.push_back(node);
                else
                    headItems.push_back(node);
            }
        }
        headItems.insert(headItems.end(), headTail.begin(), headTail.end());

        // This must precede the writing, since writeStartTag() skips generator METAs in design
        // mode and the one written at the end uses the content found here.
        if (designMode_) findGeneratorContent(root);

        QStringList headParts;
        for (const GumboNode* item : headItems) {
            QString part;
            writeNode(part, item);
            if (!part.isEmpty()) headParts << part;
        }
        // kDesignGeneratorContent is used when no generator META with a content attribute was
        // found.
        if (designMode_)
            headParts << generatorMeta(
                generatorContent_.value_or(QString::fromLatin1(kDesignGeneratorContent)));

        QString out;
        out.reserve(sizeHint_);
        // Parts are joined by CR LF with none after the last, so an empty head gives <HEAD>, CR
        // LF, </HEAD>, CR LF.
        out += QLatin1String("<HEAD>") + kCrLf + headParts.join(kCrLf) + QLatin1String("</HEAD>") + kCrLf;
        // The BODY tag is written here rather than through writeNode(), so that extra elements and
        // trailing comments go inside it before </BODY>.
        if (body && isHtmlElement(body, GUMBO_TAG_BODY)) {
            out += QLatin1String("<BODY");
            writeAttributes(out, body->v.element);
            out += u'>';
            writeChildren(out, body);
            for (const GumboNode* node : extraElements) writeNode(out, node);
            for (const GumboNode* node : bodyTail) writeNode(out, node);
            out += QLatin1String("</BODY>");
        } else {
            // A frameset page has no body; its frameset stands in the body's place.
            if (body) writeNode(out, body);
            for (const GumboNode* node : extraElements) writeNode(out, node);
            for (const GumboNode* node : bodyTail) writeNode(out, node);
        }
        return out;
    }

  private:
    // Only the content survives, escaped and quoted; every other attribute of the original META is
    // dropped.
    static QString generatorMeta(const QString& content) {
        QString meta = QStringLiteral("<META content=\"");
        appendEscaped(meta, content, true);
        meta += QLatin1String("\" name=GENERATOR>");
        return meta;
    }

    // Design mode keeps the content of the first generator META that has one. Walked without
    // recursion, like the writing, so that deeply nested pages cannot exhaust the stack.
    void findGeneratorContent(const GumboNode* root) {
        std::vector<const GumboNode*> pending{root};
        // The search stops at the first match. Children are pushed last to first so they pop in
        // document order, which finds the first generator META in source order that has a content.
        // A generator META without one is skipped along with its children.
        while (!pending.empty() && !generatorContent_) {
            const GumboNode* node = pending.back();
            pending.pop_back();
            if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
            if (isGeneratorMeta(node)) {
                if (const GumboAttribute* content = findAttribute(node->v.element, "content"))
                    generatorContent_ = fromUtf8(content->value);
                continue;
            }
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }

    // Attributes keep the parser's order, and each is written as name=value even when its value is
    // empty.
    void writeAttributes(QString& out, const GumboElement& element) {
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            out += u' ';
            out += attributeName(*attribute);
            out += u'=';
            appendAttributeValue(out, fromUtf8(attribute->value));
        }
    }

    void writeChildren(QString& out, const GumboNode* node) {
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            writeNode(out, static_cast<const GumboNode*>(children.data[i]));
    }

    // Writes a node and everything below it, keeping the open elements on a stack of our own.
    void writeNode(QString& out, const GumboNode* node) {
        struct Open {
            const GumboNode* element;
            unsigned next;
            QString name;
        };
        // An explicit stack holding each open element and the index of its next child replaces
        // recursion, so nesting depth costs heap rather than call stack.
        std::vector<Open> open;
        auto enter = [&](const GumboNode* current) {
            if (current->type != GUMBO_NODE_ELEMENT && current->type != GUMBO_NODE_TEMPLATE) {
                writeLeaf(out, current);
                return;
            }
            QString name;
            if (writeStartTag(out, current, name)) open.push_back({current, 0, name});
        };
        enter(node);
        while (!open.empty()) {
            // `top` is fetched anew on each pass because enter() can push onto `open` and move its
            // elements. top.next++ is evaluated before enter() runs, while the reference is still
            // valid.
            Open& top = open.back();
            const GumboVector& children = top.element->v.element.children;
            if (top.next < children.length) {
                enter(static_cast<const GumboNode*>(children.data[top.next++]));  // may grow `open`
                continue;
            }
            // An element pushed with an empty name has its children written but no end tag.
            if (!top.name.isEmpty()) out += QLatin1String("</") + top.name + u'>';
            open.pop_back();
        }
    }

    void writeLeaf(QString& out, const GumboNode* node) {
        switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE: {
                const QString text = fromUtf8(node->v.text.text);
                // Text under SCRIPT, STYLE and the like is written literally, and all other text
                // is escaped. Comment and CDATA bodies are never escaped.
                if (holdsRawText(node->parent))
                    appendRaw(out, text);
                else
                    appendEscaped(out, text, false);
                break;
            }
            case GUMBO_NODE_COMMENT:
                out += QLatin1String("<!--");
                appendRaw(out, fromUtf8(node->v.text.text));
                out += QLatin1String("-->");
                break;
            case GUMBO_NODE_CDATA:
                out += QLatin1String("<![CDATA[");
                appendRaw(out, fromUtf8(node->v.text.text));
                out += QLatin1String("]]>");
                break;
            // Doctype and other node types write nothing.
            default:
                break;
        }
    }

    // Writes the start tag; true when the element's content and end tag follow (`name` names it).
    bool writeStartTag(QString& out, const GumboNode* node, QString& name) {
        const GumboElement& element = node->v.element;
        // Outside design mode, each generator META is rewritten in place holding only its content.
        // In both modes, its children are not written.
        if (isGeneratorMeta(node)) {
            // Design mode writes its one generator META at the end of the head.
            if (designMode_) return false;
            const GumboAttribute* content = findAttribute(element, "content");
            out += generatorMeta(content ? fromUtf8(content->value) : QString());
            return false;
        }
        name = elementName(element);
        if (name.isEmpty()) return true;  // a tag without a name: only its content can be written
        out += u'<';
        out += name;
        writeAttributes(out, element);
        out += u'>';
        if (isVoid(element)) return false;
        // Only a first child that is text beginning with a newline gets the extra CR LF.
        if (dropsLeadingNewline(element) && element.children.length > 0) {
            const auto* first = static_cast<const GumboNode*>(element.children.data[0]);
            if ((first->type == GUMBO_NODE_TEXT || first->type == GUMBO_NODE_WHITESPACE) &&
                first->v.text.text[0] == '\n')
                out += kCrLf;
        }
        return true;
    }

    bool designMode_;
    qsizetype sizeHint_;
    std::optional<QString> generatorContent_;
};

}  // namespace

// The QString is parsed as UTF-8, and the capacity reserved is its length plus 256. The parse
// output is destroyed only after run() has copied everything it needs into QStrings.
QString documentHtml(const QString& html, bool designMode) {
    const QByteArray utf8 = html.toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;  // nobody reads them, and a broken page can have millions
    GumboOutput* output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    QString result = Serializer(designMode, html.size() + 256).run(output);
    gumbo_destroy_output(&options, output);
    return result;
}

}  // namespace platform
