#pragma once
// A game in flight through the real windows, for the GUI soak and the GUI
// benchmarks: "Inicia" and the eject button clicked on the windows, the radar
// switched on with its ribbon, and the Earth pushed out of the view so that
// the dimensional anomaly seeds the star field. Between chunks of game time
// the pod's supplies are topped up, as bench/flight.h does for the core alone.
#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <string_view>

#include "form_window.h"
#include "game_config.h"
#include "panel/colors.h"
#include "panel/panel.h"
#include "shell.h"

namespace velorim::bench {

// A game for measuring: scale 1 on a 1080p desktop, silent, boxes answered
// at once, the same seed every run; `realTime` false lets the caller move time.
inline game::ShellOptions headlessOptions(bool realTime) {
  game::ShellOptions o;
  o.scale = 1;
  o.realTime = realTime;
  o.answerBoxes = true;
  o.record = true;
  o.sound = false;
  o.seed = 1;
  o.screen = QRect(0, 0, 1920, 1080);
  o.config = game::gameConfig(false);
  return o;
}

// Lets queued paints and deletions run.
inline void settle() {
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// A real click at a control's centre, through the window system.
inline bool clickOn(game::GameShell& shell, Window w, std::string_view name) {
  game::FormWindow* f = shell.window(w);
  if (!f || !f->isVisible()) return false;
  const QRect r = f->controlRect(name);
  if (r.isEmpty()) return false;
  QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, r.center());
  settle();
  return true;
}

class ShellFlight {
 public:
  explicit ShellFlight(game::GameShell& shell) : shell_(shell) {}

  // From the start screen to the pod in flight with the radar on; the star
  // field starts on the reentry ticks that follow. False when it got stuck.
  bool takeOff() {
    if (!clickOn(shell_, Window::StartScreen, "Command1")) return false;  // "Inicia"
    if (!clickOn(shell_, Window::Cockpit, "Command8")) return false;      // eject
    if (!clickOn(shell_, Window::Cockpit, "SSRibbon1")) return false;     // radar on
    shell_.run([&] {
      Control& earth = cockpit().panel.Image6;
      earth.Left = -(earth.Width + 2000);
    });
    return cockpit().timers.Timer1.enabled();
  }

  // Energy, air, the suit, the heat gauge, the hull and the log back to safe
  // values, and the solar level below the radiation that stops the radar.
  void topUp() {
    if (!shell_.program().cockpit) return;
    shell_.run([&] {
      Cockpit& c = cockpit();
      c.vars.Energy = 4000;
      for (Control Panel::*tank : {&Panel::Line3, &Panel::Line4, &Panel::Line5})
        c.panel.*tank = design_.*tank;
      c.vars.OxygenWarned = false;
      c.panel.TrajAr = design_.TrajAr;
      c.panel.Line16 = design_.Line16;
      if (c.vars.SolarLevel > 40) c.vars.SolarLevel = 40;
      c.panel.Line21.Visible = c.panel.Line22.Visible = true;
      c.panel.Label24.BackColor = colors::LampOk;
      if (c.panel.Text1.Caption.size() > 20000) c.panel.Text1.Caption.clear();
    });
  }

  // Cockpit open, radar, star field and reentry ticking, and no box shown
  // (a death or the verdict would show one).
  bool flying() const {
    const Cockpit* c = shell_.program().cockpit.get();
    return c && c->timers.Timer1.enabled() && c->timers.Timer2.enabled() &&
           c->timers.Timer3.enabled() && shell_.history().boxes.empty();
  }

  Cockpit& cockpit() { return *shell_.program().cockpit; }

 private:
  game::GameShell& shell_;
  const Panel design_;  // the controls' design values
};

}  // namespace velorim::bench
