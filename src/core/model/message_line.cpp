#include "core/model/message_line.h"

#include "core/model/cockpit.h"
#include "core/model/endings.h"
#include "core/numeric/translatable.h"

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
  const std::string& caption = c.panel.messageLine.Caption;
  if (characters(caption) < 9) return;
  std::string& log = c.panel.messageLog.Caption;
  if (caption == kCollisionAlert && leading(log, 19) == kCollisionEntry) return;
  log.insert(0, "* " + caption + "\r\n");
  checkLog(c);
}

}  // namespace

void postMessage(Cockpit& c, std::string_view text) {
  // Writing the text the line already shows is no change, and logs nothing.
  if (c.panel.messageLine.Caption == text) return;
  c.panel.messageLine.Caption = text;
  logStep(c);
}

void checkLog(Cockpit& c) {
  // Characters as the player sees them; "\r\n" counts as two.
  if (characters(c.panel.messageLog.Caption) <= kLogLimit) return;
  c.panel.earthImage.Visible = false;
  c.messageBox(endings::kLogExplosion);
  c.endGame();
}

void raiseAlert(Cockpit& c) {
  c.timers.Timer10.enable();
}

void acknowledgeAlert(Cockpit& c) {
  c.timers.Timer10.disable();
  c.vars.AlertAcknowledged = -1;
  c.panel.alertLamp.BackColor = colors::AlertDark;
  postMessage(c, "");
}

}  // namespace velorim
