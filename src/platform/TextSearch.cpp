/*
 * Finds a string in a QString using Qt's case folding and, when asked, keeps only a match that
 * does not continue a word on either side. The word test reads whole code points, so a surrogate
 * pair counts as one character.
 */
#include "platform/TextSearch.h"

#include <algorithm>

namespace platform {

namespace {

char32_t codePointAt(const QString& s, qsizetype i) {
    if (i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    return s[i].unicode();
}

char32_t codePointBefore(const QString& s, qsizetype i) {
    if (i >= 2 && s[i - 1].isLowSurrogate() && s[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(s[i - 2], s[i - 1]);
    return s[i - 1].unicode();
}

bool isWordCharacter(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

bool isWholeWord(const QString& text, qsizetype at, qsizetype length) {
    const qsizetype end = at + length;
    // Index 0 has nothing before it. Otherwise the match is rejected only when both sides of the
    // boundary are word characters, e.g. "cat" inside "concat".
    if (at > 0 && isWordCharacter(codePointAt(text, at)) && isWordCharacter(codePointBefore(text, at)))
        return false;
    if (end < text.size() && isWordCharacter(codePointBefore(text, end)) &&
        isWordCharacter(codePointAt(text, end)))
        return false;
    return true;
}

}  // namespace

// Searched in the text itself rather than by Scintilla, whose case folding leaves letters
// outside ASCII alone.
qsizetype findInText(const QString& text, const QString& what, qsizetype start, qsizetype end, bool matchCase,
                     bool wholeWord) {
    if (what.isEmpty()) return -1;
    const qsizetype from = std::max<qsizetype>(start, 0);
    const qsizetype to = end < 0 ? text.size() : std::min(end, text.size());
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = from; at < to;) {
        const qsizetype found = text.indexOf(what, at, cs);
        // indexOf returns the earliest match, so once one runs past `to`, every later one does
        // too.
        if (found < 0 || found + what.size() > to) return -1;
        if (!wholeWord || isWholeWord(text, found, what.size())) return found;
        // Steps one unit rather than past the match, so overlapping candidates are still tried,
        // e.g. "aa" at 1 in "aaa".
        at = found + 1;
    }
    return -1;
}

}  // namespace platform
