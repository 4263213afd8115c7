#include "document/DocumentEscaping.h"

#include <array>
#include <utility>

namespace document {
namespace {

// Characters that never end or change an unquoted attribute value.
constexpr std::array<bool, 256> kSafeUnquoted = [] {
    std::array<bool, 256> safe{};
    for (int c = 'a'; c <= 'z'; ++c) safe[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) safe[c] = true;
    for (int c = '0'; c <= '9'; ++c) safe[c] = true;
    for (char c : std::string_view("-._:#%/,;!?+*()@~$")) safe[static_cast<unsigned char>(c)] = true;
    return safe;
}();

// Bytes the escaping must look at; everything else is copied in runs. Besides the markup
// characters: CR and the control characters (a character reference is their only way into the
// tree, and the bytes themselves would read as LF or U+FFFD), and the lead bytes of the other
// characters the parser takes only from a reference.
constexpr std::array<bool, 256> escapeTable(std::string_view markup) {
    std::array<bool, 256> special{};
    for (char c : markup) special[static_cast<unsigned char>(c)] = true;
    for (int c = 0x01; c < 0x20; ++c) special[c] = c != '\t' && c != '\f';
    special[0x7F] = true;
    for (int c : {0xC2, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4}) special[c] = true;
    return special;
}
constexpr std::array<bool, 256> kTextSpecial = escapeTable("&<>");
constexpr std::array<bool, 256> kAttributeSpecial = escapeTable("&\"");

// The code point of the UTF-8 sequence at `at` and its length.
std::pair<char32_t, size_t> decodeUtf8(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xE0) return {char32_t((lead & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
    if (lead < 0xF0) return {char32_t((lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)), 3};
    return {char32_t((lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F)),
            4};
}

// Characters the parser replaces by U+FFFD (or, CR, by LF) when they stand in the text as they
// are, but keeps when a reference gives them.
bool needsReference(char32_t c) {
    return c == '\r' || (c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) ||
           (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

}  // namespace

bool holdsCharacterNeedingReference(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!kTextSpecial[static_cast<unsigned char>(text[i])]) continue;
        if (needsReference(decodeUtf8(text, i).first)) return true;
    }
    return false;
}

void appendEscaped(std::string& out, std::string_view text, bool inAttribute) {
    const std::array<bool, 256>& special = inAttribute ? kAttributeSpecial : kTextSpecial;
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!special[c]) continue;
        std::string_view replacement;
        std::string reference;
        size_t length = 1;
        switch (c) {
            case '&':
                replacement = "&amp;";
                break;
            case '<':
                replacement = "&lt;";
                break;
            case '>':
                replacement = "&gt;";
                break;
            case '"':
                replacement = "&quot;";
                break;
            case '\n':
                replacement = kCrLf;
                break;
            default: {
                const auto [character, size] = decodeUtf8(text, i);
                if (character == 0xA0) {
                    replacement = "&nbsp;";
                    length = size;
                } else if (needsReference(character)) {
                    reference = "&#" + std::to_string(unsigned(character)) + ';';
                    replacement = reference;
                    length = size;
                }
                break;
            }
        }
        if (replacement.empty()) continue;
        out.append(text.substr(run, i - run));
        out += replacement;
        i += length - 1;
        run = i + 1;
    }
    out.append(text.substr(run));
}

// Text the parser took literally: only its line breaks go back to CR LF.
void appendRaw(std::string& out, std::string_view text) {
    size_t run = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', run)) {
        out.append(text.substr(run, at - run));
        out += kCrLf;
        run = at + 1;
    }
    out.append(text.substr(run));
}

void appendAttributeValue(std::string& out, std::string_view value) {
    bool quote = value.empty();
    for (char c : value) {
        if (!kSafeUnquoted[static_cast<unsigned char>(c)]) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out += value;
        return;
    }
    out += '"';
    appendEscaped(out, value, true);
    out += '"';
}

}  // namespace document
