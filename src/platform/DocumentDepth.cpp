/*
 * Scans a UTF-8 page once, left to right, splitting it much as an HTML tokenizer does into text
 * runs, start and end tags, comments, declarations and raw text, and feeds each token to a
 * NestingBuilder. After each token, run asks the builder whether the limit was passed and, if so,
 * returns the offset just after that token. Reaching the page's end, the builder's end or a spent
 * budget ends the scan without an offset.
 */
#include "platform/DocumentDepth.h"

#include <gumbo.h>

#include <string>
#include <vector>

#include "platform/DocumentDepthBuilder.h"
#include "platform/DocumentHtmlTree.h"
#include "platform/HtmlTags.h"

namespace platform {

namespace {

using nesting::Attribute;
using nesting::NestingBuilder;
using nesting::StartTag;

// HTML whitespace: space, tab, line feed, form feed and carriage return. A vertical tab is not
// one.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Reads the page's tokens as the parser's tokenizer does and hands them to the rules.
class NestingScan {
  public:
    NestingScan(std::string_view text, int limit, const ParseBudget* budget)
        : text_(text), builder_(limit), budget_(budget) {}

    std::optional<std::size_t> run() {
        // The budget is read on the first token and then on every 256th, so a spent budget is
        // noticed at most 255 tokens late.
        for (unsigned tokens = 0; at_ < text_.size() && !builder_.atEnd(); ++tokens) {
            // A token places at most as many elements as the limit: the clock is read seldom.
            if (budget_ && tokens % kTokensPerLook == 0 && budget_->spent()) return std::nullopt;
            const std::size_t open = text_.find('<', at_);
            const std::size_t textEnd = open == std::string_view::npos ? text_.size() : open;
            // Text before the next '<' is one token; when it passes the limit, the offset is its
            // end, e.g. 3 for "ab <p>".
            if (textEnd > at_) {
                characters(text_.substr(at_, textEnd - at_));
                if (builder_.passed()) return textEnd;
            }
            if (open == std::string_view::npos) break;
            at_ = open + 1;
            // A '<' at the very end sees '\0' and is read as text.
            const char next = at_ < text_.size() ? text_[at_] : '\0';
            if (isAsciiLetter(next)) {
                // A tag cut off by the page's end is dropped and ends the scan without an offset.
                if (!startTag()) break;
            } else if (next == '/') {
                if (!endTag()) break;
            } else if (next == '!') {
                markupDeclaration();
            } else if (next == '?') {
                skipPast(">");
            } else {
                // A '<' before anything else, as in "a < b", is plain text.
                characters("<");
            }
            if (builder_.passed()) return at_;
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
            // The search starts at the first dash of the opener, so in "<!-->" the "-->" is found
            // at that dash.
            const std::size_t dashes = text_.find("-->", at_);
            const std::string_view comment =
                text_.substr(at_, dashes == std::string_view::npos ? dashes : dashes - at_);
            // "--!>" also ends a comment when it comes before any "-->".
            if (const std::size_t bang = comment.find("--!>"); bang != std::string_view::npos)
                at_ += bang + 4;
            else
                at_ = dashes == std::string_view::npos ? text_.size() : dashes + 3;
        } else if (rest.starts_with("<![CDATA[") && builder_.inForeignContent()) {
            // CDATA is skipped to "]]>" only in foreign content; elsewhere it is read like any
            // other declaration, up to the first '>'.
            skipPast("]]>");
        } else {
            // A DOCTYPE counts only before any text, tag, comment or other declaration; "<!" plus
            // seven letters needs more than nine bytes.
            if (!seenContent_ && rest.size() > 9 && equalsLower(rest.substr(2, 7), "doctype")) doctype();
            skipPast(">");
        }
        // Any declaration, a comment included, counts as content, so a later DOCTYPE is not read.
        seenContent_ = true;
    }

    // Only <!DOCTYPE html> (no public or system identifier) puts the parser out of quirks mode;
    // other identifiers may too, but taking them for quirks only makes the reading deeper.
    void doctype() {
        // at_ is on the '!', so eight bytes pass "!DOCTYPE".
        std::size_t at = at_ + 8;
        while (at < text_.size() && isSpace(text_[at])) ++at;
        if (at + 4 > text_.size() || !equalsLower(text_.substr(at, 4), "html")) return;
        at += 4;
        while (at < text_.size() && isSpace(text_[at])) ++at;
        // "<!DOCTYPE html >" qualifies; "<!DOCTYPE html PUBLIC ...>" does not.
        if (at < text_.size() && text_[at] == '>') builder_.doctypeWithoutQuirks();
    }

    // Reads a tag's name (lower case) and its attributes; false when the page ends inside it.
    bool readTag(bool& selfClosing) {
        name_.clear();
        attributes_.clear();
        while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '/' && text_[at_] != '>')
            name_ += lower(text_[at_++]);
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
                attributes_.push_back(readAttribute());
            }
        }
        return false;
    }

    Attribute readAttribute() {
        // For example, "<p =x>" gives an attribute named "=x" with no value.
        const std::size_t nameStart = at_++;  // a first "=" belongs to the name
        while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '/' && text_[at_] != '>' &&
               text_[at_] != '=')
            ++at_;
        Attribute attribute{text_.substr(nameStart, at_ - nameStart), {}};
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
        if (at_ >= text_.size() || text_[at_] != '=') return attribute;
        ++at_;
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
        if (at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\'')) {
            // An unclosed quote runs the value to the page's end, so readTag then reports the tag
            // as cut off.
            const std::size_t close = text_.find(text_[at_], at_ + 1);
            const std::size_t valueStart = at_ + 1;
            at_ = close == std::string_view::npos ? text_.size() : close + 1;
            attribute.value =
                text_.substr(valueStart, (close == std::string_view::npos ? at_ : close) - valueStart);
        } else {
            const std::size_t valueStart = at_;
            while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '>') ++at_;
            attribute.value = text_.substr(valueStart, at_ - valueStart);
        }
        return attribute;
    }

    GumboTag tagOf() const { return gumbo_tagn_enum(name_.data(), unsigned(name_.size())); }

    // False when the page ends inside the tag.
    bool startTag() {
        bool selfClosing = false;
        if (!readTag(selfClosing)) return false;
        seenContent_ = true;
        builder_.startTag(StartTag{tagOf(), name_, selfClosing, attributes_});
        // When the builder names a raw-text element, its contents are skipped unread up to the
        // matching end tag.
        if (const std::string* element = builder_.rawTextElement()) rawText(*element);
        return true;
    }

    bool endTag() {
        ++at_;  // the "/"
        if (at_ >= text_.size()) return true;
        if (text_[at_] == '>') {
            ++at_;
            return true;
        }
        // A "</" followed by a non-letter is skipped to the next '>'.
        if (!isAsciiLetter(text_[at_])) {
            skipPast(">");
            return true;
        }
        bool selfClosing = false;
        if (!readTag(selfClosing)) return false;
        // Attributes and a closing '/' on an end tag are read but not passed on.
        builder_.endTag(tagOf(), name_);
        return true;
    }

    // The text of an element that runs to its end tag unread; the element closes there.
    void rawText(std::string name) {
        // Looks for "</" plus the lower-case name, followed by the page's end, whitespace, '/' or
        // '>'. In "</scripts></script>" the first candidate fails on the extra 's'. With no match,
        // the rest of the page is consumed and the element is not closed.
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
                at_ = end;
                skipPast(">");
                builder_.closeRawText();
                return;
            }
            from = close + 2;
        }
    }

    void characters(std::string_view run) {
        bool any = false;
        bool visible = false;
        for (char c : run) {
            if (c == '\0') continue;  // dropped by the parser
            any = true;
            if (!isSpace(c)) visible = true;
        }
        // A run of only NULs is no token; a run of only whitespace is passed as not visible.
        if (!any) return;
        seenContent_ = true;
        builder_.characters(visible);
    }

    static constexpr unsigned kTokensPerLook = 256;

    std::string_view text_;
    NestingBuilder builder_;
    const ParseBudget* budget_;
    std::size_t at_ = 0;
    bool seenContent_ = false;
    std::string name_;
    std::vector<Attribute> attributes_;
};

}  // namespace

std::optional<std::size_t> whereNestingMayPassLimit(std::string_view utf8, int limit,
                                                    const ParseBudget* budget) {
    return NestingScan(utf8, limit, budget).run();
}

}  // namespace platform
