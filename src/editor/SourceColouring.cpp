#include "editor/SourceColouring.h"

#include <climits>

#include "platform/Colors.h"

namespace editor {

namespace {

constexpr QStringView kScriptOpening = u"<SCRIPT";
constexpr QStringView kCommentOpening = u"<!--";

// The spans of one kind, fed its openings in order. The closing text is searched from two
// characters after the opening, so "<>" is closed by the next ">" further on. The closing found
// for one opening is still the first one for the next, as long as it lies at or after that
// opening's search start: one walk through the text per kind, however many openings go unclosed.
class KindScan {
  public:
    KindScan(const QString& text, SpanKind kind, QStringView closing, int startOffset)
        : text_(text), kind_(kind), closing_(closing), startOffset_(startOffset) {}

    // The span of the opening at `p`, or nothing when no closing text follows it (nor any later
    // opening, then).
    std::optional<Span> open(qsizetype p) {
        if (closed_) return std::nullopt;
        if (closingAt_ < p + 2) {
            // Only the script texts have letters; the others search faster without case folding.
            const Qt::CaseSensitivity cs =
                kind_ == SpanKind::Script ? Qt::CaseInsensitive : Qt::CaseSensitive;
            closingAt_ = text_.indexOf(closing_, p + 2, cs);
            if (closingAt_ < 0) {
                closed_ = true;
                return std::nullopt;
            }
        }
        const qsizetype start = p + startOffset_;
        return Span{kind_, static_cast<int>(start), static_cast<int>(closingAt_ + closing_.size() - start)};
    }

  private:
    const QString& text_;
    SpanKind kind_;
    QStringView closing_;
    int startOffset_;
    qsizetype closingAt_ = -1;
    bool closed_ = false;
};

// Every span, found in two walks: one through the "<" (tags, comments, scripts) and one through the
// "=" (the double-quoted values); `tag`, `value`, `comment` and `script` get the spans of their kind
// in the order of their openings.
template <typename Tag, typename Value, typename Comment, typename Script>
void scanSpans(const QString& text, Tag&& tag, Value&& value, Comment&& comment, Script&& script) {
    const QStringView view(text);
    KindScan tags(text, SpanKind::Tag, u">", 0);
    KindScan comments(text, SpanKind::Comment, u"-->", 0);
    KindScan scripts(text, SpanKind::Script, u"</SCRIPT>", 0);
    for (qsizetype p = text.indexOf(u'<'); p >= 0; p = text.indexOf(u'<', p + 1)) {
        if (const auto span = tags.open(p)) tag(*span);
        const QStringView rest = view.sliced(p);
        if (rest.startsWith(kCommentOpening)) {
            if (const auto span = comments.open(p)) comment(*span);
        } else if (rest.startsWith(kScriptOpening, Qt::CaseInsensitive)) {
            if (const auto span = scripts.open(p)) script(*span);
        }
    }
    // The "=" keeps its colour: the value runs from its opening quote through its closing quote.
    KindScan values(text, SpanKind::Value, u"\"", 1);
    for (qsizetype p = text.indexOf(u'='); p >= 0; p = text.indexOf(u'=', p + 1)) {
        if (p + 1 < text.size() && text.at(p + 1) == u'"') {
            if (const auto span = values.open(p)) value(*span);
        }
    }
}

}  // namespace

std::vector<Span> findSpans(const QString& text) {
    std::vector<Span> spans, values, comments, scripts;
    auto into = [](std::vector<Span>& list) { return [&list](const Span& span) { list.push_back(span); }; };
    scanSpans(text, into(spans), into(values), into(comments), into(scripts));
    for (const auto* kind : {&values, &comments, &scripts})
        spans.insert(spans.end(), kind->begin(), kind->end());
    return spans;
}

std::optional<ColorValue> colourSetting(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    if (value >= 0 && value <= 0xFFFFFF) return static_cast<ColorValue>(value);
    // A system colour: the top bit and the colour's index in the low byte.
    if (value >= INT32_MIN && value <= INT32_MIN + 0xFF) return static_cast<ColorValue>(value);
    return std::nullopt;
}

std::optional<QColor> storedColour(const QString& key, const QString& iniFile) {
    const auto value = colourSetting(ReadINI(QStringLiteral("Color"), key, iniFile));
    if (!value) return std::nullopt;
    return platform::toQColor(*value);
}

HighlightColours readHighlightColours(const QString& iniFile) {
    return HighlightColours{
        storedColour(QStringLiteral("one"), iniFile), storedColour(QStringLiteral("two"), iniFile),
        storedColour(QStringLiteral("three"), iniFile), storedColour(QStringLiteral("four"), iniFile)};
}

std::vector<platform::ColorRange> highlightRanges(const QString& text, const HighlightColours& colours) {
    std::vector<platform::ColorRange> ranges;
    if (text.isEmpty()) return ranges;
    // At most one span per "<" and one per "=": one allocation for all of them.
    ranges.reserve(1 + text.count(u'<') + text.count(u'='));
    // The plain colour reaches the whole text, however long, so no page is left half coloured.
    if (colours.plain) ranges.push_back({0, static_cast<int>(text.size()), *colours.plain});
    // Tags and values go straight into the runs; comments and scripts (few) wait for their turn.
    std::vector<platform::ColorRange> comments, scripts;
    auto into = [](std::vector<platform::ColorRange>& list, const std::optional<QColor>& colour) {
        return [&list, &colour](const Span& span) {
            if (colour) list.push_back({span.start, span.length, *colour});
        };
    };
    const std::optional<QColor> script = kScriptColour;
    scanSpans(text, into(ranges, colours.tag), into(ranges, colours.value), into(comments, colours.comment),
              into(scripts, script));
    ranges.insert(ranges.end(), comments.begin(), comments.end());
    ranges.insert(ranges.end(), scripts.begin(), scripts.end());
    return ranges;
}

}  // namespace editor
