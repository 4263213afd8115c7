#pragma once

#include "shared/TextFormat.h"

class QAbstractButton;

namespace platform {

// Which of three alignment buttons is on (None when none is), and turning one on (None leaves
// them as they are).
shared::Align checkedAlign(const QAbstractButton* left, const QAbstractButton* center,
                           const QAbstractButton* right);
void checkAlign(shared::Align align, QAbstractButton* left, QAbstractButton* center, QAbstractButton* right);

}  // namespace platform
