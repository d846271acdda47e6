/*
 * Flies a game by clicking the shell's windows, and goes through GameShell::run only for what it
 * sets directly, the Earth's position and the supplies.
 */
#include "shell_flight.h"

#include "headless.h"

namespace velorim::support {

bool ShellFlight::takeOff() {
  if (!clickControl(shell_, Window::StartScreen, "Command1")) return false;  // "Inicia"
  if (!clickControl(shell_, Window::Cockpit, "Command8")) return false;      // eject
  if (!clickControl(shell_, Window::Cockpit, "SSRibbon1")) return false;     // radar on
  shell_.run([&](Program::Edit& e) { pushEarthOutOfView(*e.cockpit()); });
  return cockpit().timers.Timer1.enabled();
}

void ShellFlight::topUp() {
  // With no cockpit open there is nothing to fill, and the edit would dereference null.
  if (shell_.program().cockpit())
    shell_.run([&](Program::Edit& e) { topUpSupplies(*e.cockpit(), design_); });
}

bool ShellFlight::flying() {
  return radarStarsAndReentryTick(shell_.program().cockpit()) && shell_.history().boxes.empty();
}

}  // namespace velorim::support
