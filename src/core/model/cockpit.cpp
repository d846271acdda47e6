/*
 * Builds the initially hidden cockpit window and passes handlers' requests for sound, boxes,
 * focus, random numbers and time to services held by reference.
 */
#include "core/model/cockpit.h"

namespace velorim {

CockpitWindow::CockpitWindow() : GameWindow(Window::Cockpit) {
  Form1 = makeControl(ControlKind::Window, "Form1", 1410, 615, 9480, 6975);
  Form1.BackColor = 0x00404040;
  Form1.Visible = false;  // shown once loaded
}

// vars and timers read the parameter s because services_ is declared last and is not yet
// initialised here.
Cockpit::Cockpit(const CockpitServices& s) : vars(s.vars), timers(s.clock), services_(s) {}

void Cockpit::playSound(std::string_view name) {
  services_.platform.playSound(name);
}

void Cockpit::messageBox(std::string_view text, BoxIcon icon) {
  services_.platform.messageBox(kProgramTitle, text, icon);
}

void Cockpit::endGame() {
  throw GameEnded{};
}

bool Cockpit::focusView() {
  // Once verdict has disabled the view, navigationClick still starts Timer5 but gets false here.
  if (!Form1.Enabled || !Form1.Visible || !panel.view.Enabled || !panel.view.Visible) return false;
  services_.platform.focus(FocusTarget::View);
  return true;
}

bool Cockpit::focusWindow() {
  // The view's state is not tested, so a disabled view does not block this.
  if (!Form1.Enabled || !Form1.Visible) return false;
  services_.platform.focus(FocusTarget::CockpitWindow);
  return true;
}

Random& Cockpit::random() {
  return services_.random;
}
void Cockpit::reseedRandom() {
  services_.random.reseedFromClock(services_.clock.now());
}
int64_t Cockpit::now() const {
  return services_.clock.now();
}
char Cockpit::decimalSeparator() const {
  return services_.config.decimalSeparator;
}

}  // namespace velorim
