#include "builder/TermsText.h"

#include "files/ProgramFolder.h"
#include "files/TextFile.h"

namespace builder::terms {

namespace {
struct Entry {
    const char* caption;
    const char* file;
};
constexpr Entry kEntries[] = {
    {"- Payment - Terms of Lists", "weblst.ini"},
    {"- Location Shipping - Terms of Lists", "weblst2.ini"},
    {"- Pays Shipping - Terms of Lists", "weblst3.ini"},
};
}  // namespace

QString caption(Which which) { return QString::fromLatin1(kEntries[which].caption); }

QString fileNameForCaption(const QString& caption) {
    for (const Entry& e : kEntries)
        if (caption == QLatin1String(e.caption)) return QString::fromLatin1(e.file);
    return {};
}

QString removeHeadBlocks(QString html) {
    static const QString kOpen = QStringLiteral("<HEAD>");
    static const QString kClose = QStringLiteral("</HEAD>");
    // One pass: what lies between the blocks is copied once. The search goes on where the text
    // after a removed block begins.
    QString kept;
    qsizetype copied = 0;
    for (;;) {
        const qsizetype start = html.indexOf(kOpen, copied, Qt::CaseInsensitive);
        if (start < 0) break;
        const qsizetype end = html.indexOf(kClose, start, Qt::CaseInsensitive);
        if (end < 0) break;  // an unclosed head: the rest stays as it is
        if (copied == 0) kept.reserve(html.size());
        kept.append(QStringView(html).sliced(copied, start - copied));
        copied = end + kClose.size();
    }
    if (copied == 0) return html;
    kept.append(QStringView(html).sliced(copied));
    return kept;
}

QString readTermsList(const QString& fileName) {
    QString name = fileName;
    if (name.startsWith(u'\\') || name.startsWith(u'/')) name.remove(0, 1);
    if (name.isEmpty()) return {};
    return files::readTextFile(files::programFile(name)).value_or(QString());
}

}  // namespace builder::terms
