/*
 * Translates between window identities and their names through one table, and finds controls by
 * walking the list each window supplies in forEach.
 */
#include "core/panel/game_window.h"

namespace velorim {

namespace {

struct Names {
  const char* designer;
  const char* plain;
};
// Indexed by the value of Window, so the rows must keep the enumeration's order: Cockpit is 1 and
// gives Form1.
constexpr std::array<Names, kWindowCount> kNames = {{
    {"Form3", "the start screen"},
    {"Form1", "the cockpit"},
    {"Form2", "the control panel"},
    {"frmAbout", "the about box"},
}};

}  // namespace

const char* windowName(Window w) {
  return kNames[static_cast<size_t>(w)].designer;
}

std::string windowDescription(Window w) {
  return std::string(kNames[static_cast<size_t>(w)].plain) + " (" + windowName(w) + ")";
}

std::optional<Window> windowNamed(std::string_view name) {
  for (Window w : kAllWindows)
    if (name == windowName(w)) return w;
  return std::nullopt;
}

void GameWindow::forEach(const std::function<void(const Control&)>& f) const {
  const_cast<GameWindow*>(this)->forEach([&](Control& c) { f(c); });
}

Control* GameWindow::find(std::string_view name, int index) {
  Control* found = nullptr;
  forEach([&](Control& c) {
    // The walk cannot be stopped early, so the test of found keeps the first match when a later
    // control also fits.
    if (!found && c.index == index && name == c.name) found = &c;
  });
  return found;
}

}  // namespace velorim
