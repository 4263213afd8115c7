#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>

#include "support/Watchdog.h"

namespace testing_support {

// Names that are not regular files, as a seller may pick one by mistake: a named pipe nobody writes
// to (reading it waits for ever), a folder, and a device.
enum class NotRegular { Pipe, Folder, Device };

struct NotRegularCase {
    const char* name;
    NotRegular kind;
};

inline constexpr NotRegularCase kNotRegularFiles[] = {
    {"a named pipe", NotRegular::Pipe},
    {"a folder", NotRegular::Folder},
    {"a device", NotRegular::Device},
};

// Puts one at path; false when it could not be made.
inline bool makeNotRegular(NotRegular kind, const QString& path) {
    switch (kind) {
        case NotRegular::Pipe:
            return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        case NotRegular::Folder:
            return QDir().mkdir(path);
        case NotRegular::Device:
            // A null device of our own: a faulty save may replace it, never the system's. Without
            // the right to make one, a link to the system's, which such a user cannot replace.
            if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0) return true;
            return geteuid() != 0 && QFile::link("/dev/null", path);
    }
    return false;
}

// A read that blocks fails the test program instead of hanging it.
inline constexpr std::chrono::seconds kBlockedReadDeadline{20};

}  // namespace testing_support
