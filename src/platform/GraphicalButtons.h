#pragma once

#include <QCheckBox>
#include <QRadioButton>

// Check boxes and option buttons in their graphical style: drawn as a button with a picture (or a
// short caption) that stays pressed while ticked or set. They are check boxes and option buttons in
// every other way, so their Click is wired as for the plain ones.
namespace platform::controls {

// iconName: ":/icons/<iconName>.png"; empty for a caption-only button.
QCheckBox* graphicalCheckBox(QWidget* parent, const QString& iconName, const QString& toolTip, int left,
                             int top, int width = 300, int height = 300);
QRadioButton* graphicalOptionButton(QWidget* parent, const QString& iconName, const QString& toolTip,
                                    int left, int top, int width = 300, int height = 300);

}  // namespace platform::controls
