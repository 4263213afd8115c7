#include "designers/DescriptionSections.h"

#include "shared/Sections.h"

namespace designers {

DescriptionRewrite ReplaceDescriptionSections(const QString& text, const QString& fragment) {
    const shared::SectionMarkerPair& pair = shared::sections::Description;
    const QString replacement = pair.start + fragment + QStringLiteral("\r\n");
    DescriptionRewrite out{text, 0};
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = out.text.indexOf(pair.start, from, Qt::CaseInsensitive);
        if (start < 0) break;
        const qsizetype end = out.text.indexOf(pair.end, start, Qt::CaseInsensitive);
        if (end < 0) break;
        out.text.replace(start, end - start, replacement);
        ++out.replaced;
        from = start + replacement.size();
    }
    return out;
}

}  // namespace designers
