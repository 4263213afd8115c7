/*
 * Turns a Schematic into pixels: SchematicView paints page 2's layout drawing, and
 * PictureStyleDrawing paints one picture arrangement as an icon with three text lines. Both hold
 * only a const reference to the Schematic and read it again on each paint, so the Schematic must
 * outlive them. Model geometry is in twips and goes through tw, while the arrangement drawing uses
 * fixed pixel sizes.
 */
#include "builder/SchematicView.h"

#include <QIcon>
#include <QPainter>

#include "builder/BuildModel.h"
#include "platform/Colors.h"
#include "platform/Form.h"

namespace builder {

using platform::toQColor;
using platform::tw;

SchematicView::SchematicView(const Schematic& schematic, QWidget* parent)
    : QWidget(parent), schematic_(schematic) {
    // Small enough that every heading fits its bar, as on the page it stands for.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Each twip value is converted on its own, so a rectangle's pixel size is tw(width), not the
    // difference of its converted edges.
    auto rect = [](int l, int t, int w, int h) { return QRect(tw(l), tw(t), tw(w), tw(h)); };

    // The page's fill is painted first so that labels, outlines and lines land on top of it;
    // shapes 2 to 5 are only outlined, never filled.
    const SchematicShape& page = schematic_.shape(1);
    p.fillRect(rect(page.left, page.top, page.width, page.height), toQColor(page.fill));

    for (int n = 6; n <= 10; ++n) {
        const SchematicLabel& l = schematic_.label(n);
        const QRect r = rect(l.left, l.top, l.width, l.height);
        p.fillRect(r, toQColor(l.back));
        p.setPen(toQColor(l.fore));
        p.drawText(r, (l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, l.caption);
    }
    p.setBrush(Qt::NoBrush);
    for (int n = 1; n <= 5; ++n) {
        const SchematicShape& s = schematic_.shape(n);
        if (!s.visible) continue;
        p.setPen(toQColor(s.outline));
        // Shrinking by one pixel keeps the one-pixel outline inside the shape's width and height
        // instead of one pixel past its right and bottom edges.
        p.drawRect(rect(s.left, s.top, s.width, s.height).adjusted(0, 0, -1, -1));
    }
    for (int n = 1; n <= 10; ++n) {
        const SchematicLine& l = schematic_.line(n);
        if (!l.visible) continue;
        p.setPen(toQColor(l.color));
        p.drawLine(tw(l.x1), tw(l.y1), tw(l.x2), tw(l.y2));
    }
}

PictureStyleDrawing::PictureStyleDrawing(const Schematic& schematic, int style, QWidget* parent)
    : QWidget(parent), schematic_(schematic), style_(style) {}

// The icon beside or above the three lines, as each arrangement places the picture.
void PictureStyleDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap icon = QIcon(":/icons/picture.png").pixmap(16, 16);
    const bool sideBySide = style_ == LeftNeated || style_ == RightNeated;
    const bool pictureFirst = style_ == LeftNeated || style_ == ClassicR;
    QPoint iconAt;
    QRect lines;
    if (sideBySide) {
        iconAt = pictureFirst ? QPoint(0, 4) : QPoint(width() - 16, 4);
        lines = pictureFirst ? QRect(22, 6, width() - 22, 16) : QRect(0, 6, width() - 22, 16);
    } else {
        iconAt = pictureFirst ? QPoint((width() - 16) / 2, 0) : QPoint((width() - 16) / 2, height() - 16);
        lines = pictureFirst ? QRect(4, 24, width() - 8, 16) : QRect(4, height() - 40, width() - 8, 16);
    }
    p.drawPixmap(iconAt, icon);
    for (int i = 0; i < 3; ++i) {
        // Each style owns three consecutive LineDe entries (style 2 reads 6, 7 and 8), so style_
        // must be 0..3.
        p.setPen(toQColor(schematic_.LineDe[style_ * 3 + i]));
        const int y = lines.top() + i * 5;
        // The third line stops a third of the width short, like the last line of a paragraph.
        p.drawLine(lines.left(), y, lines.right() - (i == 2 ? lines.width() / 3 : 0), y);
    }
}

}  // namespace builder
