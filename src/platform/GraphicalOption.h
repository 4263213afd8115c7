#pragma once

#include <QRadioButton>

// An option button in its graphical style: drawn as a button with a picture that stays pressed
// while it is the set one of its group. It is an option button in every other way, so its Click is
// wired as for the plain ones.
namespace platform::controls {

// iconName: ":/icons/<iconName>.png".
QRadioButton* graphicalOptionButton(QWidget* parent, const QString& iconName, const QString& toolTip,
                                    int left, int top, int width = 300, int height = 300);

}  // namespace platform::controls
