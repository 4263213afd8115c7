#include "designers/DescriptionSections.h"

#include "shared/Sections.h"

namespace designers {

DescriptionRewrite ReplaceDescriptionSections(const QString& text, const QString& fragment) {
    const shared::SectionMarkerPair& pair = shared::sections::Description;
    const QString replacement = pair.start + fragment + QStringLiteral("\r\n");
    // One pass: the text between the sections is copied once into the new text. The search goes on
    // at the end marker, which is where the rewritten text goes on after the inserted fragment.
    DescriptionRewrite out;
    qsizetype copied = 0;
    for (;;) {
        const qsizetype start = text.indexOf(pair.start, copied, Qt::CaseInsensitive);
        if (start < 0) break;
        const qsizetype end = text.indexOf(pair.end, start, Qt::CaseInsensitive);
        if (end < 0) break;
        if (out.replaced == 0) out.text.reserve(text.size() + replacement.size());
        out.text.append(QStringView(text).sliced(copied, start - copied)).append(replacement);
        ++out.replaced;
        copied = end;
    }
    if (out.replaced == 0) {
        out.text = text;
        return out;
    }
    out.text.append(QStringView(text).sliced(copied));
    return out;
}

}  // namespace designers
