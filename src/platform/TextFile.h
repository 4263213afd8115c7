#pragma once

#include <QString>
#include <optional>

namespace platform {

// Decodes file bytes: UTF-8 when they are valid UTF-8, otherwise Windows-1252, so that older
// pages written in that code page open with their characters.
QString decodeText(const QByteArray& bytes);

// Reads a whole file as text (see decodeText); nullopt when it cannot be opened or read.
std::optional<QString> readTextFile(const QString& path);

// Replaces a file's contents with the text as UTF-8, through a temporary file beside it and a
// rename, so that a failed write leaves the old contents in place. False when it fails.
bool writeTextFile(const QString& path, const QString& text);

}  // namespace platform
