#include "core/systems/messages.h"

#include "core/model/message_line.h"

#include "core/model/cockpit.h"
#include "core/sound/sounds.h"

namespace velorim {

void alertTick(Cockpit& c) {
  Panel& p = c.panel;
  if (p.ejectButton.Enabled) {  // docked: blink the eject lamp instead
    p.ejectLamp.BackColor =
        p.ejectLamp.BackColor == colors::EjectBlink ? colors::LampIdle : colors::EjectBlink;
    // A cockpit that exists but is not shown goes back to the start screen.
    if (!c.Form1.Visible) c.endGame();
    return;
  }
  if (!c.Form1.Enabled) return;
  if (p.alertLamp.BackColor == colors::AlertDark) {
    p.alertLamp.BackColor = colors::Red;
    if (p.soundBox.Value == 1) c.playSound(sound::Alarm);
  } else {
    p.alertLamp.BackColor = colors::AlertDark;
  }
}

void alertLampClick(Cockpit& c) {
  acknowledgeAlert(c);
}
void messageLineClick(Cockpit& c) {
  postMessage(c, "");
}

}  // namespace velorim
