#include "panel/surface.h"

#include <cmath>

#include "panel/control.h"

namespace velorim {

void CockpitSurface::plot(float x, float y, Color c) {
  auto px = static_cast<int64_t>(std::floor(x / TwipsPerPixel));
  auto py = static_cast<int64_t>(std::floor(y / TwipsPerPixel));
  uint64_t key = (static_cast<uint64_t>(px) << 32) ^ static_cast<uint32_t>(py);
  auto [it, added] = byPixel_.try_emplace(key, points_.size());
  if (added)
    points_.push_back({x, y, c});
  else
    points_[it->second] = {x, y, c};
  ++revision_;
}

}  // namespace velorim
