#pragma once
// A game in flight with the radar sweeping and the star field running, for
// the benchmarks and the soaks. Between chunks of game time the pod's
// supplies are topped up so that it flies for as long as we like: energy,
// air, the suit, the heat gauge, the hull and the log go back to safe values,
// and the solar level is held below the radiation that would knock the radar
// out. Everything else is the game as it plays. Flight flies the core alone;
// shell_flight.h flies the same through the real windows.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/model/cockpit.h"
#include "core/model/platform.h"
#include "core/numeric/random.h"
#include "core/panel/colors.h"
#include "core/panel/panel.h"
#include "core/screens/program.h"

namespace velorim::support {

// Answers every box at once and keeps nothing, so that what grows is the game.
class QuietPlatform final : public Platform {
 public:
  void messageBox(std::string_view, std::string_view, BoxIcon) override { ++boxes; }
  void playSound(std::string_view) override {}
  void focus(FocusTarget) override {}
  void setScreenPointer(ScreenPointer) override {}
  int openAddress(std::string_view) override { return 42; }
  ScreenSize screenSize() const override { return {}; }
  int64_t boxes = 0;
};

// The dimensional anomaly: the Earth slips out of the view on the next
// reentry tick, and the tick after that seeds the star field.
inline void pushEarthOutOfView(Cockpit& c) {
  Control& earth = c.panel.earthImage;
  earth.Left = -(earth.Width + 2000);
}

// Supplies back to safe values (run it as a handler); `design` holds the
// controls' design values.
inline void topUpSupplies(Cockpit& c, const Panel& design) {
  c.vars.Energy = 4000;
  for (Control Panel::*tank : {&Panel::airTank1Level, &Panel::airTank2Level, &Panel::airTank3Level})
    c.panel.*tank = design.*tank;
  c.vars.OxygenWarned = false;
  c.panel.suitAirGauge = design.suitAirGauge;
  c.panel.heatGauge = design.heatGauge;  // cool again: no heat events
  if (c.vars.SolarLevel > 40) c.vars.SolarLevel = 40;
  // The hull is mended, so meteors never add up to the third breach.
  c.panel.crosshairHorizontal.Visible = c.panel.crosshairVertical.Visible = true;
  c.panel.batteryALamp.BackColor = colors::LampOk;
  if (c.panel.messageLog.Caption.size() > 20000) c.panel.messageLog.Caption.clear();
}

// The cockpit is open with the radar, the star field and the reentry ticking.
inline bool radarStarsAndReentryTick(const Cockpit* c) {
  return c && c->timers.Timer1.enabled() && c->timers.Timer2.enabled() &&
         c->timers.Timer3.enabled();
}

class Flight {
 public:
  static constexpr int64_t kChunkMs = 1000;

  explicit Flight(uint64_t seed = 1) : program_(platform_, std::make_unique<SeededRandom>(seed)) {
    program_.start();
    program_.dispatch(Event::click(Window::StartScreen, "Command1"));  // "Inicia"
    program_.dispatch(Event::click(Window::Cockpit, "Command8"));      // eject
    program_.dispatch(Event::click(Window::Cockpit, "SSRibbon1"));     // radar on
    program_.runAsHandler([&](Program::Edit& e) { pushEarthOutOfView(*e.cockpit()); });
    run(kChunkMs);
    if (!flying()) throw std::runtime_error("the pod did not reach flight with radar and stars");
  }

  // Advances game time chunk by chunk, topping up after each.
  void run(int64_t ms) {
    for (int64_t done = 0; done < ms; done += kChunkMs) {
      program_.advanceTo(program_.clock().now() + std::min(kChunkMs, ms - done));
      topUp();
    }
  }

  // The game runs as it should: cockpit open, radar and star field ticking,
  // and no box was ever shown (a death or the verdict would show one).
  bool flying() const {
    return radarStarsAndReentryTick(program_.cockpit()) && platform_.boxes == 0;
  }

  Program& program() { return program_; }
  const Cockpit& cockpit() const { return *program_.cockpit(); }
  int64_t now() const { return program_.clock().now(); }

 private:
  void topUp() {
    if (program_.cockpit())
      program_.runAsHandler([&](Program::Edit& e) { topUpSupplies(*e.cockpit(), design_); });
  }

  QuietPlatform platform_;
  Program program_;
  const Panel design_;  // the controls' design values
};

}  // namespace velorim::support
