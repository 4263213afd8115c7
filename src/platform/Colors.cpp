#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor toQColor(ColorValue value) {
    if (value < 0) {
        // System colours: the low byte names the role.
        const QPalette palette = QApplication::palette();
        switch (value & 0xFF) {
            case 5:  // window background
                return palette.color(QPalette::Base);
            case 8:  // window text
                return palette.color(QPalette::Text);
            case 13:  // highlight
                return palette.color(QPalette::Highlight);
            case 14:
                return palette.color(QPalette::HighlightedText);
            case 18:  // button text
                return palette.color(QPalette::ButtonText);
            default:  // button face and the rest
                return palette.color(QPalette::Button);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

ColorValue toColorValue(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

}  // namespace platform
