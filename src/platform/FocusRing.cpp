/*
 * A focus ring is drawn as a separate sibling widget over the area. It follows the area's
 * geometry, visibility, stacking and parent through an event filter and the application's
 * focusChanged signal. A mask cuts it down to a frame kRingWidth wide, so only the edge is
 * painted. It deletes itself when the area is destroyed.
 */
#include "platform/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

constexpr int kRingWidth = 2;

// Laid over the area (only the ring is its own, through its mask), above it among its siblings,
// and shown while the focus is within the area.
class FocusRing : public QWidget {
  public:
    // Parented to the area's parent, it is a sibling, not a child that the area's own drawing
    // would cover.
    explicit FocusRing(QWidget* area) : QWidget(area->parentWidget()), area_(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        area->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
        // Between the area's destruction and the deferred delete, area_ is null and follow does
        // nothing.
        connect(area, &QObject::destroyed, this, &QObject::deleteLater);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == area_) switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ZOrderChange:
                case QEvent::ParentChange:
                    follow();
                    break;
                default:
                    break;
            }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }

  private:
    bool focusWithinArea() const {
        const QWidget* focus = QApplication::focusWidget();
        // The focus counts only while the area itself is visible.
        return area_ && focus && (focus == area_ || area_->isAncestorOf(focus)) && area_->isVisible();
    }

    void follow() {
        if (!area_) return;
        if (!focusWithinArea() || !area_->parentWidget()) {
            hide();
            return;
        }
        // After a ParentChange the ring moves along to the area's new parent.
        if (parentWidget() != area_->parentWidget()) setParent(area_->parentWidget());
        // The mask is rebuilt only when the geometry changes: a 100×30 area gives a 96×26 hole,
        // leaving a 2-pixel frame.
        if (geometry() != area_->geometry()) {
            setGeometry(area_->geometry());
            const QRect inner = rect().adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
            setMask(QRegion(rect()).subtracted(QRegion(inner)));
        }
        show();
        // Raised at each follow, the ring stays above the area after a ZOrderChange.
        raise();
    }

    QPointer<QWidget> area_;
};

}  // namespace

void showFocusRing(QWidget* area) {
    // An area without a parent gets no ring.
    if (area && area->parentWidget()) new FocusRing(area);
}

}  // namespace platform
