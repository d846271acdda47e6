#include "core/systems/damage.h"

#include "core/model/cockpit.h"
#include "core/model/endings.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"

namespace velorim {

void hullBreach(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  c.playSound(sound::HullBreach);  // whatever the sound boxes say
  p.hullLamp.BackColor = colors::Red;
  p.pressureLossLamp.BackColor = colors::Red;
  // An AirRate of 0 means the cabin air is no longer drawn; a leak cannot change that.
  if (v.AirRate != 0) v.AirRate = 50;
  raiseAlert(c);
  postMessage(
      c, VELORIM_TR(
             "Rompimento do casco por colisão com micrometeorito. Perda de pressão na cabine !"));
  p.airCompressorButton.Enabled = true;
  v.StatusEnvironment = VELORIM_TR("Controle ambiental destruído.");

  // The breach count lives in the controls: the crosshair goes first, then battery A.
  if (p.crosshairHorizontal.Visible) {
    p.crosshairHorizontal.Visible = false;
    p.crosshairVertical.Visible = false;
  } else if (p.batteryALamp.BackColor == colors::LampOk) {
    p.batteryALamp.BackColor = colors::LampDamaged;
    storeInt16(v.Energy, v.Energy - 500.0);
    postMessage(c, VELORIM_TR("Perda de suprimento pela unidade de baterias \"A\" "));
    raiseAlert(c);
  } else {
    c.messageBox(endings::kBreachExplosion);
    c.endGame();
  }
}

void attitudeThrustersDestroyed(Cockpit& c) {
  c.playSound(sound::ThrustersDestroyed);  // whatever the sound boxes say
  postMessage(c, VELORIM_TR("Sistema de propulsores de controle de atitude destruído."));
  c.panel.manoeuvreFuelGauge.setWidth(0);
  storeByte(c.vars.EnergyDrain, c.vars.EnergyDrain + 2.0);
}

}  // namespace velorim
