#pragma once
// The cockpit window while it is open: its instrument panel and timers, built
// afresh at each opening, and the services that every handler uses.
#include <string_view>

#include "model/platform.h"
#include "model/timers.h"
#include "model/vars.h"
#include "panel/panel.h"

namespace velorim {

class Program;
class Random;

// Thrown to end the game from inside any handler. The dispatcher catches it,
// closes the cockpit and returns: nothing more of the abandoned handler runs.
struct GameEnded {};

class Cockpit {
 public:
  explicit Cockpit(Program& program);
  Cockpit(const Cockpit&) = delete;
  Cockpit& operator=(const Cockpit&) = delete;

  Program& program;
  CockpitVars& v;  // the run's variables, outliving this window
  Control Form1;   // the window itself: place, size, enabled, shown
  Panel p;
  Timers t;
  bool hardMode = false;  // the start screen's box as the cockpit loaded

  void playSound(std::string_view name);
  // A modal box with the program's title; returns once the player closed it.
  void messageBox(std::string_view text, BoxIcon icon = BoxIcon::None);
  [[noreturn]] void endGame();
  // Gives the keyboard focus to the view; refused (false) while the view or
  // the window cannot take it.
  bool focusView();
  // Gives the input focus to the cockpit window; refused while it is disabled.
  bool focusWindow();

  Random& random();
  // Reseeds the random source from the clock; a handler that draws does this
  // once, right before its first draw.
  void reseedRandom();
  int64_t now() const;
  char decimalSeparator() const;
};

}  // namespace velorim
