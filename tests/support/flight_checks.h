#pragma once
// The soaks' check of each minute in flight, in the core alone (bench/soak_core.cpp)
// and through the real windows (tests/monkey/soak.cpp): the pod still flies, the
// view holds one frame of stars and the cockpit surface no more points than the
// radar's scope has pixels.
#include <cstddef>
#include <string>

namespace velorim::support {

inline constexpr size_t kViewPoints = 101;  // one frame: every star once
// The radar plots meteors only on its scope: 70 x 120 pixels at most.
inline constexpr size_t kScopePixels = 70 * 120;

// What is wrong with `flight` (a Flight or a ShellFlight) at `minute`; empty when nothing is.
template <typename AnyFlight>
std::string minuteInFlightProblem(AnyFlight& flight, int minute) {
  if (!flight.flying()) return "the pod stopped flying at minute " + std::to_string(minute);
  const size_t view = flight.cockpit().panel.viewPixels.points().size();
  if (view != kViewPoints)
    return "the view holds " + std::to_string(view) + " points at minute " + std::to_string(minute);
  const size_t surface = flight.cockpit().panel.surface.points().size();
  if (surface > kScopePixels)
    return "the cockpit surface holds " + std::to_string(surface) + " points";
  return {};
}

}  // namespace velorim::support
