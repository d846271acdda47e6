#pragma once
// The cockpit window: as designed (CockpitWindow, its window and instrument
// panel) and while a game is open in it (Cockpit, with its timers and the
// services that every handler uses). Built afresh at each opening.
#include <string_view>

#include "core/model/platform.h"
#include "core/model/program_config.h"
#include "core/model/timers.h"
#include "core/model/vars.h"
#include "core/numeric/random.h"
#include "core/panel/game_window.h"
#include "core/panel/panel.h"

namespace velorim {

// Thrown to end the game from inside any handler. The dispatcher catches it,
// closes the cockpit and returns: nothing more of the abandoned handler runs.
struct GameEnded {};

// Form1 with its design values: the window and every control of its panel.
class CockpitWindow : public GameWindow {
 public:
  CockpitWindow();
  CockpitWindow(const CockpitWindow&) = delete;
  CockpitWindow& operator=(const CockpitWindow&) = delete;

  Control Form1;  // the window itself: place, size, enabled, shown
  Panel panel;

  Control& form() override { return Form1; }
  void forEach(const std::function<void(Control&)>& f) override { panel.forEach(f); }
  using GameWindow::forEach;
};

// What the game's window flow offers the cockpit: "Controle Geral" and the
// verdict open the control panel.
class WindowFlow {
 public:
  virtual void openControlPanel() = 0;

 protected:
  ~WindowFlow() = default;
};

// The run's services a cockpit works with; they outlive every cockpit.
struct CockpitServices {
  Platform& platform;
  Random& random;
  const Clock& clock;
  const ProgramConfig& config;
  CockpitVars& vars;
  WindowFlow& flow;
};

class Cockpit : public CockpitWindow {
 public:
  explicit Cockpit(const CockpitServices& services);

  CockpitVars& vars;  // the run's variables, outliving this window
  Timers timers;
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
  void openControlPanel() { services_.flow.openControlPanel(); }

  Random& random();
  // Reseeds the random source from the clock; a handler that draws does this
  // once, right before its first draw.
  void reseedRandom();
  int64_t now() const;
  char decimalSeparator() const;
  Platform& platform() { return services_.platform; }

 private:
  CockpitServices services_;
};

}  // namespace velorim
