#include "app/game/earth_picture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>

#include "app/art/artwork.h"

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
struct EarthWork {
  std::mutex mutex;
  std::map<std::pair<int, int>, std::shared_future<QImage>> made;
  std::mutex paint;
  std::atomic<bool> stop{false};  // the game is going: leave the picture unfinished
};

EarthWork& earthWork() {
  static EarthWork work;
  return work;
}

std::shared_future<QImage> earthFuture(const QSize& size, std::launch how) {
  EarthWork& work = earthWork();
  std::lock_guard<std::mutex> lock(work.mutex);
  auto& f = work.made[{size.width(), size.height()}];
  // A picture abandoned half made is made again.
  if (f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
      f.get().isNull())
    f = {};
  if (!f.valid())
    f = std::async(how, [size, &work] {
          std::lock_guard<std::mutex> one(work.paint);
          return art::earthImage(size, &work.stop);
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

void abandonEarth(const std::shared_future<QImage>& picture) {
  if (!picture.valid()) return;
  EarthWork& work = earthWork();
  work.stop = true;
  picture.wait();  // a row at most
  work.stop = false;
}

}  // namespace velorim::game
