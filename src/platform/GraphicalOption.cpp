/*
 * Builds option buttons painted as icon-only tool buttons, sunken while set or held down. The
 * factory places them with twips turned into pixels, gives them an icon from the resource path, a
 * tooltip and Tab-only focus, and passes them to joinContainerGroup.
 */
#include "platform/GraphicalOption.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/FocusFrame.h"
#include "platform/Form.h"
#include "platform/OptionGroups.h"

namespace platform::controls {

namespace {

// Painted as a tool button, pressed while set; the whole face takes clicks.
class GraphicalOption : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    QSize sizeHint() const override { return size(); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.icon = icon();
        option.iconSize = iconSize();
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
        option.subControls = QStyle::SC_ToolButton;
        option.activeSubControls = QStyle::SC_None;
        // Only one of the two looks is added: on and sunken while checked or pressed, else raised.
        option.state |=
            isChecked() || isDown() ? QStyle::State_On | QStyle::State_Sunken : QStyle::State_Raised;
        showFocusFrame(option);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

}  // namespace

QRadioButton* graphicalOptionButton(QWidget* parent, const QString& iconName, const QString& toolTip,
                                    int left, int top, int width, int height) {
    auto* button = new GraphicalOption(parent);
    // tw turns twips into pixels: a left of 150 places the button 10 pixels in.
    button->setGeometry(tw(left), tw(top), tw(width), tw(height));
    button->setIcon(QIcon(":/icons/" + iconName + ".png"));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::TabFocus);
    joinContainerGroup(button);
    return button;
}

}  // namespace platform::controls
