#include "shared/GeneratorStamp.h"

#include <QStringMatcher>

#include "shared/ProgramName.h"

namespace shared {

QString generatorStampText() { return "<META content=\"" + kProgramName + "\" name=GENERATOR>"; }

std::vector<TextSpan> generatorTags(const QString& text) {
    static const QStringMatcher start(u"<META content=", Qt::CaseInsensitive);
    static const QStringMatcher end(u" name=GENERATOR>", Qt::CaseInsensitive);
    const qsizetype endLength = end.pattern().size();
    std::vector<TextSpan> tags;
    // Every search moves only forward: the next end tag and the next ">" are looked up again only
    // once the opening has passed them, so crafted text cannot make the scan quadratic.
    qsizetype nextEnd = -1;
    qsizetype nextClose = -1;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p1 = start.indexIn(text, from);
        if (p1 < 0) break;
        if (nextEnd < p1) nextEnd = end.indexIn(text, p1);
        if (nextEnd < 0) break;
        if (nextClose < p1) nextClose = text.indexOf(u'>', p1);
        // The end's own ">" is the first one when nothing else closes a tag in between.
        if (nextClose >= nextEnd) {
            tags.push_back({p1, nextEnd + endLength - p1});
            from = nextEnd + endLength;
        } else {
            from = p1 + 1;
        }
    }
    return tags;
}

QString stampGenerator(const QString& text) {
    const std::vector<TextSpan> tags = generatorTags(text);
    if (tags.empty()) return text;
    const QString stamp = generatorStampText();
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (const TextSpan& tag : tags) {
        out += QStringView(text).mid(copied, tag.start - copied);
        out += stamp;
        copied = tag.start + tag.length;
    }
    out += QStringView(text).mid(copied);
    return out;
}

}  // namespace shared
