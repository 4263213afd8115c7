#include "files/RegularFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace files {

namespace {
bool isRegular(const struct stat& info) { return S_ISREG(info.st_mode); }
}  // namespace

std::optional<QByteArray> readRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return std::nullopt;
    // Looked at before it is opened: opening some devices already acts on them.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !isRegular(info)) return std::nullopt;
    // Something else may take the name's place before the open, so the open never waits (a pipe
    // would wait for a writer there) and what it opened is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (::fstat(fd, &info) != 0 || !isRegular(info)) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool mayWriteFileAt(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return errno == ENOENT;
    return isRegular(info);
}

}  // namespace files
