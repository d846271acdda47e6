#include "core/systems/radar.h"

#include <string_view>

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/translatable.h"
#include "core/systems/damage.h"

namespace velorim {

namespace {

// The scope, in cockpit twips.
constexpr float kScopeTop = 1410;
constexpr float kScopeBottom = 3210;
constexpr int32_t kPassEnd = 3200;  // a meteor below this has crossed the scope

constexpr double kTracking = 3;  // MeteorState
constexpr double kIdle = 5;
constexpr double kOnCourse = 5;  // CollisionCourse
constexpr double kClear = 2;

constexpr TextConstant kCollisionAlert = VELORIM_TR("Alerta de colisão !");

void sweep(Cockpit& c) {
  Control& line = c.panel.radarSweep;
  line.Y1 = static_cast<float>(line.Y1 - 200.0);
  line.Y2 = line.Y1;
  if (line.Y1 < kScopeTop) {
    storeInt16(c.vars.Energy, c.vars.Energy - 2);  // each full sweep costs energy
    line.Y1 = line.Y2 = kScopeBottom;
  }
}

void spawn(Cockpit& c) {
  CockpitVars& v = c.vars;
  c.reseedRandom();
  int n = c.random().draw(70);
  if (c.hardMode) n = 15;  // a meteor follows the other without a pause
  if (v.MeteorState == kIdle && n == 15) {
    const int m = c.random().draw(1020);  // same sequence, no second reseed
    v.MeteorX = static_cast<float>(1880 + m);
    v.MeteorState = kTracking;
    v.MeteorY = static_cast<int32_t>(kScopeTop);
  }
}

}  // namespace

void radarSwitchClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  Panel& p = c.panel;
  if (p.viewOverlay.Visible) return;  // the verdict is given
  // The radar is not switched while a meteor heads for the pod.
  if (v.CollisionCourse == kOnCourse) return;
  if (p.radarLamp.BackColor == colors::LampIdle) {
    p.radarLamp.BackColor = colors::LampOk;
    p.radarSweep.Visible = true;
    c.timers.Timer1.enable();
    p.radarSweep.Y1 = p.radarSweep.Y2 = kScopeBottom;
    v.MeteorState = kIdle;  // a meteor tracked before is forgotten
  } else {
    p.radarLamp.BackColor = colors::LampIdle;
    p.radarSweep.Visible = false;
    c.timers.Timer1.disable();
  }
  c.focusView();
}

void radarTick(Cockpit& c) {
  CockpitVars& v = c.vars;
  sweep(c);
  spawn(c);
  if (v.MeteorState == kIdle) return;

  // Judged before the meteor moves, so a dodge counts on the next tick.
  if (v.MeteorX > 2310 && v.MeteorX < 2480) {
    v.CollisionCourse = kOnCourse;
    raiseAlert(c);
    if (c.panel.messageLine.Caption != kCollisionAlert) postMessage(c, kCollisionAlert);
  } else {
    v.CollisionCourse = kClear;
  }

  storeInt32(v.MeteorY, static_cast<double>(v.MeteorY) + 15);
  if (v.CollisionCourse == kOnCourse && v.MeteorY > kPassEnd) hullBreach(c);

  if (v.MeteorY > kPassEnd) {
    v.MeteorState = kIdle;
  } else {
    const auto x = static_cast<float>(v.MeteorX);
    const auto y = static_cast<float>(v.MeteorY);
    c.panel.surface.plot(x, y, colors::Green);
    c.panel.surface.plot(static_cast<float>(v.MeteorX - 10), y, colors::Green);
  }
}

}  // namespace velorim
