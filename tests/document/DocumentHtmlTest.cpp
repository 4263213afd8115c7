#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <random>

#include "document/DocumentHtml.h"
#include "document/DocumentHtmlTree.h"
#include "document/DocumentParseWork.h"
#include "document/WrittenTexts.h"
#include "support/GrowingPages.h"
#include "support/Pages.h"

using document::documentHtml;
using document::tryDocumentHtml;

namespace {

using testing_support::kVariedPage;

const QString kDesignMeta = QStringLiteral("<META content=\"Gavelry design view\" name=GENERATOR>");

struct FormatCase {
    const char* name;
    QString html;
    bool designMode;
    QString expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class DocumentHtmlFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DocumentHtmlFormat, SerialisesAsExpected) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(documentHtml(c.html, c.designMode).toStdString(), c.expected.toStdString());
    // The round trip through the design view moves and grows nothing.
    EXPECT_EQ(documentHtml(c.expected, c.designMode).toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentHtmlFormat,
    ::testing::Values(
        FormatCase{"EmptyDesignDocument", "", true, "<HEAD>\r\n" + kDesignMeta + "</HEAD>\r\n<BODY></BODY>"},
        FormatCase{"EmptyDocument", "", false, "<HEAD>\r\n</HEAD>\r\n<BODY></BODY>"},
        FormatCase{"HeadChildrenJoinedByCrLf",
                   "<html>\n<head>\n  <title>T</title>\n  <meta charset=utf-8>\n <link rel=stylesheet "
                   "href=a.css></head>\n\n<body>x</body></html>",
                   false,
                   "<HEAD>\r\n<TITLE>T</TITLE>\r\n<META charset=utf-8>\r\n<LINK rel=stylesheet "
                   "href=a.css></HEAD>\r\n"
                   "<BODY>x</BODY>"},
        FormatCase{"NamesUpperAttributesLower",
                   "<Body BGCOLOR=\"#FFFFFF\" Text=black><Font FACE=Arial>a</Font><custom-tag "
                   "Data-X=1>b</custom-tag>",
                   false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY bgcolor=#FFFFFF text=black><FONT face=Arial>a</FONT>"
                   "<CUSTOM-TAG data-x=1>b</CUSTOM-TAG></BODY>"},
        FormatCase{"AttributeQuoting",
                   "<p a=abc b=\"a b\" c='x\"y' d=\"\" e=\"50%\" f='#ff0000' g=\"http://x.com/a.jpg\" "
                   "h=\"http://x.com/a?b=1&amp;c=2\" i=\"it's\" j=\"<x>\" k=\"a`b\" l=\"Arial,Helvetica\" "
                   "m=\"&nbsp;\" n=\"a\nb\" checked>x</p>",
                   false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><P a=abc b=\"a b\" c=\"x&quot;y\" d=\"\" e=50% f=#ff0000 "
                   "g=http://x.com/a.jpg h=\"http://x.com/a?b=1&amp;c=2\" i=\"it's\" j=\"<x>\" k=\"a`b\" "
                   "l=Arial,Helvetica m=\"&nbsp;\" n=\"a\r\nb\" checked=\"\">x</P></BODY>"},
        FormatCase{
            "VoidElementsHaveNoEndTag",
            "<p>a<br/>b</p><hr width=75%><img src=a.gif alt=\"\"><input value=1><wbr><embed src=m.swf>"
            "<table><colgroup><col width=10></colgroup></table>",
            false,
            "<HEAD>\r\n</HEAD>\r\n<BODY><P>a<BR>b</P><HR width=75%><IMG src=a.gif alt=\"\"><INPUT value=1>"
            "<WBR><EMBED src=m.swf><TABLE><COLGROUP><COL width=10></COLGROUP></TABLE></BODY>"},
        FormatCase{"TextEscapes", "<body>a &amp; b &lt;c&gt; &nbsp;&copy; \"q\" 'x' &#65;</body>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY>a &amp; b &lt;c&gt; &nbsp;\u00a9 \"q\" 'x' A</BODY>"},
        FormatCase{"LineBreaksBecomeCrLf", "<body>one\r\ntwo\nthree\rfour<!-- a\nb --></body>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY>one\r\ntwo\r\nthree\r\nfour<!-- a\r\nb --></BODY>"},
        FormatCase{"RawTextVerbatim",
                   "<body><script>if (a < b && c > d) x = \"&amp;\";\r\n</script><style>p > b {}</style>"
                   "<xmp><b>&amp;</xmp><textarea>&lt;b&gt; &amp;</textarea></body>",
                   false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><SCRIPT>if (a < b && c > d) x = \"&amp;\";\r\n</SCRIPT>"
                   "<STYLE>p > b {}</STYLE><XMP><b>&amp;</XMP><TEXTAREA>&lt;b&gt; &amp;</TEXTAREA></BODY>"},
        FormatCase{"LeadingNewlineOfPreSurvives", "<pre>\n\nx</pre>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><PRE>\r\n\r\nx</PRE></BODY>"},
        FormatCase{
            "CommentsEverywhereInOrder",
            "<!-- top -->\r\n<HTML><!-- before head --><HEAD><!-- in head --><TITLE>t</TITLE></HEAD>"
            "<!-- after head -->\r\n<BODY><!-- body-buildvorlet0 -->x<!--<b>&amp;</b>--></BODY>"
            "<!-- after body --></HTML><!-- after html -->",
            false,
            "<HEAD>\r\n<!-- top -->\r\n<!-- before head -->\r\n<!-- in head -->\r\n<TITLE>t</TITLE>\r\n"
            "<!-- after head --></HEAD>\r\n<BODY><!-- body-buildvorlet0 -->x<!--<b>&amp;</b>-->"
            "<!-- after body --><!-- after html --></BODY>"},
        // The browser engine takes white space after the body's or the root's end tag back into the
        // body, and the comments after it; a comment right after the end tag stays outside.
        FormatCase{"CommentsAfterWhiteSpaceAfterTheBodyStandWhereWritten",
                   "<BODY>x<!-- a -->\n</BODY>\n<!-- b -->\n</HTML>\n<!-- c --><!-- d -->\n", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY>x<!-- a -->\r\n\r\n<!-- b -->\r\n\r\n<!-- c --><!-- d "
                   "-->\r\n</BODY>"},
        FormatCase{"CommentsAfterTheBodyInTheirOrder", "<BODY>x</BODY>\n<!-- b --></HTML><!-- c -->", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY>x\r\n<!-- b --><!-- c --></BODY>"},
        FormatCase{"CommentsRightAfterTheBodyFollowItsContent",
                   "<BODY><DIV>x</BODY><!-- c -->y</DIV></HTML><!-- d -->\n", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><DIV>xy</DIV>\r\n<!-- c --><!-- d --></BODY>"},
        FormatCase{"CommentAfterWhiteSpaceInAnElementLeftOpen", "<BODY><DIV>x</BODY> <!-- c -->y</DIV>",
                   false, "<HEAD>\r\n</HEAD>\r\n<BODY><DIV>x <!-- c -->y</DIV></BODY>"},
        FormatCase{"CommentsBeforeBodyInDesignModeStayBeforeGenerator", "<!-- top --><BODY><!-- marker -->",
                   true,
                   "<HEAD>\r\n<!-- top -->\r\n" + kDesignMeta + "</HEAD>\r\n<BODY><!-- marker --></BODY>"},
        FormatCase{
            "GeneratorWrittenInFixedForm",
            "<head><meta id=g name=\"Generator\" content=\"Word 9\"><meta name=description content=d>"
            "</head><body><meta name=GENERATOR></body>",
            false,
            "<HEAD>\r\n<META content=\"Word 9\" name=GENERATOR>\r\n<META name=description content=d></HEAD>"
            "\r\n<BODY><META content=\"\" name=GENERATOR></BODY>"},
        FormatCase{
            "DesignModeKeepsOneGeneratorAtHeadEnd",
            "<head><meta name=generator content='Old \"1\"'><title>t</title><meta name=generator "
            "content=second></head><body><meta name=generator content=third>x</body>",
            true,
            "<HEAD>\r\n<TITLE>t</TITLE>\r\n<META content=\"Old &quot;1&quot;\" name=GENERATOR></HEAD>\r\n"
            "<BODY>x</BODY>"},
        FormatCase{"DesignModeGeneratorWithoutContentGetsOurs", "<meta name=generator><p>x</p>", true,
                   "<HEAD>\r\n" + kDesignMeta + "</HEAD>\r\n<BODY><P>x</P></BODY>"},
        // Faults of the parser or of markup itself that would move or grow content on each pass.
        FormatCase{"TextBeforeTheFormEndTagStaysInTheForm",
                   "<FORM>Quantity <INPUT name=q> pieces</FORM> each<form>a<b>b</b>c</form>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><FORM>Quantity <INPUT name=q> pieces</FORM> each"
                   "<FORM>a<B>b</B>c</FORM></BODY>"},
        FormatCase{"PlaintextTakesTheRestOfThePage", "<p>a<PLAINTEXT>x</b>\n", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><P>a</P><PLAINTEXT>x</b>\r\n"},
        FormatCase{"ScriptLeftDoubleEscapedIsClosedOnce", "<script><!--<script>x", false,
                   "<HEAD>\r\n<SCRIPT><!--<script>x</SCRIPT></SCRIPT></HEAD>\r\n<BODY></BODY>"},
        FormatCase{"ParagraphFromAStrayEndTagInSvg", "<svg></p><circle/></svg>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><SVG><CIRCLE></CIRCLE></SVG></BODY>"},
        FormatCase{"AttributeNameOfANul", QString::fromUtf8("<p \0>x", 6), false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><P \uFFFD=\"\">x</P></BODY>"},
        // Beside an attribute named U+FFFD it is the same name, which the next parse drops.
        FormatCase{"AttributeNamesOfANulAndOfAReplacementCharacter",
                   QString::fromUtf8("<a \0 \xEF\xBF\xBD>x", 10), false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><A \uFFFD=\"\">x</A></BODY>"},
        FormatCase{"TagNamesUpperCasedInAsciiOnly",
                   QString::fromUtf8("<a\x01"
                                     "b>x</a\x01"
                                     "b><x\xC5\xBF"
                                     "cript>y</x\xC5\xBF"
                                     "cript>"),
                   false,
                   QString::fromUtf8("<HEAD>\r\n</HEAD>\r\n<BODY><A\x01"
                                     "B>x</A\x01"
                                     "B><X\xC5\xBF"
                                     "CRIPT>y</X\xC5\xBF"
                                     "CRIPT></BODY>")},
        // A vertical tab is no white space to HTML: it belongs to the name, which is no known tag.
        FormatCase{"TagNamesKeepAVerticalTab", "<HTML\x0B>x<b\x0b a=1>y", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><HTML\x0B>x<B\x0B a=1>y</B\x0B></HTML\x0B></BODY>"},
        // A NUL in a name the parser does not know reads as U+FFFD, in the end tag as well.
        FormatCase{"TagNameWithANul", QString::fromUtf8("<b\0>x</b\0>y", 12), false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><B\uFFFD>x</B\uFFFD>y</BODY>"},
        // Characters the parser keeps only from a reference (read as they stand, CR would become
        // LF and the others U+FFFD) are written as references, in text and attribute values.
        FormatCase{"CharactersOnlyAReferenceGives",
                   "<P>a&#1;b</P><P>a&#13; b</P><p title=\"a&#13;b&#1;c\">&#11;&#x1F;&#127;&#x81;&#x8D;"
                   "&#xFDD0;&#xFFFE;&#x10FFFF;&#x80;&#9;&#12;&#xA0;</p><textarea>&#13;</textarea>",
                   false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><P>a&#1;b</P><P>a&#13; b</P><P title=\"a&#13;b&#1;c\">"
                   "&#11;&#31;&#127;&#129;&#141;&#64976;&#65534;&#1114111;\u20AC\t\f&nbsp;</P>"
                   "<TEXTAREA>&#13;</TEXTAREA></BODY>"},
        // gumbo files text before a CDATA section into the section, where no reference is read.
        FormatCase{"CdataNodeHoldingACharacterOnlyAReferenceGives", "<svg>a&#1;<![CDATA[c]]></svg>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><SVG>a&#1;c</SVG></BODY>"},
        // The "/" before an attribute name (here of a NUL) is no part of the name.
        FormatCase{"AttributeNameOfANulAfterASlash", QString::fromUtf8("<B./\0>x</B.><p a=1 /\0 />y", 25),
                   false, "<HEAD>\r\n</HEAD>\r\n<BODY><B. \uFFFD=\"\">x</B.><P a=1 \uFFFD=\"\">y</P></BODY>"},
        // A duplicate attribute without a value is dropped; the next attribute keeps its own name.
        FormatCase{
            "DuplicateAttributesDropped",
            "<table><tr><td nowrap nowrap align=center>x</td></tr></table>"
            "<font color=red color size=3>y</font><p a=1 a=2>z</p>",
            false,
            "<HEAD>\r\n</HEAD>\r\n<BODY><TABLE><TBODY><TR><TD nowrap=\"\" align=center>x</TD></TR></TBODY>"
            "</TABLE><FONT color=red size=3>y</FONT><P a=1>z</P></BODY>"},
        // In SVG the parser closes such an element only by the name's part before the tab.
        FormatCase{"ForeignTagNameWithAVerticalTab", "<svg><g\x0b/>y</svg>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><SVG><G\x0B></G>y</SVG></BODY>"},
        // The parser files the text before a CDATA section into the section's node.
        FormatCase{"CdataNodeHoldingItsOwnEnd", "<svg>a]]><![CDATA[c]]></svg>", false,
                   "<HEAD>\r\n</HEAD>\r\n<BODY><SVG>a]]&gt;c</SVG></BODY>"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(DocumentHtml, SerialisingASerialisationGivesTheSameText) {
    for (bool designMode : {false, true}) {
        SCOPED_TRACE(designMode ? "design mode" : "not design mode");
        const QString once = documentHtml(QString::fromUtf8(kVariedPage), designMode);
        const QString twice = documentHtml(once, designMode);
        EXPECT_EQ(twice.toStdString(), once.toStdString());

        EXPECT_TRUE(
            once.startsWith("<HEAD>\r\n<!-- layout marker -->\r\n<TITLE>Sale &amp; more</TITLE>\r\n"));
        // White space after the body's end tag belongs to the body, and the comment after it stands
        // where it was written.
        EXPECT_TRUE(once.endsWith("<!-- Body-end -->\r\n\r\n<!-- after body -->\r\n\r\n</BODY>"))
            << once.right(60).toStdString();
        // The source stays in Windows form: no line feed without its carriage return.
        EXPECT_FALSE(once.contains(QRegularExpression("[^\r]\n")));
        const QStringList markers = {"layout marker", "head note", "body-buildvorlet0", "Body-title",
                                     "Body-title2",   "Body-line", "Body-end",          "after body"};
        qsizetype at = 0;
        for (const QString& marker : markers) {
            const qsizetype found = once.indexOf("<!-- " + marker + " -->", at);
            EXPECT_GE(found, at) << marker.toStdString();
            at = qMax(at, found);
        }
        EXPECT_EQ(once.count("name=GENERATOR>"), 1);
        EXPECT_TRUE(once.contains("<META content=\"Someone Else 2.0\" name=GENERATOR>"));
    }
}

TEST(DocumentHtml, DesignModeMovesTheGeneratorToTheEndOfTheHead) {
    const QString html = documentHtml(QString::fromUtf8(kVariedPage), true);
    EXPECT_TRUE(
        html.contains("<!-- head note -->\r\n<META content=\"Someone Else 2.0\" name=GENERATOR></HEAD>"));
}

// Random pages of odd markup: tags of every kind (foreign, raw text, tables, forms, templates),
// attributes with odd names and values, entities, comments, NULs and control characters.
QString generatedPage(unsigned seed) {
    static const QStringList tags = {"p",
                                     "b",
                                     "i",
                                     "form",
                                     "input",
                                     "table",
                                     "tr",
                                     "td",
                                     "div",
                                     "span",
                                     "svg",
                                     "math",
                                     "mi",
                                     "foreignObject",
                                     "desc",
                                     "title",
                                     "script",
                                     "style",
                                     "plaintext",
                                     "textarea",
                                     "pre",
                                     "select",
                                     "option",
                                     "font",
                                     "a",
                                     "li",
                                     "ul",
                                     "br",
                                     "img",
                                     "template",
                                     "frameset",
                                     "frame",
                                     "noscript",
                                     "xmp",
                                     "iframe",
                                     "object",
                                     "head",
                                     "body",
                                     "html",
                                     "meta",
                                     "h1",
                                     "button",
                                     "nobr",
                                     "applet",
                                     "marquee",
                                     "caption",
                                     "col",
                                     "colgroup",
                                     "tbody",
                                     "annotation-xml",
                                     "x-y",
                                     "listing",
                                     "noembed",
                                     "noframes",
                                     "image",
                                     "isindex",
                                     "hr",
                                     "dd",
                                     "rt",
                                     "ruby",
                                     "mtext",
                                     "path",
                                     "clipPath",
                                     "em",
                                     "param",
                                     "source",
                                     "embed",
                                     "area",
                                     "base",
                                     "link",
                                     "K",
                                     QString::fromUtf8("\xC5\xBF"
                                                       "cript"),
                                     "a\x01"
                                     "b",
                                     "q\x7f",
                                     "html\x0b",
                                     "b\x0b",
                                     "b.",
                                     "x.y\x01"};
    static const QStringList texts = {"x",
                                      " ",
                                      "\n",
                                      "\r\n",
                                      "\r",
                                      "&amp;",
                                      "&lt;",
                                      "&nbsp;",
                                      "&",
                                      "<",
                                      "<!",
                                      "</",
                                      "\x01",
                                      "\x0b",
                                      QString::fromUtf8("\xC3\xA9"),
                                      "&#0;",
                                      "&#x80;",
                                      "-->",
                                      "<!--",
                                      "<!-->",
                                      "]]>",
                                      "<![CDATA[x]]>",
                                      "<?pi>",
                                      "<!DOCTYPE html>",
                                      "\"",
                                      "'",
                                      "=",
                                      "/",
                                      "\t",
                                      "\x0c",
                                      "&notin;",
                                      "&noti",
                                      "&#1;",
                                      "&#13;",
                                      "&#11;",
                                      "&#x85;",
                                      "&#xFDD0;",
                                      "&#xFFFF;",
                                      "&#x1FFFE;",
                                      "<![CDATA[&#1;]]>"};
    static const QStringList names = {
        "a",    "href",       "color",   "face",  "size",       "encoding",        "type",
        "name", "http-equiv", "content", "xmlns", "xlink:href", "xml:lang",        "definitionURL",
        "=x",   "\"",         "'q",      "<",     "a/b",        QString(QChar(0)), "\uFFFD"};
    static const QStringList values = {"",  "1",  "a b",       "\"",        "'",      "&amp;",
                                       "&", "<>", "text/html", "generator", "#fff",   "a\nb",
                                       "`", "=",  "\u00a0",    "&#13;",     "a&#1;b", "&#x9F;"};
    std::mt19937 random(seed);
    auto pick = [&](const QStringList& list) { return list[random() % list.size()]; };
    QString page;
    const int parts = int(random() % 40);
    for (int i = 0; i < parts; ++i) {
        switch (random() % 10) {
            case 0:
            case 1:
            case 2:
            case 3: {
                page += "<" + (random() % 3 ? pick(tags) : pick(tags).toUpper());
                for (int n = int(random() % 3); n > 0; --n) {
                    page += " " + pick(names);
                    const QString value = pick(values);
                    switch (random() % 4) {
                        case 0:
                            page += "=" + value;
                            break;
                        case 1:
                            page += "=\"" + value + "\"";
                            break;
                        case 2:
                            page += "='" + value + "'";
                            break;
                        default:
                            break;
                    }
                }
                if (random() % 8 == 0) page += QChar(0);
                page += random() % 6 ? ">" : "/>";
                break;
            }
            case 4:
            case 5:
                page += "</" + pick(tags) + ">";
                break;
            case 9:
                page += "<!--" + pick(texts) + "-->";
                break;
            default:
                page += pick(texts);
                if (random() % 20 == 0) page += QChar(0);
                break;
        }
    }
    return page;
}

// HTML content inside SVG elements named like HTML elements whose names the parser chooses its
// mode by: written with end tags, they once ended the program (select) or grew at every pass (html).
const QStringList kForeignNamedShapes = {
    "<table><td><svg><select><foreignObject><template>",
    "<table><td><svg><select><foreignObject><table>",
    "<table><td><svg><select><foreignObject><select>",
    "<svg><html><foreignObject><table>",
    "<svg><html><foreignObject><select>",
    "<svg><html><foreignObject><font><table>x",
    "<table><td><svg><html><foreignObject><font color=red><table>x</font>y",
    "<math><mi><svg><select><foreignObject><template>",
    "<svg><td><foreignObject><table>x",
    "<svg><select><foreignObject>x</foreignObject></select>",
    "<svg><html><desc><p>x</desc>",
};

TEST(DocumentHtml, SerialisingASerialisationGivesTheSameTextForGeneratedPages) {
    int failures = 0;
    for (unsigned seed = 0; seed < 5000 + unsigned(kForeignNamedShapes.size()) && failures < 5; ++seed) {
        const QString page = seed < unsigned(kForeignNamedShapes.size()) ? kForeignNamedShapes[int(seed)]
                                                                         : generatedPage(seed);
        for (bool designMode : {false, true}) {
            const QString once = documentHtml(page, designMode);
            const QString twice = documentHtml(once, designMode);
            if (twice == once) continue;
            ++failures;
            ADD_FAILURE() << "seed " << seed << (designMode ? " in design mode" : "") << "\n page  "
                          << page.toStdString() << "\n once  " << once.toStdString() << "\n twice "
                          << twice.toStdString();
        }
    }
}

// The parse trees of two parses of one text agree in every field the serializer may read.
bool sameTree(const GumboNode* a, const GumboNode* b) {
    auto same = [](const char* x, const char* y) { return std::string_view(x ? x : "") == (y ? y : ""); };
    auto samePiece = [](const GumboStringPiece& x, const GumboStringPiece& y) {
        return x.data == y.data && x.length == y.length;
    };
    auto samePosition = [](const GumboSourcePosition& x, const GumboSourcePosition& y) {
        return x.line == y.line && x.column == y.column && x.offset == y.offset;
    };
    if (a->type != b->type || a->parse_flags != b->parse_flags ||
        a->index_within_parent != b->index_within_parent)
        return false;
    const GumboVector* aChildren = nullptr;
    const GumboVector* bChildren = nullptr;
    switch (a->type) {
        case GUMBO_NODE_DOCUMENT: {
            const GumboDocument& x = a->v.document;
            const GumboDocument& y = b->v.document;
            if (x.has_doctype != y.has_doctype || !same(x.name, y.name) ||
                !same(x.public_identifier, y.public_identifier) ||
                !same(x.system_identifier, y.system_identifier) ||
                x.doc_type_quirks_mode != y.doc_type_quirks_mode)
                return false;
            aChildren = &x.children;
            bChildren = &y.children;
            break;
        }
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboElement& x = a->v.element;
            const GumboElement& y = b->v.element;
            if (x.tag != y.tag || x.tag_namespace != y.tag_namespace ||
                !samePiece(x.original_tag, y.original_tag) ||
                !samePiece(x.original_end_tag, y.original_end_tag) ||
                !samePosition(x.start_pos, y.start_pos) || !samePosition(x.end_pos, y.end_pos) ||
                x.attributes.length != y.attributes.length)
                return false;
            for (unsigned i = 0; i < x.attributes.length; ++i) {
                const auto* p = static_cast<const GumboAttribute*>(x.attributes.data[i]);
                const auto* q = static_cast<const GumboAttribute*>(y.attributes.data[i]);
                if (p->attr_namespace != q->attr_namespace || !same(p->name, q->name) ||
                    !same(p->value, q->value) || !samePiece(p->original_name, q->original_name) ||
                    !samePiece(p->original_value, q->original_value))
                    return false;
            }
            aChildren = &x.children;
            bChildren = &y.children;
            break;
        }
        default:
            return same(a->v.text.text, b->v.text.text) &&
                   samePiece(a->v.text.original_text, b->v.text.original_text) &&
                   samePosition(a->v.text.start_pos, b->v.text.start_pos);
    }
    if (aChildren->length != bChildren->length) return false;
    for (unsigned i = 0; i < aChildren->length; ++i)
        if (!sameTree(static_cast<const GumboNode*>(aChildren->data[i]),
                      static_cast<const GumboNode*>(bChildren->data[i])))
            return false;
    return true;
}

bool doubtsAnAttributeName(const GumboNode* node) {
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE &&
        node->type != GUMBO_NODE_DOCUMENT)
        return false;
    const GumboVector& children =
        node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    if (node->type != GUMBO_NODE_DOCUMENT &&
        document::DocumentHtmlTree::mayHaveLeakedAttributeNames(node->v.element))
        return true;
    for (unsigned i = 0; i < children.length; ++i)
        if (doubtsAnAttributeName(static_cast<const GumboNode*>(children.data[i]))) return true;
    return false;
}

// Our parse (an arena of our own, parse errors not recorded unless asked for) against the parser's
// defaults (malloc, every error recorded). Not recording errors changes the tree only where a
// valueless duplicate attribute leaks its name into the next one, and there it must be doubted.
TEST(DocumentHtml, OurParseBuildsTheTreeOfTheParsersDefaultsOrDoubtsIt) {
    // A control character first: recorded while the tokenizer starts, before the parser's state is set.
    std::vector<QByteArray> pages = {QByteArray(kVariedPage), "<table><tr><td nowrap nowrap align=center>x",
                                     "<p a a/b c=1>", "<meta name=generator x x\tcontent=y>",
                                     "\x01<p nowrap nowrap align=center>x"};
    for (unsigned seed = 0; seed < 2000; ++seed) pages.push_back(generatedPage(seed).toUtf8());
    for (const QByteArray& page : pages) {
        GumboOutput* defaults =
            gumbo_parse_with_options(&kGumboDefaultOptions, page.constData(), size_t(page.size()));
        const document::DocumentHtmlTree recorded(page, true);
        const document::DocumentHtmlTree unrecorded(page);
        EXPECT_TRUE(sameTree(recorded.output()->document, defaults->document)) << page.toStdString();
        EXPECT_TRUE(sameTree(unrecorded.output()->document, defaults->document) ||
                    doubtsAnAttributeName(unrecorded.output()->document))
            << page.toStdString();
        gumbo_destroy_output(&kGumboDefaultOptions, defaults);
    }
    // The leak itself, so that the check above has something to catch.
    const QByteArray leaking = "<p a a b>";
    GumboOutput* defaults =
        gumbo_parse_with_options(&kGumboDefaultOptions, leaking.constData(), size_t(leaking.size()));
    const document::DocumentHtmlTree unrecorded(leaking);
    EXPECT_FALSE(sameTree(unrecorded.output()->document, defaults->document));
    EXPECT_TRUE(doubtsAnAttributeName(unrecorded.output()->document));
    gumbo_destroy_output(&kGumboDefaultOptions, defaults);
}

// Only HTML whose end tag makes the parser choose its mode again, with an SVG or MathML select or
// html the nearest element it chooses by, is refused; other content there, or HTML below other
// SVG elements, is taken.
TEST(DocumentHtml, ContentThatTheParserWouldMisreadInItsMarkupIsRefused) {
    using document::DocumentFit;
    const struct {
        QString page;
        DocumentFit fit;
    } cases[] = {
        {"<table><td><svg><select><foreignObject><template>", DocumentFit::Unreadable},
        {"<svg><html><foreignObject><table>", DocumentFit::Unreadable},
        {"<svg><html><foreignObject><div><font><table>x", DocumentFit::Unreadable},
        {"<math><mi><svg><select><foreignObject><select>", DocumentFit::Unreadable},
        {"<svg><td><foreignObject><table>x", DocumentFit::Fits},
        {"<svg><select><foreignObject><p>x", DocumentFit::Fits},
        {"<select><option>x</select><svg><html><p>y", DocumentFit::Fits},
        // The seller's own page in the shape the parser fails its own check on: refused, not the
        // end of the program.
        {"<table><td><svg><select><foreignObject><table></table></foreignObject></select></svg></td></table>",
         DocumentFit::Unreadable},
        {"<p>x<table><td><svg><select><foreignObject><template></template></foreignObject></select></svg></"
         "td>"
         "</table>y",
         DocumentFit::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        EXPECT_EQ(tryDocumentHtml(c.page, true).fit, c.fit);
        EXPECT_EQ(document::pageFit(c.page), c.fit);
        if (c.fit != DocumentFit::Fits) {
            EXPECT_EQ(documentHtml(c.page, true), c.page);
        }
    }
}

// A page about to go to the design view: the check's verdict and, from the same parse, the page in
// the format of the mode asked, even for a text the serialiser just wrote in the other mode.
TEST(DocumentHtml, APageCheckedForTheDesignViewComesWithItsFormat) {
    using document::DocumentFit;
    QString deep;
    for (int i = 0; i < document::kMaxDocumentDepth + 5; ++i) deep += "<div>";
    const QString writtenPlain = documentHtml("<P>plain<B>bold</P>", false);
    const QString writtenDesign = documentHtml("<P>design<B>bold</P>", true);
    const QString pages[] = {"<P>a<B>b</P>c", writtenPlain, writtenDesign, deep,
                             "<table><td><svg><select><foreignObject><template>"};
    for (const QString& page : pages) {
        for (bool designMode : {true, false}) {
            SCOPED_TRACE(page.left(60).toStdString() + (designMode ? " design" : " plain"));
            const document::WrittenPage checked = document::pageFitWithDocumentHtml(page, designMode);
            EXPECT_EQ(checked.fit, document::pageFit(page));
            const document::DocumentHtmlResult result = tryDocumentHtml(page, designMode);
            EXPECT_EQ(checked.html.has_value(), result.fits());
            if (checked.html) {
                EXPECT_EQ(checked.html->toStdString(), result.html.toStdString());
            }
        }
    }
}

TEST(DocumentHtml, NestingBeyondTheLimitIsRefusedWithoutCrashing) {
    auto nested = [](const QString& tag, int depth) {
        QString page;
        for (int i = 0; i < depth; ++i) page += "<" + tag + ">";
        return page + "x";
    };
    const auto deepest = tryDocumentHtml(nested("b", document::kMaxDocumentDepth - 2), false);
    ASSERT_TRUE(deepest.fits());
    EXPECT_TRUE(deepest.html.contains("x</B></B>"));
    EXPECT_TRUE(deepest.html.endsWith("</B></BODY>"));
    EXPECT_EQ(tryDocumentHtml(nested("b", document::kMaxDocumentDepth - 1), false).fit,
              document::DocumentFit::TooDeep);

    // Far deeper than the stack could take, had the parse tree been freed by recursion.
    const QString deep = nested("span", 300000);
    EXPECT_EQ(tryDocumentHtml(deep, true).fit, document::DocumentFit::TooDeep);
    EXPECT_EQ(documentHtml(deep, true), deep);  // the page as it was given
}

}  // namespace

namespace {

using document::DocumentFit;

using testing_support::reopenedFormattingAroundTables;

// The serialiser's parses (the passes that settle its text) draw on the work the page's size
// allows, as the check does: a page the check takes is written within that work, not three times
// over it.
TEST(DocumentHtml, SerialisingAPageSpendsNoMoreWorkThanItsSizeAllows) {
    const struct {
        const char* name;
        QString page;
    } cases[] = {
        {"formatting reopened around tables", reopenedFormattingAroundTables(489)},
        {"the same with bolds after it", reopenedFormattingAroundTables(489, 10000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t limit = document::parseWorkLimit(std::size_t(c.page.toUtf8().size()));
        const document::DocumentHtmlResult once = tryDocumentHtml(c.page, true);
        ASSERT_EQ(once.fit, DocumentFit::Fits);
        EXPECT_LE(once.work, limit + limit / 100);  // a parse is left at the first step past it
        // One table per copy, each after the paragraph the parser moved its content into.
        EXPECT_EQ(once.html.count("<TABLE><!-- x--></TABLE>"), 489);
        EXPECT_TRUE(
            once.html.startsWith("<HEAD>\r\n" + kDesignMeta +
                                 "</HEAD>\r\n<BODY><A><NOBR title=#><P></P><P></P><P>x</P><P></P></NOBR>"
                                 "<PRE><NOBR title=#></NOBR><NOBR title=0><I class=0></I></NOBR>"));
        EXPECT_TRUE(documentHtml(once.html, true) == once.html);
    }
}

// Shapes in which the serialiser once wrote what the parser reads otherwise: a form inside a form
// (the next parse drops it, and its end tag closes the outer one), a PLAINTEXT in the head (it
// takes the rest of the page, the design view's generator META included).
TEST(DocumentHtml, MisnestedFormsAndPlaintextInTheHeadReadBackTheSame) {
    const QString shapes[] = {
        "<form><i></form><form>a</form>m<form>b</form><form></form><form>O",
        "<form><b></form><form id=2>x<p>y</form>z",
        "<form><template><form>a</form></template>b",  // forms nest in templates
        "<template><plaintext>x",
        "<title>t</title><meta name=generator content=mine><template><plaintext>x</template>y",
    };
    for (const QString& page : shapes) {
        for (bool designMode : {false, true}) {
            SCOPED_TRACE(page.toStdString() + (designMode ? " design" : " plain"));
            const QString once = documentHtml(page, designMode);
            EXPECT_EQ(documentHtml(once, designMode).toStdString(), once.toStdString());
            if (designMode) {
                EXPECT_EQ(once.count("name=GENERATOR>"), 1);
            }
        }
    }
    EXPECT_EQ(documentHtml("<form><template><form>a</form></template>b", false).toStdString(),
              "<HEAD>\r\n</HEAD>\r\n<BODY><FORM><TEMPLATE><FORM>a</FORM></TEMPLATE>b</FORM></BODY>");
    EXPECT_EQ(documentHtml("<template><plaintext>x", true).toStdString(),
              "<HEAD>\r\n" + kDesignMeta.toStdString() + "\r\n<TEMPLATE><PLAINTEXT>x");
}

// The memory of written texts keeps them whole: a text with the size and hash of one it holds is
// not taken for it.
TEST(DocumentHtml, ARememberedTextIsComparedWhole) {
    document::WrittenTexts texts([](QStringView) { return std::size_t(7); });
    texts.add("<P>written</P>", true);
    EXPECT_TRUE(texts.contains("<P>written</P>"));
    EXPECT_TRUE(texts.contains("<P>written</P>", true));
    EXPECT_FALSE(texts.contains("<P>written</P>", false));
    EXPECT_FALSE(texts.contains("<P>another</P>"));
    EXPECT_FALSE(texts.contains("<P>another</P>", true));
}

// A page the check refuses for the parser's work is refused whichever way it comes: through the
// quick look at its tags, or as the text the serialiser wrote of the engine's markup of it (which
// is taken whatever the parser's work, and so proves nothing of the text).
TEST(DocumentHtml, APageTooSlowForTheCheckIsRefusedWhateverCameBefore) {
    QString attributes = "<p";
    for (int i = 0; i < 10000; ++i) attributes += QStringLiteral(" a%1").arg(i);
    attributes += ">x";
    const QString pages[] = {attributes, attributes + QString("<p>y").repeated(200)};
    for (const QString& page : pages) {
        SCOPED_TRACE(page.size());
        EXPECT_EQ(document::pageFit(page), DocumentFit::TooSlow);
        const document::DocumentHtmlResult engine = document::engineDocumentHtml(page, true);
        ASSERT_TRUE(engine.fits());
        EXPECT_EQ(document::documentFit(engine.html), DocumentFit::TooSlow);
        EXPECT_EQ(document::pageFit(engine.html), DocumentFit::TooSlow);
        EXPECT_EQ(document::pageFitWithDocumentHtml(engine.html, true).fit, DocumentFit::TooSlow);
    }
}

}  // namespace
