/*
 * Maps between an alignment value and which of three checkable buttons is on, in both directions.
 */
#include "platform/AlignButtons.h"

#include <QAbstractButton>

namespace platform {

using shared::Align;

Align checkedAlign(const QAbstractButton* left, const QAbstractButton* center, const QAbstractButton* right) {
    // Checked left to right, so when several are on, the leftmost wins.
    if (left->isChecked()) return Align::Left;
    if (center->isChecked()) return Align::Center;
    if (right->isChecked()) return Align::Right;
    return Align::None;
}

void checkAlign(Align align, QAbstractButton* left, QAbstractButton* center, QAbstractButton* right) {
    // Nothing is unchecked here.
    if (align == Align::Left) left->setChecked(true);
    if (align == Align::Center) center->setChecked(true);
    if (align == Align::Right) right->setChecked(true);
}

}  // namespace platform
