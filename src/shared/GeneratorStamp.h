#pragma once

#include <QString>
#include <vector>

// The generator tag that every page carries, and where a page's own generator tags stand.
namespace shared {

// <META content="Gavelry 1.0" name=GENERATOR>
QString generatorStampText();

struct TextSpan {
    qsizetype start;
    qsizetype length;
    bool operator==(const TextSpan&) const = default;
};

// The generator tags to rewrite, in order: each runs from a "<META content=" to the next
// " name=GENERATOR>" (letter case ignored) with no ">" between them, so a META tag before the
// generator tag keeps its own content. The search ends at a "<META content=" with no
// " name=GENERATOR>" after it. One pass over the text.
std::vector<TextSpan> generatorTags(const QString& text);

// The text with every generator tag rewritten as the stamp.
QString stampGenerator(const QString& text);

}  // namespace shared
