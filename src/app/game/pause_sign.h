#pragma once
// While the game is paused: the "PAUSA" sign over the external view, on a
// layer over the whole cockpit that takes every click, so nothing under it
// can be pressed until the game goes on. During a replay: a sign saying so.
#include <QRect>
#include <QString>
#include <QWidget>

#include "app/game/scale.h"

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

// A replay says what it is inside its windows, with no title bar needed: on the game's
// window on top (the cockpit, over its external view; the start screen once the game has
// closed the cockpit), "REPRODUÇÃO 4×" while it plays, the "PAUSA" sign while it is paused
// and "FIM DA REPRODUÇÃO — Esc sai" once it has ended. The mouse goes through it: the
// windows under it still show their tooltips, and at the end the start screen's buttons
// still take clicks.
class ReplaySign : public QWidget {
  Q_OBJECT
 public:
  enum class State { Playing, Paused, Ended };
  // Over all of `window`; `area` is where the sign goes, in the window's pixels. Over the
  // external view (`overView`), the end darkens the view and its sign may spread over the
  // panel either side; elsewhere (beside the start screen's buttons) it keeps to `area`.
  ReplaySign(QWidget* window, const QRect& area, bool overView, const Scale& scale);
  void setState(State state, int speed);
  State state() const { return state_; }
  // What the sign reads.
  QString text() const { return textFor(state_, speed_); }
  static QString textFor(State state, int speed);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRect area_;
  bool overView_;
  Scale scale_;
  State state_ = State::Playing;
  int speed_ = 1;
};

}  // namespace velorim::game
