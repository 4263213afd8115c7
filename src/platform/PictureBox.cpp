/*
 * Keeps drawing in an image the size of the widget: Print and Cls paint into it and ask for a
 * repaint, and paintEvent copies it over the back colour. Each resize rebuilds the image, keeping
 * earlier drawing at the top left.
 */
#include "platform/PictureBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::ensureCanvas() {
    // A 0 x 0 box still gets a 1 x 1 canvas to paint into.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (canvas_.size() == wanted) return;
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.fill(backColor_);
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}

void PictureBox::Cls() {
    ensureCanvas();
    canvas_.fill(backColor_);
    CurrentX = CurrentY = 0;
    update();
}

void PictureBox::Print(const QString& text) {
    ensureCanvas();
    QPainter p(&canvas_);
    p.setFont(drawFont_);
    p.setPen(foreColor_);
    const QFontMetrics metrics(drawFont_);
    // drawText places the baseline, so adding the ascent makes CurrentY the top of the text.
    p.drawText(QPointF(CurrentX, CurrentY + metrics.ascent()), text);
    CurrentX += metrics.horizontalAdvance(text);
    update();
}

int PictureBox::TextWidth(const QString& text) const {
    return QFontMetrics(drawFont_).horizontalAdvance(text);
}

int PictureBox::TextHeight(const QString& text) const {
    (void)text;
    // Every text gives the font's line height, whatever it holds.
    return QFontMetrics(drawFont_).height();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backColor_);
    if (!canvas_.isNull()) p.drawImage(0, 0, canvas_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureCanvas();
}

}  // namespace platform
