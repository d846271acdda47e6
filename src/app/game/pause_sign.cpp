#include "pause_sign.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "artwork.h"

namespace velorim::game {

PauseSign::PauseSign(QWidget* cockpit, const QRect& view, const Scale& scale)
    : QWidget(cockpit), view_(view), scale_(scale) {
  setObjectName(QStringLiteral("PauseSign"));
  setGeometry(cockpit->rect());
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::NoFocus);
}

void PauseSign::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setClipRect(view_);
  const double k = scale_.factor / TwipsPerPixel;
  p.scale(k, k);
  art::paintPauseSign(p,
                      QRectF(view_.x() / k, view_.y() / k, view_.width() / k, view_.height() / k));
}

// The layer takes the mouse itself: nothing under it hears of it.
void PauseSign::mousePressEvent(QMouseEvent* e) {
  e->accept();
}
void PauseSign::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
}
void PauseSign::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
}
void PauseSign::wheelEvent(QWheelEvent* e) {
  e->accept();
}
void PauseSign::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
}

}  // namespace velorim::game
