#pragma once

#include <QWidget>

#include "builder/Schematic.h"

namespace builder {

// Paints page 2's schematic of the layout from its geometry and colours (twips to pixels).
class SchematicView : public QWidget {
    Q_OBJECT
  public:
    SchematicView(const Schematic& schematic, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Schematic& schematic_;
};

// The little drawing of one picture arrangement: a picture icon and three text lines (LineDe).
class PictureStyleDrawing : public QWidget {
    Q_OBJECT
  public:
    PictureStyleDrawing(const Schematic& schematic, int style, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Schematic& schematic_;
    int style_;
};

}  // namespace builder
