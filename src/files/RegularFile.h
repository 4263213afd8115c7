#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace files {

// The bytes of a file the program reads by a name it was given, only when that name is a regular
// file (or a link to one). A named pipe, a device or a folder is refused at once: reading a pipe
// waits for a writer that may never come, and a device may never end. nullopt when refused, or
// when the file cannot be opened or read.
std::optional<QByteArray> readRegularFile(const QString& path);

// Whether a file may be written under the name: nothing has it yet, or a regular file (or a link to
// one). Files are rewritten through a rename, which would put a file in the place of a pipe or a
// device, even of the system's own when the program runs as root.
bool mayWriteFileAt(const QString& path);

}  // namespace files
