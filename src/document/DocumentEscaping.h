#pragma once

#include <string>
#include <string_view>

// How the document serialiser writes text and attribute values (UTF-8) so that the parser reads
// back exactly what they hold.
namespace document {

inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Text or an attribute value (inside its quotes) with the markup characters escaped, line breaks
// as CR LF, and the characters the parser takes only from a reference written as references.
void appendEscaped(std::string& out, std::string_view text, bool inAttribute);

// Text the parser took literally: only its line breaks go back to CR LF.
void appendRaw(std::string& out, std::string_view text);

// An attribute's value, unquoted where that is safe.
void appendAttributeValue(std::string& out, std::string_view value);

// Whether the text holds a character the parser takes only from a reference.
bool holdsCharacterNeedingReference(std::string_view text);

}  // namespace document
