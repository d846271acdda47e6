#include "core/systems/messages.h"

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/endings.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"

namespace velorim {

namespace {

constexpr TextConstant kCollisionAlert = VELORIM_TR("Alerta de colisão !");
constexpr std::string_view kCollisionEntry = "* Alerta de colisão";

size_t characters(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char ch : utf8) n += (ch & 0xC0) != 0x80;
  return n;
}

// The first n characters of a UTF-8 text.
std::string_view leading(std::string_view utf8, size_t n) {
  size_t i = 0;
  for (; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (n == 0) break;
      --n;
    }
  }
  return utf8.substr(0, i);
}

void logStep(Cockpit& c) {
  const std::string& caption = c.panel.Label11.Caption;
  if (characters(caption) < 9) return;
  std::string& log = c.panel.Text1.Caption;
  if (caption == kCollisionAlert && leading(log, 19) == kCollisionEntry) return;
  log.insert(0, "* " + caption + "\r\n");
  checkLog(c);
}

}  // namespace

void postMessage(Cockpit& c, std::string_view text) {
  // Writing the text the line already shows is no change, and logs nothing.
  if (c.panel.Label11.Caption == text) return;
  c.panel.Label11.Caption = text;
  logStep(c);
}

void checkLog(Cockpit& c) {
  // Characters as the player sees them; "\r\n" counts as two.
  if (characters(c.panel.Text1.Caption) <= kLogLimit) return;
  c.panel.Image6.Visible = false;
  c.messageBox(endings::kLogExplosion);
  c.endGame();
}

void raiseAlert(Cockpit& c) {
  c.timers.Timer10.enable();
}

void acknowledgeAlert(Cockpit& c) {
  c.timers.Timer10.disable();
  c.vars.AlertAcknowledged = -1;
  c.panel.SSPanel13.BackColor = colors::AlertDark;
  postMessage(c, "");
}

void alertTick(Cockpit& c) {
  Panel& p = c.panel;
  if (p.Command8.Enabled) {  // docked: blink the eject lamp instead
    p.Label14.BackColor =
        p.Label14.BackColor == colors::EjectBlink ? colors::LampIdle : colors::EjectBlink;
    // A cockpit that exists but is not shown goes back to the start screen.
    if (!c.Form1.Visible) c.endGame();
    return;
  }
  if (!c.Form1.Enabled) return;
  if (p.SSPanel13.BackColor == colors::AlertDark) {
    p.SSPanel13.BackColor = colors::Red;
    if (p.Check1.Value == 1) c.playSound(sound::Alarm);
  } else {
    p.SSPanel13.BackColor = colors::AlertDark;
  }
}

void alertLampClick(Cockpit& c) {
  acknowledgeAlert(c);
}
void messageLineClick(Cockpit& c) {
  postMessage(c, "");
}

}  // namespace velorim
