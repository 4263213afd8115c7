#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace platform {

// A picture box that keeps what is drawn on it: drawing goes into a canvas that repaints the box.
// Positions are in pixels.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor foreColor() const { return foreColor_; }
    void setDrawFont(const QFont& font) { drawFont_ = font; }
    QFont drawFont() const { return drawFont_; }

    // Clears the drawing to the back colour and puts the current position at the top left.
    void Cls();
    double CurrentX = 0;
    double CurrentY = 0;
    // Draws the text at the current position in the fore colour and draw font; the position moves
    // to the end of the text.
    void Print(const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    const QImage& image() const { return canvas_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ensureCanvas();

    QImage canvas_;
    QColor backColor_{224, 224, 224};
    QColor foreColor_{Qt::black};
    QFont drawFont_;
};

}  // namespace platform
