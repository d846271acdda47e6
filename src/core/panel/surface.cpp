#include "core/panel/surface.h"

#include "core/panel/control.h"

namespace velorim {

namespace {
// The cockpit's client area in pixels. All the room the surface needs is
// taken when the cockpit opens, so a long game's trail of meteors never
// grows its memory.
constexpr int kAreaWidth = 9570 / TwipsPerPixel;
constexpr int kAreaHeight = 7140 / TwipsPerPixel;
// The radar scope, where the game plots.
constexpr size_t kScopePixels = (2925 - 1845) / TwipsPerPixel * (3210 - 1410) / TwipsPerPixel;
}  // namespace

CockpitSurface::CockpitSurface() : byPixel_(static_cast<size_t>(kAreaWidth) * kAreaHeight, -1) {
  // Touched now, not in the middle of a game.
  points_.resize(kScopePixels + 256);
  points_.clear();
  writtenAt_.resize(kScopePixels + 256);
  writtenAt_.clear();
  recent_.reserve(2 * kRecentWrites);
}

void CockpitSurface::plot(float x, float y, Color c) {
  if (!(x >= 0 && y >= 0 && x < kAreaWidth * TwipsPerPixel && y < kAreaHeight * TwipsPerPixel))
    return;
  const auto px = static_cast<size_t>(x / TwipsPerPixel);
  const auto py = static_cast<size_t>(y / TwipsPerPixel);
  int32_t& slot = byPixel_[py * kAreaWidth + px];
  ++revision_;
  if (slot < 0) {
    slot = static_cast<int32_t>(points_.size());
    points_.push_back({x, y, c});
    writtenAt_.push_back(revision_);
  } else {
    points_[static_cast<size_t>(slot)] = {x, y, c};
    writtenAt_[static_cast<size_t>(slot)] = revision_;
  }
  // Kept between one and two thousand writes long, in the room taken above.
  if (recent_.size() == 2 * kRecentWrites) {
    recent_.erase(recent_.begin(), recent_.begin() + kRecentWrites);
    recentFrom_ += kRecentWrites;
  }
  recent_.push_back(slot);
}

}  // namespace velorim
