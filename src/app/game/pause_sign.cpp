/*
 * Two child widgets draw signs over a game window. Each takes its parent's rectangle once, at
 * construction, and paints within a smaller area given in the parent's pixels, which it turns into
 * twips for the art functions while the painter's scale turns them back. The pause layer accepts
 * the mouse events it handles, while the replay one lets the mouse through, and neither takes the
 * focus. The replay sign draws from a stored state and speed, which setState changes before asking
 * for a repaint.
 */
#include "app/game/pause_sign.h"

#include "app/game/language.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "app/art/artwork.h"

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
  // Set before the scaling, so the clip is in pixels as view_ is.
  p.setClipRect(view_);
  // Pixels per twip: at factor 2 a view 300 pixels wide is passed on as 150 * TwipsPerPixel twips,
  // and the scaled painter brings it back to 300 pixels.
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

ReplaySign::ReplaySign(QWidget* window, const QRect& area, bool overView, const Scale& scale)
    : QWidget(window), area_(area), overView_(overView), scale_(scale) {
  setObjectName(QStringLiteral("ReplaySign"));
  setGeometry(window->rect());
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

QString ReplaySign::textFor(State state, int speed) {
  switch (state) {
    case State::Paused:
      return gameText("velorim::game", "PAUSA");
    case State::Ended:
      return gameText("velorim::game", "FIM DA REPRODUÇÃO — Esc sai");
    case State::Playing:
      break;
  }
  // Only Playing leaves the switch, so the speed shows in no other text.
  return gameText("velorim::game", "REPRODUÇÃO %1×").arg(speed);
}

void ReplaySign::setState(State state, int speed) {
  // The replay driver calls this after each batch of steps, so an unchanged state must not cost a
  // repaint.
  if (state == state_ && speed == speed_) return;
  state_ = state;
  speed_ = speed;
  update();
}

void ReplaySign::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double k = scale_.factor / TwipsPerPixel;
  p.scale(k, k);
  const auto twips = [k](const QRect& r) {
    return QRectF(r.x() / k, r.y() / k, r.width() / k, r.height() / k);
  };
  const QRectF area = twips(area_);
  if (state_ == State::Paused) {
    p.setClipRect(area);
    art::paintPauseSign(p, area);
    return;
  }
  if (state_ == State::Playing) {
    art::paintReplaySign(p, area, QRectF(), art::ReplaySignKind::Playing, text());
    return;
  }
  QRectF room = area;
  if (overView_) {
    // Half as wide again as the view, as the window allows, for type the size of PAUSA's.
    const QRectF window = twips(rect());
    // With a view 200 wide at x 20 in a window 1000 wide, the room is 300 wide around centre 120;
    // its left edge, -30, is then moved to 0. Limiting the width to the window's first keeps the
    // clamp's lower bound from passing its upper one.
    room.setWidth(std::min(window.width(), area.width() * 1.5));
    room.moveCenter(area.center());
    room.moveLeft(std::clamp(room.left(), window.left(), window.right() - room.width()));
  }
  art::paintReplaySign(p, room, overView_ ? area : QRectF(), art::ReplaySignKind::Ended, text());
}

}  // namespace velorim::game
