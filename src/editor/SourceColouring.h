#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "platform/ColorRange.h"
#include "shared/SharedRoutines.h"

// Which parts of an HTML source get which colour. A text search, not a parse: the kinds are
// painted one after another, so a later kind paints over an earlier one where spans overlap.
namespace editor {

enum class SpanKind { Tag, Value, Comment, Script };

struct Span {
    SpanKind kind;
    int start;  // UTF-16 position
    int length;
    bool operator==(const Span&) const = default;
};

// Every span in painting order: the tags, then the double-quoted attribute values, the comments and
// the script blocks, each kind in the order of its openings. Every opening is tried from its own
// position, so an opening inside an earlier span starts a span of its own; an opening with no
// closing text after it makes no span. The searches ignore case.
std::vector<Span> findSpans(const QString& text);

// The colours of a pass; a colour that is not there leaves its text as it was.
struct HighlightColours {
    std::optional<QColor> tag;      // [Color] "one"
    std::optional<QColor> value;    // [Color] "two"
    std::optional<QColor> comment;  // [Color] "three"
    std::optional<QColor> plain;    // [Color] "four": the whole text, under the spans
};

// Script blocks are always this orange.
inline const QColor kScriptColour(255, 140, 10);

// A stored colour setting: the decimal text of a ColorValue (blanks around it allowed). Nothing
// when it is missing, not a whole number, or no colour.
std::optional<ColorValue> colourSetting(const QString& text);
// colourSetting of [Color] `key` in the settings file, as a screen colour.
std::optional<QColor> storedColour(const QString& key, const QString& iniFile);
// [Color] "one" to "four".
HighlightColours readHighlightColours(const QString& iniFile);

// The runs to colour, in order: the plain colour over the whole text, then every span in its
// kind's colour.
std::vector<platform::ColorRange> highlightRanges(const QString& text, const HighlightColours& colours);

}  // namespace editor
