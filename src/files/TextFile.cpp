#include "files/TextFile.h"

#include <QSaveFile>
#include <QStringDecoder>

#include "files/RegularFile.h"

namespace files {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves undefined map to
// the control character of the same number, as Windows itself decodes them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

QChar windows1252Char(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
}

// The byte of a character in Windows-1252; -1 when the code page has no such character.
int windows1252Byte(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u) return 0x80 + i;
    return -1;
}

bool isContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return b >= low && b <= high;
}

// The length of the well-formed UTF-8 sequence that starts at p (overlong forms, surrogates and
// values past U+10FFFF are not well formed); 0 when there is none.
int sequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char b = p[0];
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = b == 0xED ? 0x9F : 0xBF;
        return left >= 3 && isContinuation(p[1], low, high) && isContinuation(p[2]) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && isContinuation(p[1], low, high) && isContinuation(p[2]) && isContinuation(p[3])
                   ? 4
                   : 0;
    }
    return 0;
}

char32_t codePoint(const unsigned char* p, int length) {
    if (length == 1) return p[0];
    char32_t u = p[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) u = (u << 6) | (p[i] & 0x3F);
    return u;
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = windows1252Char(static_cast<unsigned char>(c));
    return text;
}

// Bytes that are not all valid UTF-8: each well-formed sequence as UTF-8, each other byte as
// Windows-1252. `sequences` tells whether there was any UTF-8 sequence beyond ASCII.
QString decodeMixed(QByteArrayView bytes, bool& sequences) {
    sequences = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString text;
    text.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const int length = sequenceLength(p + i, n - i);
        if (length == 0) {
            text += windows1252Char(p[i]);
            ++i;
            continue;
        }
        if (length > 1) sequences = true;
        const char32_t u = codePoint(p + i, length);
        if (u >= 0x10000) {
            const char32_t pair[] = {u};
            text += QString::fromUcs4(pair, 1);
        } else {
            text += QChar(static_cast<char16_t>(u));
        }
        i += length;
    }
    return text;
}

}  // namespace

DecodedText decodeTextAndFormat(const QByteArray& bytes) {
    DecodedText result;
    QByteArrayView rest(bytes);
    if (rest.startsWith(kByteOrderMark)) {
        result.format.byteOrderMark = true;
        rest = rest.sliced(kByteOrderMark.size());
    }
    // The mark has been taken off: a second one is text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    result.text = utf8.decode(rest);
    if (!utf8.hasError()) return result;
    bool sequences = false;
    result.text = decodeMixed(rest, sequences);
    if (!sequences && !result.format.byteOrderMark) {
        // Nothing in it is UTF-8 beyond ASCII: an older page written in Windows-1252 throughout.
        result.format.encoding = TextEncoding::Windows1252;
        result.text = decodeWindows1252(rest);
    }
    return result;
}

QString decodeText(const QByteArray& bytes) { return decodeTextAndFormat(bytes).text; }

QByteArray encodeText(const QString& text, const TextFormat& format) {
    if (format.encoding == TextEncoding::Utf8)
        return format.byteOrderMark ? kByteOrderMark + text.toUtf8() : text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const int b = windows1252Byte(u);
        if (b >= 0)
            bytes += static_cast<char>(b);
        else
            bytes += "&#" + QByteArray::number(static_cast<quint32>(u)) + ';';
    }
    return bytes;
}

std::optional<DecodedText> readTextFileAndFormat(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path);
    if (!bytes) return std::nullopt;
    return decodeTextAndFormat(*bytes);
}

std::optional<QString> readTextFile(const QString& path) {
    auto decoded = readTextFileAndFormat(path);
    if (!decoded) return std::nullopt;
    return std::move(decoded->text);
}

bool writeTextFile(const QString& path, const QString& text, const TextFormat& format) {
    if (!mayWriteFileAt(path)) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = encodeText(text, format);
    // commit() does not notice a write that fails while it flushes, so flush and check first.
    // Returning without commit() removes the temporary file.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}

}  // namespace files
