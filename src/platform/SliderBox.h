#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>
#include <QString>

namespace platform {

// A box fed by a slider: each Change of the slider (arrow, track, keyboard, end of a drag, or a
// value set from code) writes the slider's value and the unit ("" or "%") into the box, then
// raises changed(). The box stays a box the user may type into; typing does not move the slider.
class SliderBox : public QObject {
    Q_OBJECT
  public:
    // Binds a box and a slider the window has placed.
    SliderBox(QLineEdit* box, QScrollBar* slider, const QString& unit, QObject* owner);

    // A box above a slider in a small captioned frame (735 x 735 twips) at left, top of the parent;
    // the slider runs from 0 to 32767 and the box starts with `text`.
    static SliderBox* framed(QWidget* parent, const QString& caption, int left, int top, const QString& text,
                             const QString& unit, QObject* owner);

    // Hands a framed set's controls to the members a window names them by.
    void exposeAs(QGroupBox*& frame, QLineEdit*& box, QScrollBar*& slider) const;

    QLineEdit* box() const { return box_; }
    QScrollBar* slider() const { return slider_; }
    // The frame of a framed set; none for a set placed by the window.
    QGroupBox* frame() const { return frame_; }

  signals:
    // After the box took the slider's new value.
    void changed();

  private:
    QLineEdit* box_;
    QScrollBar* slider_;
    QString unit_;
    QGroupBox* frame_ = nullptr;
};

}  // namespace platform
