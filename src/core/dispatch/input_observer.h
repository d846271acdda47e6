#pragma once
// Who may watch what reaches the game, without changing any of it: a flight
// recorder keeps every input with its time so that a game can be played again.
#include "core/dispatch/event.h"

namespace velorim {

class InputObserver {
 public:
  virtual ~InputObserver() = default;
  // An event the dispatcher accepted, before it is routed. Ticks that the
  // drivers deliver are not events: they come as wakes.
  virtual void eventAccepted(const Event& event) = 0;
  // A driver is about to deliver the ticks due at the clock's time (the
  // real-time driver's wake, or one instant of virtual time).
  virtual void ticksDue() = 0;
  // "Inicia": the cockpit is about to open and load, with the run's state as
  // the new game finds it.
  virtual void cockpitOpening(bool hardMode) = 0;
  // The cockpit closed: the game is over, whatever ended it.
  virtual void cockpitClosed() = 0;
  // The program is about to end with every window ("Sai do jogo", a quit request).
  virtual void quitting() = 0;
  // A handler, a tick or quit has finished: the game is idle again.
  virtual void settled() = 0;
};

}  // namespace velorim
