#include "files/ProfileFile.h"

#include <QFileInfo>
#include <QList>
#include <optional>

#include "files/TextFile.h"

namespace files {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlank(s[from])) ++from;
    while (to > from && isBlank(s[to - 1])) --to;
    return s.mid(from, to - from);
}

// A line of the file: its text runs from start to end; next is where the following line starts
// (after CR LF or LF, or the end of the file when the last line has no line end).
struct Line {
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

QList<Line> splitLines(const QString& text) {
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            lines.append({start, text.size(), text.size()});
            break;
        }
        const qsizetype end = (lf > start && text[lf - 1] == u'\r') ? lf - 1 : lf;
        lines.append({start, end, lf + 1});
        start = lf + 1;
    }
    return lines;
}

enum class LineKind { Blank, Comment, Section, Entry, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    QStringView name;   // section name or key
    QStringView value;  // entry value, blanks around it removed
};

ParsedLine parseLine(QStringView line) {
    const QStringView body = trimBlanks(line);
    if (body.isEmpty()) return {};
    if (body.front() == u';') return {LineKind::Comment, {}, {}};
    if (body.front() == u'[') {
        const qsizetype close = body.lastIndexOf(u']');
        if (close > 0) return {LineKind::Section, trimBlanks(body.mid(1, close - 1)), {}};
        return {LineKind::Other, {}, {}};
    }
    const qsizetype eq = body.indexOf(u'=');
    if (eq < 0) return {LineKind::Other, {}, {}};
    return {LineKind::Entry, trimBlanks(body.left(eq)), trimBlanks(body.mid(eq + 1))};
}

// Where a section and a key stand in the file. Only the first section of that name counts.
struct Location {
    std::optional<qsizetype> header;         // index of the section's header line
    std::optional<qsizetype> entry;          // index of the key's line
    std::optional<qsizetype> lastInSection;  // last line of the section that is neither blank nor a comment
};

Location locate(const QString& text, const QList<Line>& lines, QStringView section, QStringView key) {
    Location where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed =
            parseLine(QStringView(text).mid(lines[i].start, lines[i].end - lines[i].start));
        if (parsed.kind == LineKind::Section) {
            if (where.header) break;
            if (sameProfileName(parsed.name, section)) where.header = i;
            continue;
        }
        if (!where.header) continue;
        if (parsed.kind == LineKind::Entry || parsed.kind == LineKind::Other) where.lastInSection = i;
        if (parsed.kind == LineKind::Entry && !where.entry && sameProfileName(parsed.name, key))
            where.entry = i;
    }
    return where;
}

// A value or name that held a line break would split its line and could add or change other keys.
QString onOneLine(QString s) {
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

}  // namespace

bool sameProfileName(QStringView a, QStringView b) {
    return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

qsizetype indexOfProfileName(const QStringList& names, QStringView name) {
    for (qsizetype i = 0; i < names.size(); ++i)
        if (sameProfileName(names[i], name)) return i;
    return -1;
}

QString ProfileFile::read(const QString& section, const QString& key, int maxChars) const {
    const std::optional<QString> text = readTextFile(path_);
    if (!text) return {};
    const QList<Line> lines = splitLines(*text);
    const Location where = locate(*text, lines, section, key);
    if (!where.entry) return {};
    const Line& line = lines[*where.entry];
    QStringView value = parseLine(QStringView(*text).mid(line.start, line.end - line.start)).value;
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        value = value.mid(1, value.size() - 2);
    if (maxChars >= 0 && value.size() > maxChars) {
        qsizetype cut = maxChars;
        if (cut > 0 && value[cut - 1].isHighSurrogate()) --cut;  // never leave half a character
        value = value.left(cut);
    }
    return value.toString();
}

namespace {

// Puts one key into the file's text in memory.
void putEntry(QString& text, const ProfileEntry& entry) {
    const QString sectionName = onOneLine(entry.section);
    const QString keyName = onOneLine(entry.key);
    const QString entryValue = onOneLine(entry.value);
    const QList<Line> lines = splitLines(text);
    const Location where = locate(text, lines, sectionName, keyName);
    const QString crlf = QStringLiteral("\r\n");

    if (where.entry) {
        const Line& line = lines[*where.entry];
        const QString fileKey =
            parseLine(QStringView(text).mid(line.start, line.end - line.start)).name.toString();
        text.replace(line.start, line.end - line.start, fileKey + u'=' + entryValue);
    } else if (where.header) {
        const Line& after = lines[where.lastInSection.value_or(*where.header)];
        QString line = keyName + u'=' + entryValue + crlf;
        if (after.next == after.end) line.prepend(crlf);  // the last line had no line end
        text.insert(after.next, line);
    } else {
        if (!text.isEmpty() && !text.endsWith(u'\n')) text += crlf;
        text += u'[' + sectionName + u']' + crlf + keyName + u'=' + entryValue + crlf;
    }
}

}  // namespace

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const {
    return write(QList<ProfileEntry>{{section, key, value}});
}

bool ProfileFile::writeSection(const QString& section, const QList<QPair<QString, QString>>& keys) const {
    QList<ProfileEntry> entries;
    entries.reserve(keys.size());
    for (const auto& [key, value] : keys) entries.append({section, key, value});
    return write(entries);
}

bool ProfileFile::write(const QList<ProfileEntry>& entries) const {
    QString text;
    if (QFileInfo::exists(path_)) {
        // Never replace a file we could not read: its other settings would be lost.
        const std::optional<QString> old = readTextFile(path_);
        if (!old) return false;
        text = *old;
    }
    const QString original = text;
    for (const ProfileEntry& entry : entries) putEntry(text, entry);
    if (text == original) return true;  // nothing to change
    return writeTextFile(path_, text);
}

}  // namespace files
