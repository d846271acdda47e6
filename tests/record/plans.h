#pragma once
// Games played on purpose toward each ending, as the player's inputs only:
// clicks, the hard-mode box, keys, time passing, "Finalizar" or the program's
// end. The same plan plays in the core alone (to find seeds whose chance
// leads where the plan aims) and through the real windows.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/panel/window_id.h"
#include "record/recording.h"

namespace velorim::record::testing {

struct Step {
  enum Kind { Click, Check, Press, Wait, ClickUntilClosed, Finish, Quit };
  Kind kind;
  Window window = Window::Cockpit;
  std::string_view control;
  int count = 1;   // presses, clicks
  int code = 0;    // key code (32 space, 37 left)
  int64_t ms = 0;  // waits
};

struct Plan {
  const char* name;
  Ending aim;
  std::vector<Step> steps;
};

inline Step click(std::string_view control, Window w = Window::Cockpit) {
  return {Step::Click, w, control};
}
inline Step inicia() {
  return click("Command1", Window::StartScreen);
}
inline Step hardMode() {
  return {Step::Check, Window::StartScreen, "Check1"};
}
inline Step press(int code, int count = 1) {
  return {Step::Press, Window::Cockpit, {}, count, code};
}
inline Step wait(int64_t ms) {
  return {Step::Wait, Window::Cockpit, {}, 1, 0, ms};
}
inline Step finish() {
  return {Step::Finish, Window::Cockpit, {}};
}
inline Step quit() {
  return {Step::Quit, Window::Cockpit, {}};
}

inline const std::vector<Plan>& plans() {
  static const std::vector<Plan> all = {
      {"finalizar",
       Ending::Finalizar,
       {inicia(), click("Command8"), wait(10000), press(32, 3), finish()}},
      {"finalizar_hard",
       Ending::Finalizar,
       {hardMode(), inicia(), click("Command8"), wait(8000), press(37, 2), finish()}},
      {"energy_death_hard",
       Ending::EnergyDeath,
       {hardMode(), inicia(), click("Command8"), click("Command13"), press(32, 50),
        click("Command15"), wait(120000), finish()}},
      {"oxygen_death",
       Ending::OxygenDeath,
       {inicia(), click("Command8"), click("Command6"), click("Command4"), wait(600000), finish()}},
      {"heat_explosion",
       Ending::HeatExplosion,
       {inicia(), click("Command8"), click("Command6"), click("Command4"), wait(600000), finish()}},
      {"breach_explosion",
       Ending::BreachExplosion,
       {inicia(), click("Command8"), click("SSRibbon1"), wait(600000), finish()}},
      // "GSR" on and off: two messages a click, until the log overflows.
      {"log_explosion",
       Ending::LogExplosion,
       {inicia(), {Step::ClickUntilClosed, Window::Cockpit, "Command6", 800}, finish()}},
      {"reentry_success",
       Ending::ReentrySuccess,
       {inicia(), click("Command8"), click("Command13"), click("Command13"), press(32, 193),
        click("Command4"), wait(200000), finish()}},
      {"reentry_destroyed",
       Ending::ReentryDestroyed,
       {inicia(), click("Command8"), click("Command13"), click("Command13"), press(32, 193),
        press(37), click("Command4"), wait(200000), finish()}},
      {"quit_in_flight",
       Ending::Quit,
       {inicia(), click("Command8"), wait(3000), press(32, 2), quit()}},
      {"quit_after_the_verdict",
       Ending::ReentrySuccess,
       {inicia(), click("Command8"), click("Command13"), click("Command13"), press(32, 193),
        click("Command4"), wait(200000), quit()}},
  };
  return all;
}

}  // namespace velorim::record::testing
