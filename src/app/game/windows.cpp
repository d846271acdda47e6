#include "windows.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <mutex>

#include "form_window.h"
#include "look.h"
#include "look_table.h"
#include "shell.h"

namespace velorim::game {

namespace {

QSize earthSize(double factor, qreal dpr) {
  // Big enough for the largest the Earth grows to in the view (about 9400
  // twips tall), so it stays sharp while it fills the camera.
  const int height = std::min(2400, static_cast<int>(std::ceil(660 * factor * dpr)));
  return QSize(height * 534 / 614, height);
}

// The Earth takes a second or so to generate: made once per size, possibly on
// a worker thread while the start screen is up, one at a time.
std::shared_future<QImage> earthFuture(const QSize& size, std::launch how) {
  static std::mutex mutex;
  static std::map<std::pair<int, int>, std::shared_future<QImage>> made;
  static std::mutex paint;
  std::lock_guard<std::mutex> lock(mutex);
  auto& f = made[{size.width(), size.height()}];
  if (!f.valid())
    f = std::async(how, [size] {
          std::lock_guard<std::mutex> one(paint);
          return look::earth(size);
        }).share();
  return f;
}

}  // namespace

QImage earthForScale(double factor, qreal dpr) {
  return earthFuture(earthSize(factor, dpr), std::launch::deferred).get();
}

std::shared_future<QImage> prepareEarth(double factor, qreal dpr) {
  return earthFuture(earthSize(factor, dpr), std::launch::async);
}

FormWindow* makeWindow(GameShell& shell, GameWindow& core) {
  const WindowLook& look = windowLook(core.id());
  auto* w = new FormWindow(shell, core.form(), look);
  const ViewParts view = look.view ? look.view(core) : ViewParts{};
  core.forEach([&](Control& c) {
    // The view shows the controls inside it itself.
    if (&c == view.picture || &c == view.image || &c == view.overlay) return;
    w->add(c, controlLook(core.id(), c));
  });
  if (view.picture)
    w->addView(*view.picture, *view.image, *view.overlay, *view.stars,
               earthForScale(shell.scale().factor, w->devicePixelRatioF()));
  if (view.surface) w->setSurface(view.surface);
  return w;
}

}  // namespace velorim::game
