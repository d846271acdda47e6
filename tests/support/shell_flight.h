#pragma once
// A game in flight through the real windows, for the GUI soak and the GUI
// benchmarks: "Inicia" and the eject button clicked on the windows, the radar
// switched on with its ribbon, and the Earth pushed out of the view so that
// the dimensional anomaly seeds the star field. Between chunks of game time
// the pod's supplies are topped up, as Flight (flight.h) does for the core.
#include "app/game/shell.h"
#include "flight.h"

namespace velorim::support {

class ShellFlight {
 public:
  // `shell` was made with `record`, so that a box shows in its history.
  explicit ShellFlight(game::GameShell& shell) : shell_(shell) {}

  // From the start screen to the pod in flight with the radar on; the star
  // field starts on the reentry ticks that follow. False when it got stuck.
  bool takeOff();

  // Energy, air, the suit, the heat gauge, the hull and the log back to safe
  // values, and the solar level below the radiation that stops the radar.
  void topUp();

  // Cockpit open, radar, star field and reentry ticking, and no box shown
  // (a death or the verdict would show one).
  bool flying();

  const Cockpit& cockpit() { return *shell_.program().cockpit(); }

 private:
  game::GameShell& shell_;
  const Panel design_;  // the controls' design values
};

}  // namespace velorim::support
