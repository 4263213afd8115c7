/*
 * Assigns Scintilla style numbers to text colours. Each distinct RGB colour gets a style from a
 * free list and is set up through the configure callback; the foreground colour is always style 0.
 * When the free list runs dry, recycle frees the styles of colours that are neither pinned nor
 * marked used by the markUsed callback; if none can be freed, the nearest colour already held is
 * reused. alternateTwins and longLines support the twin style: they find long lines and make their
 * uncoloured text alternate between style 0 and the twin.
 */
#include "platform/SourceBoxStyles.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Styles 32 to 39 are Scintilla's own (default, line numbers, ...).
bool predefined(int style) { return style >= Sci::STYLE_DEFAULT && style <= Sci::STYLE_LASTPREDEFINED; }

// Each of these bytes flips the twin state before its own byte is styled, so runs of uncoloured
// text between them alternate.
bool boundary(char c) {
    switch (c) {
        case ' ':
        case '<':
        case '=':
        case '>':
        case '"':
        case '/':
        case ',':
        case '.':
            return true;
        default:
            return false;
    }
}

}  // namespace

// Only cells in style 0 or the twin are rewritten; coloured cells keep their style but still flip
// the state. The final state is returned so the next piece carries on from it. Example: "a b" from
// false gives 'a' 0, ' ' twin, 'b' twin.
bool alternateTwins(const char* text, char* styles, qsizetype length, int twin, bool twinned) {
    for (qsizetype i = 0; i < length; ++i) {
        if (boundary(text[i])) twinned = !twinned;
        const int style = static_cast<unsigned char>(styles[i]);
        if (style == 0 || style == twin) styles[i] = static_cast<char>(twinned ? twin : 0);
    }
    return twinned;
}

// Returns [from, to) spans, without their line-end bytes, that are longer than longer. For
// "abc\r\nde" the pieces are [0,3), [4,4) and [5,7).
std::vector<std::pair<qsizetype, qsizetype>> longLines(const char* text, qsizetype length, qsizetype longer) {
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    // Line ends are LF, CR LF or a lone CR; found with memchr, which is many times faster than a
    // loop over the bytes of a 10 MB page.
    auto find = [&](char c, qsizetype from, qsizetype to) {
        if (from >= to) return to;  // also an empty text, whose data may be null
        const void* at = std::memchr(text + from, c, std::size_t(to - from));
        return at ? static_cast<const char*>(at) - text : to;
    };
    for (qsizetype start = 0; start <= length;) {
        const qsizetype lf = find('\n', start, length);
        for (qsizetype from = start; from <= lf;) {
            const qsizetype end = find('\r', from, lf);
            if (end - from > longer) lines.emplace_back(from, end);
            from = end + 1;
        }
        start = lf + 1;
    }
    return lines;
}

SourceBoxStyles::SourceBoxStyles(std::function<void(int, QRgb)> configure,
                                 std::function<void(Used&)> markUsed)
    : configure_(std::move(configure)), markUsed_(std::move(markUsed)) {
    // The list runs downward so that back() is the lowest number; styles are handed out lowest
    // first. Style 0, the predefined styles and the twin never enter it.
    for (int style = Sci::STYLE_MAX; style >= 1; --style)
        if (!predefined(style) && style != kTwin) free_.push_back(style);
}

void SourceBoxStyles::reset() {
    for (const int style : std::as_const(styleOfColor_)) free_.push_back(style);
    styleOfColor_.clear();
    // Sorting again keeps the lowest-first order after colours return to the list.
    std::sort(free_.begin(), free_.end(), std::greater<>());
}

void SourceBoxStyles::forEach(const std::function<void(int, QRgb)>& f) const {
    for (auto it = styleOfColor_.cbegin(); it != styleOfColor_.cend(); ++it) f(it.value(), it.key());
}

int SourceBoxStyles::styleFor(QRgb color) {
    // Alpha bits are dropped, so colours that differ only in alpha share one style.
    const QRgb rgb = color & 0xffffff;
    if (rgb == fore_) return 0;
    if (const auto it = styleOfColor_.constFind(rgb); it != styleOfColor_.cend()) {
        // A colour asked for again is pinned, so recycling cannot free its style.
        pinned_.set(*it);
        return *it;
    }
    if (free_.empty()) recycle();
    if (free_.empty()) {
        // Every style holds a colour that is on screen: take the nearest one.
        int best = 0;
        long bestDistance = std::numeric_limits<long>::max();
        for (auto it = styleOfColor_.cbegin(); it != styleOfColor_.cend(); ++it) {
            const long dr = qRed(it.key()) - qRed(rgb), dg = qGreen(it.key()) - qGreen(rgb),
                       db = qBlue(it.key()) - qBlue(rgb);
            // Squared distance in RGB space; no square root is needed just to compare.
            const long distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = it.value();
            }
        }
        return best;
    }
    const int style = free_.back();
    free_.pop_back();
    styleOfColor_.insert(rgb, style);
    configure_(style, rgb);
    pinned_.set(style);
    return style;
}

// Frees the styles of colours that no character shows any more.
void SourceBoxStyles::recycle() {
    // Pinned styles are always kept, whether or not any text shows them.
    Used used = pinned_;
    markUsed_(used);
    for (auto it = styleOfColor_.begin(); it != styleOfColor_.end();) {
        if (used.test(it.value())) {
            ++it;
        } else {
            free_.push_back(it.value());
            it = styleOfColor_.erase(it);
        }
    }
    std::sort(free_.begin(), free_.end(), std::greater<>());
}

}  // namespace platform
