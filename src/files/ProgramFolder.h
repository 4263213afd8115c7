#pragma once

#include <QString>

namespace files {

// The folder the program keeps its settings and list files in: the folder of the executable,
// unless a test has pointed it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);

// programFolder() + "/" + name
QString programFile(const QString& name);

}  // namespace files
