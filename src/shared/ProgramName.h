#pragma once

#include <QString>

namespace shared {

// The program's name as it stands in captions and in the generator tag of every page.
inline const QString kProgramName = QStringLiteral("Gavelry 1.0");

}  // namespace shared
