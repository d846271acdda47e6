#pragma once
// While the game is paused: the "PAUSA" sign over the external view, on a
// layer over the whole cockpit that takes every click, so nothing under it
// can be pressed until the game goes on.
#include <QRect>
#include <QWidget>

#include "scale.h"

namespace velorim::game {

class PauseSign : public QWidget {
  Q_OBJECT
 public:
  // Over all of `cockpit`; `view` is the external view in the cockpit's pixels.
  PauseSign(QWidget* cockpit, const QRect& view, const Scale& scale);
  QRect view() const { return view_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  QRect view_;
  Scale scale_;
};

}  // namespace velorim::game
