#pragma once
// Points plotted on a drawing surface, kept so that every front end can show
// exactly what the game drew. `revision` moves on with each change.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/panel/colors.h"

namespace velorim {

struct PlottedPoint {
  float x = 0, y = 0;
  Color color = 0;
  bool operator==(const PlottedPoint&) const = default;
};

// The view: cleared and redrawn every frame, so it holds only the current points.
class ViewSurface {
 public:
  ViewSurface() { points_.reserve(128); }
  void clear() {
    points_.clear();
    ++revision_;
  }
  void plot(float x, float y, Color c) {
    points_.push_back({x, y, c});
    ++revision_;
  }
  const std::vector<PlottedPoint>& points() const { return points_; }
  uint64_t revision() const { return revision_; }

 private:
  std::vector<PlottedPoint> points_;
  uint64_t revision_ = 0;
};

// The cockpit's own surface, in twips: nothing clears it during a game, and a
// point plotted on a pixel replaces what was there, so it never holds more
// points than the pixels that were ever drawn on.
class CockpitSurface {
 public:
  CockpitSurface();
  // Points outside the cockpit's client area have nowhere to show and are dropped.
  void plot(float x, float y, Color c);
  const std::vector<PlottedPoint>& points() const { return points_; }
  // The revision at which point i was last written, so that a front end can
  // draw just what changed since it last looked.
  uint64_t writtenAt(size_t i) const { return writtenAt_[i]; }
  uint64_t revision() const { return revision_; }

  // Calls f(i) for every point written after revision `since`, in the order
  // of the writes (a point written twice comes twice), without looking at the
  // others. False, calling nothing, when that is longer ago than the surface
  // keeps: then every point must be looked at.
  template <typename F>
  bool forEachWrittenSince(uint64_t since, F&& f) const {
    if (since > revision_ || since < recentFrom_) return false;
    for (size_t k = static_cast<size_t>(since - recentFrom_); k < recent_.size(); ++k)
      f(static_cast<size_t>(recent_[k]));
    return true;
  }

  // How many of the latest writes forEachWrittenSince() can always reach.
  static constexpr size_t kRecentWrites = 1024;

 private:
  std::vector<PlottedPoint> points_;
  std::vector<uint64_t> writtenAt_;
  std::vector<int32_t> byPixel_;  // index into points_ per pixel, -1 when empty
  uint64_t revision_ = 0;
  // The points of the latest writes; recent_[k] was written at revision recentFrom_ + k + 1.
  std::vector<int32_t> recent_;
  uint64_t recentFrom_ = 0;
};

}  // namespace velorim
