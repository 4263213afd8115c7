#include "shared/SharedRoutines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "files/ProfileFile.h"
#include "files/TextFile.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// The seconds-since-midnight clock, with fractions.
double clockSeconds() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// An item as one line of a list file. A line break cannot stand inside a line: each becomes a
// blank. Half a surrogate pair cannot be written at all: it becomes the replacement character. An
// item that would not load back as itself when written bare (blanks around it, a comma, a leading
// quotation mark or byte order mark) goes inside double quotation marks, any mark in it doubled.
QString listLine(const QString& item) {
    QString line;
    line.reserve(item.size());
    for (qsizetype i = 0; i < item.size(); ++i) {
        const QChar c = item[i];
        if (isLineEnd(c)) {
            if (c == u'\r' && i + 1 < item.size() && item[i + 1] == u'\n') ++i;
            line += u' ';
        } else if (c.isHighSurrogate() && i + 1 < item.size() && item[i + 1].isLowSurrogate()) {
            line += c;
            line += item[++i];
        } else if (c.isSurrogate()) {
            line += QChar(QChar::ReplacementCharacter);
        } else {
            line += c;
        }
    }
    const bool bare = !isBlank(line.front()) && !isBlank(line.back()) && line.front() != u'"' &&
                      line.front() != QChar(0xFEFF) && !line.contains(u',');
    if (bare) return line;
    line.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + line + u'"';
}

// Items as delimited input reads them: blanks before an item are skipped, a comma or a line end
// ends it, and an item that starts with a double quotation mark runs to the closing mark (a doubled
// mark inside stands for one) with commas included.
QStringList parseListItems(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isBlank(text[i])) ++i;
        if (i >= n) break;
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n && !isLineEnd(text[i])) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            // Anything after the closing mark up to the delimiter is kept rather than lost.
            qsizetype end = i;
            while (end < n && text[end] != u',' && !isLineEnd(text[end])) ++end;
            qsizetype keep = end;
            while (keep > i && isBlank(text[keep - 1])) --keep;
            item += QStringView(text).mid(i, keep - i);
            i = end;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
            item = text.mid(start, i - start);
        }
        if (i < n) ++i;  // the comma or line end that ended the item
        if (!item.isEmpty()) items.append(item);
    }
    return items;
}

QString componentHex(int component) {
    // A negative remainder shows as a 16-bit two's complement, four digits.
    if (component < 0) return QString::number(static_cast<quint16>(component), 16).toUpper();
    return QString::number(component, 16).toUpper().rightJustified(2, u'0');
}

double roundHalfToEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

int asciiHexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

}  // namespace

QString ReadINI(const QString& section, const QString& key, const QString& file) {
    if (!FileExistsByLen(file)) return {};
    return files::ProfileFile(file).read(section, key, 254);
}

void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file) {
    files::ProfileFile(file).write(section, key, value);
}

bool SaveListToFile(const QString& path, const QStringList& items) {
    QString text;
    for (const QString& item : items) {
        if (item.isEmpty()) continue;
        text += listLine(item);
        text += QStringLiteral("\r\n");
    }
    return files::writeTextFile(path, text);
}

void LoadListFromFile(const QString& path, QStringList& items) {
    if (!FileExists(path)) return;
    const std::optional<QString> text = files::readTextFile(path);
    if (!text) return;
    items.append(parseListItems(*text));
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

bool FileExistsByLen(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString GetHexColor(ColorValue value) {
    // C++ division truncates toward zero and the remainder takes the dividend's sign, as required.
    const int red = value % 256;
    value /= 256;
    const int green = value % 256;
    value /= 256;
    const int blue = value % 256;
    return u'#' + componentHex(red) + componentHex(green) + componentHex(blue);
}

std::optional<bool> StoredTick(const QString& value) {
    const QString t = value.trimmed();
    if (t == QLatin1String("1")) return true;
    if (t == QLatin1String("0")) return false;
    return std::nullopt;
}

QString SwatchHexCode(ColorValue value) {
    const auto rgb = static_cast<quint32>(value) & 0xFFFFFFu;
    const quint32 swapped = ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
    return u'#' + Hex6(swapped);
}

QString Hex6(double value) {
    if (!std::isfinite(value)) value = 0.0;
    const double whole = std::clamp(roundHalfToEven(value), -9.0e18, 9.0e18);
    const auto number = static_cast<qint64>(whole);
    const QString digits = number < 0 ? QString::number(static_cast<quint32>(number), 16)
                                      : QString::number(static_cast<quint64>(number), 16);
    return digits.toUpper().rightJustified(6, u'0');
}

ColorValue HtmlToColor(const QString& code) {
    QString digits = code;
    if (digits.startsWith(u'#')) digits = digits.right(6);
    const QString hex = QStringLiteral("00") + digits.right(2) + digits.mid(2, 2) + digits.left(2);
    ColorValue value = 0;  // at most eight digits led by "00", so it cannot overflow
    for (const QChar c : hex) {
        const int digit = asciiHexValue(c);
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return value;
}

float HexToNumber(const QString& text) {
    const QString digits = text.size() > 8 ? text.right(8) : text;
    float total = 0.0f;
    float place = 1.0f;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        // Upper-case one character at a time so that every character keeps its place.
        total = total + static_cast<float>(HexDigit(QString(digits[i].toUpper()))) * place;
        place *= 16.0f;
    }
    return total;
}

int HexDigit(const QString& character) {
    if (character.size() != 1) return 0;
    const char16_t u = character[0].unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return 0;
}

QString ReplaceAll(const QString& text, const QString& search, const QString& replacement) {
    if (search.isEmpty() || !text.contains(search)) return text;
    // Replacing the first occurrence and searching again from the start never finds anything
    // before the last replacement except what it formed with up to search.size() - 1 characters
    // in front of it. So the text is read once, left to right: `done` never holds an occurrence,
    // and a replacement goes back on the input to be read again. When the replacement contains the
    // search text that would never end, so the search then goes on after each inserted replacement.
    const qsizetype length = search.size();
    const bool rescan = !replacement.contains(search);
    QString done;
    done.reserve(text.size());
    QString pending;  // replacement characters still to be read, last one first
    qsizetype next = 0;
    qsizetype barrier = 0;  // no occurrence may start in `done` before this
    for (;;) {
        QChar c;
        if (!pending.isEmpty()) {
            c = pending.back();
            pending.chop(1);
        } else if (next < text.size()) {
            c = text[next++];
        } else {
            break;
        }
        done.append(c);
        if (c != search.back() || done.size() - length < barrier || !QStringView(done).endsWith(search))
            continue;
        DoEvents();
        done.chop(length);
        if (rescan) {
            for (qsizetype k = replacement.size() - 1; k >= 0; --k) pending.append(replacement[k]);
        } else {
            done.append(replacement);
            barrier = done.size();
        }
    }
    return done;
}

double SecondsSince(double start, double now) {
    const double elapsed = now - start;
    return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

void Pause(double seconds) {
    if (!(seconds > 0)) return;
    const double start = clockSeconds();
    for (;;) {
        const double elapsed = SecondsSince(start, clockSeconds());
        if (elapsed >= seconds) return;
        DoEvents();
        // Short naps keep the wait from spinning a core while events still run promptly.
        const double remainingMs = (seconds - elapsed) * 1000.0;
        QThread::msleep(static_cast<unsigned long>(std::clamp(remainingMs, 0.0, 5.0)));
    }
}

void DoEvents() { QCoreApplication::processEvents(); }

QString ReplaceSize(const QString& sizeText) {
    static const QHash<QString, QString> sizes = {{"Normal", "3"}, {"8", "1"},  {"10", "2"}, {"12", "3"},
                                                  {"14", "4"},     {"18", "5"}, {"24", "6"}, {"36", "7"}};
    return sizes.value(sizeText);
}
