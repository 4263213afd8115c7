#include "editor/SourceColouring.h"

#include <climits>

#include "platform/Colors.h"

namespace editor {

namespace {

struct KindRule {
    SpanKind kind;
    QString opening;
    QString closing;
    int startOffset;  // the span starts this far after the opening
};

const KindRule kRules[] = {
    {SpanKind::Tag, QStringLiteral("<"), QStringLiteral(">"), 0},
    // The "=" keeps its colour: the value runs from its opening quote through its closing quote.
    {SpanKind::Value, QStringLiteral("=\""), QStringLiteral("\""), 1},
    {SpanKind::Comment, QStringLiteral("<!--"), QStringLiteral("-->"), 0},
    {SpanKind::Script, QStringLiteral("<SCRIPT"), QStringLiteral("</SCRIPT>"), 0},
};

void scan(const QString& text, const KindRule& rule, std::vector<Span>& out) {
    // Only the script texts have letters; the others search faster without case folding.
    const Qt::CaseSensitivity cs = rule.kind == SpanKind::Script ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The closing text is searched from two characters after the opening, so "<>" is closed by the
    // next ">" further on. The openings come in order, so the closing found for one opening is
    // still the first one for the next, as long as it lies at or after that opening's search start:
    // one walk through the text per kind, however many openings go unclosed.
    qsizetype closing = -1;
    for (qsizetype p = text.indexOf(rule.opening, 0, cs); p >= 0; p = text.indexOf(rule.opening, p + 1, cs)) {
        if (closing < p + 2) {
            closing = text.indexOf(rule.closing, p + 2, cs);
            if (closing < 0) return;  // and none for any later opening either
        }
        const qsizetype start = p + rule.startOffset;
        const qsizetype end = closing + rule.closing.size();
        out.push_back(Span{rule.kind, static_cast<int>(start), static_cast<int>(end - start)});
    }
}

}  // namespace

std::vector<Span> findSpans(const QString& text) {
    std::vector<Span> spans;
    for (const KindRule& rule : kRules) scan(text, rule, spans);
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
    // The plain colour reaches the whole text, however long, so no page is left half coloured.
    if (colours.plain) ranges.push_back({0, static_cast<int>(text.size()), *colours.plain});
    const std::vector<Span> spans = findSpans(text);
    ranges.reserve(ranges.size() + spans.size());
    for (const Span& span : spans) {
        std::optional<QColor> colour;
        switch (span.kind) {
            case SpanKind::Tag:
                colour = colours.tag;
                break;
            case SpanKind::Value:
                colour = colours.value;
                break;
            case SpanKind::Comment:
                colour = colours.comment;
                break;
            case SpanKind::Script:
                colour = kScriptColour;
                break;
        }
        if (colour) ranges.push_back({span.start, span.length, *colour});
    }
    return ranges;
}

}  // namespace editor
