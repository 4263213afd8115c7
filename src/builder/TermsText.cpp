#include "builder/TermsText.h"

#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"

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
    int from = 0;
    for (;;) {
        const int start = html.indexOf(kOpen, from, Qt::CaseInsensitive);
        if (start < 0) break;
        const int end = html.indexOf(kClose, start, Qt::CaseInsensitive);
        if (end < 0) break;  // an unclosed head: the rest stays as it is
        html.remove(start, end + kClose.size() - start);
        from = start;
    }
    return html;
}

QString readTermsList(const QString& fileName) {
    QString name = fileName;
    if (name.startsWith(u'\\') || name.startsWith(u'/')) name.remove(0, 1);
    if (name.isEmpty()) return {};
    return platform::readTextFile(platform::programFile(name)).value_or(QString());
}

}  // namespace builder::terms
