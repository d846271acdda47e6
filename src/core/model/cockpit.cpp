#include "model/cockpit.h"

#include "screens/program.h"

namespace velorim {

Cockpit::Cockpit(Program& prog) : program(prog), v(prog.vars), t(prog.clock) {
  Form1.kind = ControlKind::Window;
  Form1.name = "Form1";
  Form1.Left = 1410;
  Form1.Top = 615;
  Form1.Width = 9480;
  Form1.Height = 6975;
  Form1.BackColor = 0x00404040;
  Form1.Visible = false;  // shown once loaded
}

void Cockpit::playSound(std::string_view name) {
  program.platform.playSound(name);
}

void Cockpit::messageBox(std::string_view text, BoxIcon icon) {
  program.platform.messageBox(kProgramTitle, text, icon);
}

void Cockpit::endGame() {
  throw GameEnded{};
}

bool Cockpit::focusView() {
  if (!Form1.Enabled || !Form1.Visible || !p.Picture1.Enabled || !p.Picture1.Visible) return false;
  program.platform.focus(FocusTarget::View);
  return true;
}

bool Cockpit::focusWindow() {
  if (!Form1.Enabled || !Form1.Visible) return false;
  program.platform.focus(FocusTarget::CockpitWindow);
  return true;
}

Random& Cockpit::random() {
  return program.random;
}
void Cockpit::reseedRandom() {
  program.random.reseedFromClock(program.clock.now());
}
int64_t Cockpit::now() const {
  return program.clock.now();
}
char Cockpit::decimalSeparator() const {
  return program.config.decimalSeparator;
}

}  // namespace velorim
