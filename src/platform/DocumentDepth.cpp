#include "platform/DocumentDepth.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DocumentHtmlTree.h"

namespace platform {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The open elements as the tags tell them, with where each name stands among them, so that
// closing up to a name costs only the elements closed.
class OpenElements {
  public:
    struct Element {
        std::size_t key;
        GumboTag tag;
        bool foreign;      // SVG or MathML
        bool integration;  // a foreign element whose content is read as HTML
    };

    std::size_t size() const { return elements_.size(); }
    const Element* top() const { return elements_.empty() ? nullptr : &elements_.back(); }
    bool inForeignContent() const { return top() && top()->foreign && !top()->integration; }

    void push(const Element& element) {
        positions(element.key).push_back(int(elements_.size()));
        elements_.push_back(element);
    }

    // Where the topmost element of one of the tags stands; -1 where none is open.
    int topmost(std::initializer_list<GumboTag> tags) {
        int found = -1;
        for (GumboTag tag : tags) {
            const std::vector<int>& at = positions(tag);
            if (!at.empty()) found = std::max(found, at.back());
        }
        return found;
    }
    int topmostKey(std::size_t key) {
        const std::vector<int>& at = positions(key);
        return at.empty() ? -1 : at.back();
    }

    void popTo(int size) {
        while (int(elements_.size()) > std::max(size, 0)) {
            positions(elements_.back().key).pop_back();
            elements_.pop_back();
        }
    }
    void popWhileTopIs(std::initializer_list<GumboTag> tags) {
        while (top() && !top()->foreign && std::find(tags.begin(), tags.end(), top()->tag) != tags.end())
            popTo(int(size()) - 1);
    }

  private:
    std::vector<int>& positions(std::size_t key) {
        if (key < known_.size()) return known_[key];
        return unknown_[key];
    }

    std::vector<Element> elements_;
    std::vector<std::vector<int>> known_ = std::vector<std::vector<int>>(GUMBO_TAG_LAST);
    std::unordered_map<std::size_t, std::vector<int>> unknown_;
};

class NestingScan {
  public:
    NestingScan(std::string_view text, int limit) : text_(text), limit_(limit) {}

    std::optional<std::size_t> run() {
        while (at_ < text_.size()) {
            const std::size_t open = text_.find('<', at_);
            if (open == std::string_view::npos) break;
            at_ = open + 1;
            if (at_ >= text_.size()) break;
            const char next = text_[at_];
            if (isAsciiLetter(next)) {
                if (startTag()) return at_;
            } else if (next == '/') {
                endTag();
            } else if (next == '!') {
                markupDeclaration();
            } else if (next == '?') {
                skipPast(">");
            }
            if (stopped_) break;
        }
        return std::nullopt;
    }

  private:
    void skipPast(std::string_view end) {
        const std::size_t found = text_.find(end, at_);
        at_ = found == std::string_view::npos ? text_.size() : found + end.size();
    }

    void markupDeclaration() {
        const std::string_view rest = text_.substr(at_ - 1);
        if (rest.starts_with("<!--")) {
            at_ += 1;  // "<!-->" and "<!--->" end where they begin
            skipPast("-->");
        } else if (open_.inForeignContent() && rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else {
            skipPast(">");
        }
    }

    // Reads a tag's name (lower case) and its attributes; false when the page ends inside it.
    bool readTag(std::string& name, bool& selfClosing) {
        name.clear();
        while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '/' && text_[at_] != '>')
            name += lower(text_[at_++]);
        selfClosing = false;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (isSpace(c)) {
                ++at_;
            } else if (c == '>') {
                ++at_;
                return true;
            } else if (c == '/') {
                ++at_;
                if (at_ < text_.size() && text_[at_] == '>') {
                    selfClosing = true;
                    ++at_;
                    return true;
                }
            } else {
                ++at_;  // an attribute's name; a first "=" belongs to it
                while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '/' && text_[at_] != '>' &&
                       text_[at_] != '=')
                    ++at_;
                while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
                if (at_ >= text_.size() || text_[at_] != '=') continue;
                ++at_;
                while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
                if (at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\'')) {
                    const std::size_t close = text_.find(text_[at_], at_ + 1);
                    at_ = close == std::string_view::npos ? text_.size() : close + 1;
                } else {
                    while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '>') ++at_;
                }
            }
        }
        return false;
    }

    static GumboTag tagOf(const std::string& name) {
        return gumbo_tagn_enum(name.data(), unsigned(name.size()));
    }
    static std::size_t keyOf(GumboTag tag, const std::string& name) {
        if (tag != GUMBO_TAG_UNKNOWN) return std::size_t(tag);
        return std::max<std::size_t>(std::hash<std::string>()(name), GUMBO_TAG_LAST);
    }

    // IMAGE and ISINDEX become void elements in the tree (IMG, and a form of its own).
    static bool isVoid(GumboTag tag) {
        return tag == GUMBO_TAG_IMAGE || tag == GUMBO_TAG_ISINDEX || isVoidTag(tag);
    }

    // Start tags that close an open P first.
    static bool closesParagraph(GumboTag tag) {
        switch (tag) {
            case GUMBO_TAG_ADDRESS:
            case GUMBO_TAG_ARTICLE:
            case GUMBO_TAG_ASIDE:
            case GUMBO_TAG_BLOCKQUOTE:
            case GUMBO_TAG_CENTER:
            case GUMBO_TAG_DETAILS:
            case GUMBO_TAG_DIR:
            case GUMBO_TAG_DIV:
            case GUMBO_TAG_DL:
            case GUMBO_TAG_FIELDSET:
            case GUMBO_TAG_FIGCAPTION:
            case GUMBO_TAG_FIGURE:
            case GUMBO_TAG_FOOTER:
            case GUMBO_TAG_HEADER:
            case GUMBO_TAG_HGROUP:
            case GUMBO_TAG_MAIN:
            case GUMBO_TAG_MENU:
            case GUMBO_TAG_NAV:
            case GUMBO_TAG_OL:
            case GUMBO_TAG_P:
            case GUMBO_TAG_SECTION:
            case GUMBO_TAG_SUMMARY:
            case GUMBO_TAG_UL:
            case GUMBO_TAG_H1:
            case GUMBO_TAG_H2:
            case GUMBO_TAG_H3:
            case GUMBO_TAG_H4:
            case GUMBO_TAG_H5:
            case GUMBO_TAG_H6:
            case GUMBO_TAG_PRE:
            case GUMBO_TAG_LISTING:
            case GUMBO_TAG_FORM:
            case GUMBO_TAG_HR:
            case GUMBO_TAG_XMP:
            case GUMBO_TAG_PLAINTEXT:
            case GUMBO_TAG_TABLE:
            case GUMBO_TAG_LI:
            case GUMBO_TAG_DD:
            case GUMBO_TAG_DT:
                return true;
            default:
                return false;
        }
    }

    static bool isHeading(GumboTag tag) { return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6; }

    // HTML start tags that end SVG or MathML content around them.
    static bool breaksOutOfForeignContent(GumboTag tag) {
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
            case GUMBO_TAG_FONT:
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

    static bool isIntegrationPoint(GumboTag parentRoot, GumboTag tag) {
        if (parentRoot == GUMBO_TAG_SVG)
            return tag == GUMBO_TAG_FOREIGNOBJECT || tag == GUMBO_TAG_DESC || tag == GUMBO_TAG_TITLE;
        return tag == GUMBO_TAG_MI || tag == GUMBO_TAG_MO || tag == GUMBO_TAG_MN || tag == GUMBO_TAG_MS ||
               tag == GUMBO_TAG_MTEXT;
    }

    // Elements whose text runs to their end tag unread.
    static bool holdsRawText(GumboTag tag) {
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

    void skipRawText(const std::string& name) {
        for (std::size_t from = at_;;) {
            const std::size_t close = text_.find("</", from);
            if (close == std::string_view::npos) {
                at_ = text_.size();
                return;
            }
            const std::size_t end = close + 2 + name.size();
            bool same = end <= text_.size();
            for (std::size_t i = 0; same && i < name.size(); ++i)
                same = lower(text_[close + 2 + i]) == name[i];
            if (same &&
                (end == text_.size() || isSpace(text_[end]) || text_[end] == '/' || text_[end] == '>')) {
                at_ = close;
                return;
            }
            from = close + 2;
        }
    }

    // True when the nesting reaches the limit.
    bool startTag() {
        std::string& name = name_;
        bool selfClosing = false;
        if (!readTag(name, selfClosing)) {
            stopped_ = true;
            return false;
        }
        GumboTag tag = tagOf(name);
        if (open_.inForeignContent()) {
            if (!breaksOutOfForeignContent(tag)) {
                if (selfClosing) return false;
                open_.push({keyOf(tag, name), tag, true, isIntegrationPoint(foreignRoot_, tag)});
                return reached();
            }
            while (open_.inForeignContent()) open_.popTo(int(open_.size()) - 1);
        }
        const OpenElements::Element* top = open_.top();
        if (top && !top->foreign &&
            (top->tag == GUMBO_TAG_SELECT || top->tag == GUMBO_TAG_OPTION ||
             top->tag == GUMBO_TAG_OPTGROUP) &&
            open_.topmost({GUMBO_TAG_SELECT}) >= 0) {
            // In a select only options count; most other tags are dropped, a few end the select.
            switch (tag) {
                case GUMBO_TAG_OPTION:
                case GUMBO_TAG_OPTGROUP:
                case GUMBO_TAG_SCRIPT:
                case GUMBO_TAG_TEMPLATE:
                    break;
                case GUMBO_TAG_SELECT:
                    open_.popTo(open_.topmost({GUMBO_TAG_SELECT}));
                    return false;
                case GUMBO_TAG_INPUT:
                case GUMBO_TAG_KEYGEN:
                case GUMBO_TAG_TEXTAREA:
                case GUMBO_TAG_CAPTION:
                case GUMBO_TAG_TABLE:
                case GUMBO_TAG_TBODY:
                case GUMBO_TAG_TFOOT:
                case GUMBO_TAG_THEAD:
                case GUMBO_TAG_TR:
                case GUMBO_TAG_TD:
                case GUMBO_TAG_TH:
                    open_.popTo(open_.topmost({GUMBO_TAG_SELECT}));
                    break;
                default:
                    return false;
            }
        }
        switch (tag) {
            case GUMBO_TAG_HTML:
            case GUMBO_TAG_HEAD:
            case GUMBO_TAG_BODY:
            case GUMBO_TAG_FRAMESET:
                return false;
            case GUMBO_TAG_CAPTION:
            case GUMBO_TAG_COLGROUP:
            case GUMBO_TAG_COL:
            case GUMBO_TAG_TBODY:
            case GUMBO_TAG_THEAD:
            case GUMBO_TAG_TFOOT:
                if (!closeInTable({GUMBO_TAG_TABLE})) return false;
                break;
            case GUMBO_TAG_TR:
                if (!closeInTable({GUMBO_TAG_TABLE, GUMBO_TAG_TBODY, GUMBO_TAG_THEAD, GUMBO_TAG_TFOOT}))
                    return false;
                break;
            case GUMBO_TAG_TD:
            case GUMBO_TAG_TH:
                if (!closeInTable(
                        {GUMBO_TAG_TABLE, GUMBO_TAG_TBODY, GUMBO_TAG_THEAD, GUMBO_TAG_TFOOT, GUMBO_TAG_TR}))
                    return false;
                break;
            case GUMBO_TAG_TABLE: {
                // A table straight in a table (not in a cell) ends the one before.
                const int cell = open_.topmost({GUMBO_TAG_TD, GUMBO_TAG_TH, GUMBO_TAG_CAPTION});
                const int table = open_.topmost({GUMBO_TAG_TABLE});
                const int part = open_.topmost({GUMBO_TAG_TABLE, GUMBO_TAG_TBODY, GUMBO_TAG_THEAD,
                                                GUMBO_TAG_TFOOT, GUMBO_TAG_TR, GUMBO_TAG_COLGROUP});
                if (table >= 0 && part > cell) open_.popTo(table);
                break;
            }
            case GUMBO_TAG_FORM:
                if (open_.topmost({GUMBO_TAG_FORM}) >= 0) return false;
                break;
            case GUMBO_TAG_LI:
                closeListItem({GUMBO_TAG_LI}, {GUMBO_TAG_UL, GUMBO_TAG_OL});
                break;
            case GUMBO_TAG_DD:
            case GUMBO_TAG_DT:
                closeListItem({GUMBO_TAG_DD, GUMBO_TAG_DT}, {GUMBO_TAG_DL});
                break;
            case GUMBO_TAG_OPTION:
                open_.popWhileTopIs({GUMBO_TAG_OPTION});
                break;
            case GUMBO_TAG_OPTGROUP:
                open_.popWhileTopIs({GUMBO_TAG_OPTION});
                open_.popWhileTopIs({GUMBO_TAG_OPTGROUP});
                break;
            case GUMBO_TAG_A:
            case GUMBO_TAG_NOBR:
            case GUMBO_TAG_BUTTON:
                closeInScope({tag});
                break;
            case GUMBO_TAG_RB:
            case GUMBO_TAG_RP:
            case GUMBO_TAG_RT:
            case GUMBO_TAG_RTC:
                open_.popWhileTopIs({GUMBO_TAG_RB, GUMBO_TAG_RP, GUMBO_TAG_RT, GUMBO_TAG_RTC});
                break;
            default:
                break;
        }
        if (closesParagraph(tag)) closeInScope({GUMBO_TAG_P});
        if (isHeading(tag)) {
            if (open_.top() && !open_.top()->foreign && isHeading(open_.top()->tag))
                open_.popTo(int(open_.size()) - 1);
        }
        if (isVoid(tag)) return false;
        if (tag == GUMBO_TAG_SVG || tag == GUMBO_TAG_MATH) {
            if (selfClosing) return false;
            foreignRoot_ = tag;
            open_.push({keyOf(tag, name), tag, true, false});
            return reached();
        }
        open_.push({keyOf(tag, name), tag, false, false});
        if (reached()) return true;
        if (tag == GUMBO_TAG_PLAINTEXT) {
            stopped_ = true;  // the rest of the page is its text
        } else if (holdsRawText(tag)) {
            skipRawText(name);
        }
        return false;
    }

    bool reached() const { return int(open_.size()) >= limit_; }

    // Closes up to the topmost element of one of `tags` when no table, cell or button stands
    // between (those end the scope the parser looks in).
    void closeInScope(std::initializer_list<GumboTag> tags) {
        const int found = open_.topmost(tags);
        if (found < 0) return;
        const int boundary =
            open_.topmost({GUMBO_TAG_TABLE, GUMBO_TAG_TD, GUMBO_TAG_TH, GUMBO_TAG_CAPTION, GUMBO_TAG_BUTTON,
                           GUMBO_TAG_TEMPLATE, GUMBO_TAG_OBJECT, GUMBO_TAG_MARQUEE, GUMBO_TAG_APPLET});
        if (found > boundary) open_.popTo(found);
    }

    void closeListItem(std::initializer_list<GumboTag> items, std::initializer_list<GumboTag> lists) {
        const int item = open_.topmost(items);
        if (item >= 0 && item > open_.topmost(lists) && item > open_.topmost({GUMBO_TAG_TABLE, GUMBO_TAG_TD}))
            open_.popTo(item);
    }

    // A table part outside any table is dropped; inside one it closes what stands above the
    // nearest of `keep`. False when dropped.
    bool closeInTable(std::initializer_list<GumboTag> keep) {
        if (open_.topmost({GUMBO_TAG_TABLE}) < 0) return false;
        const int found = open_.topmost(keep);
        if (found >= 0) open_.popTo(found + 1);
        return true;
    }

    void endTag() {
        ++at_;  // the "/"
        if (at_ >= text_.size()) return;
        if (text_[at_] == '>') {
            ++at_;
            return;
        }
        if (!isAsciiLetter(text_[at_])) {
            skipPast(">");
            return;
        }
        std::string& name = name_;
        bool selfClosing = false;
        if (!readTag(name, selfClosing)) {
            stopped_ = true;
            return;
        }
        const GumboTag tag = tagOf(name);
        switch (tag) {
            case GUMBO_TAG_HTML:
            case GUMBO_TAG_BODY:
            case GUMBO_TAG_BR:
                return;
            default:
                break;
        }
        int found = isHeading(tag) && !open_.inForeignContent()
                        ? open_.topmost({GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5,
                                         GUMBO_TAG_H6})
                        : open_.topmostKey(keyOf(tag, name));
        if (found >= 0) open_.popTo(found);
    }

    std::string_view text_;
    int limit_;
    std::size_t at_ = 0;
    bool stopped_ = false;
    GumboTag foreignRoot_ = GUMBO_TAG_SVG;
    OpenElements open_;
    std::string name_;
};

}  // namespace

std::optional<std::size_t> whereNestingMayPassLimit(std::string_view utf8, int limit) {
    return NestingScan(utf8, limit).run();
}

}  // namespace platform
