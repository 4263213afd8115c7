#pragma once

#include <QString>
#include <optional>

namespace files {

enum class TextEncoding { Utf8, Windows1252 };

// How a file's text was stored, so that saving it again writes it the same way.
struct TextFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;  // a UTF-8 byte order mark led the file
    bool operator==(const TextFormat&) const = default;
};

struct DecodedText {
    QString text;
    TextFormat format;
};

// Decodes file bytes. Valid UTF-8 sequences are UTF-8 and any other byte is Windows-1252, so one
// stray byte of an older page does not garble the rest. A file with no UTF-8 sequence but at least
// one such byte is a Windows-1252 file. A leading byte order mark is not text: it goes into the
// format.
DecodedText decodeTextAndFormat(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes);

// The bytes of a text in a format. In Windows-1252 a character the code page lacks is written as a
// numeric character reference, which HTML reads as that character.
QByteArray encodeText(const QString& text, const TextFormat& format);

// Reads a whole file as text (see decodeTextAndFormat); nullopt when it is not a regular file (see
// readRegularFile) or cannot be opened or read.
std::optional<DecodedText> readTextFileAndFormat(const QString& path);
std::optional<QString> readTextFile(const QString& path);

// Replaces a file's contents with the text in the format, through a temporary file beside it and a
// rename, so that a failed write leaves the old contents in place. False when it fails, or when the
// name is taken by something other than a regular file (see mayWriteFileAt).
bool writeTextFile(const QString& path, const QString& text, const TextFormat& format = {});

}  // namespace files
