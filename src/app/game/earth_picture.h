#pragma once
// The Earth picture of the external view: made once per size, on a worker
// thread while the start screen is up, so that the cockpit finds it ready.
#include <QImage>
#include <future>

namespace velorim::game {

// The Earth picture at the size the view needs at this scale; cached.
QImage earthForScale(double factor, qreal devicePixelRatio);
// Starts making it on a worker thread; the cockpit then finds it ready.
std::shared_future<QImage> prepareEarth(double factor, qreal devicePixelRatio);
// Stops making that picture, if it is not made yet, and waits until its worker has let go.
void abandonEarth(const std::shared_future<QImage>& picture);

}  // namespace velorim::game
