#pragma once
// The cockpit's handlers by control and timer, filled in by each game area's
// register.cpp and looked up by the dispatcher (by the control's designer name,
// which is what an event carries).
#include <array>
#include <string_view>
#include <unordered_map>

#include "core/model/timers.h"
#include "core/panel/panel.h"

namespace velorim {

class Cockpit;

using CockpitHandler = void (*)(Cockpit&);
using KeyHandler = void (*)(Cockpit&, int keyCode);

struct CockpitHandlers {
  std::unordered_map<std::string_view, CockpitHandler> click;
  std::array<CockpitHandler, kTimerCount> tick{};
  KeyHandler keyDown = nullptr;
  KeyHandler keyUp = nullptr;

  void onClick(Control Panel::*control, CockpitHandler h) { click[Panel::nameOf(control)] = h; }
  void onTick(TimerId id, CockpitHandler h) { tick[static_cast<size_t>(id)] = h; }
  CockpitHandler tickHandler(TimerId id) const { return tick[static_cast<size_t>(id)]; }
};

// Each area adds its handlers in its own register.cpp.
void registerSystemsHandlers(CockpitHandlers& h);
void registerFlightHandlers(CockpitHandlers& h);
void registerSwitchesHandlers(CockpitHandlers& h);
void registerStarfieldHandlers(CockpitHandlers& h);
void registerScreensHandlers(CockpitHandlers& h);

}  // namespace velorim
