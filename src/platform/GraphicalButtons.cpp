/*
 * Builds check boxes and option buttons that paint themselves as tool buttons. A template subclass
 * changes hit testing, painting and the size hint of the given button class. place sets the twips
 * geometry, the icon, the tooltip and Tab-only focus for both factory functions.
 */
#include "platform/GraphicalButtons.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/Form.h"

namespace platform::controls {

namespace {

// Paints the button as a tool button, pressed while checked; the whole face takes clicks.
template <class Base>
class Graphical : public Base {
  public:
    explicit Graphical(QWidget* parent) : Base(parent) {}

  protected:
    // Any point inside the button's rectangle counts as a hit.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.icon = this->icon();
        option.iconSize = this->iconSize();
        option.text = this->text();
        option.font = this->font();
        // With no icon the caption is drawn; with one, only the icon.
        option.toolButtonStyle = option.icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly;
        option.subControls = QStyle::SC_ToolButton;
        option.features = QStyleOptionToolButton::None;
        option.state |= QStyle::State_Raised;
        // Checked or held down: drawn on and sunken, with the raised flag removed.
        if (this->isChecked() || this->isDown()) {
            option.state |= QStyle::State_On | QStyle::State_Sunken;
            option.state &= ~QStyle::State_Raised;
        }
        option.activeSubControls = QStyle::SC_None;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

    // Reports the size already set by place as its preferred size.
    QSize sizeHint() const override { return this->size(); }
};

template <class Button>
Button* place(Button* button, const QString& iconName, const QString& toolTip, int left, int top, int width,
              int height) {
    // Positions and sizes arrive in twips, and tw divides by 15, so the default 300 by 300 becomes
    // 20 by 20 pixels.
    button->setGeometry(tw(left), tw(top), tw(width), tw(height));
    if (!iconName.isEmpty()) button->setIcon(QIcon(":/icons/" + iconName + ".png"));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    // The button takes the focus by Tab but not by clicking.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

QCheckBox* graphicalCheckBox(QWidget* parent, const QString& iconName, const QString& toolTip, int left,
                             int top, int width, int height) {
    return place<QCheckBox>(new Graphical<QCheckBox>(parent), iconName, toolTip, left, top, width, height);
}

QRadioButton* graphicalOptionButton(QWidget* parent, const QString& iconName, const QString& toolTip,
                                    int left, int top, int width, int height) {
    return place<QRadioButton>(new Graphical<QRadioButton>(parent), iconName, toolTip, left, top, width,
                               height);
}

}  // namespace platform::controls
