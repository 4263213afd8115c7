/*
 * Keeps one process-wide folder override and answers every program-folder question from it,
 * falling back to the executable's folder.
 */
#include "files/ProgramFolder.h"

#include <QCoreApplication>

namespace files {

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    const QString& folder = folderOverride();
    // Setting an empty folder brings back the executable's folder.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

QString programFile(const QString& name) { return programFolder() + QLatin1Char('/') + name; }

}  // namespace files
