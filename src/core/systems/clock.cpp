#include "core/systems/clock.h"

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/endings.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/number_text.h"
#include "core/numeric/rounding.h"
#include "core/numeric/translatable.h"
#include "core/switches/power.h"

namespace velorim {

namespace {

constexpr float kTankEmpty = 2040;  // a tank line below this Y has no air left

void advanceClock(Cockpit& c) {
  CockpitVars& v = c.vars;
  storeInt16(v.ClockTicks, v.ClockTicks + 1);
  v.ClockMinutes = static_cast<float>(floorInteger(v.ClockTicks / 60.0));
  v.ClockSeconds = v.ClockTicks - 60 * v.ClockMinutes;
  c.panel.missionClock.Caption = "+ " + numberText(v.ClockMinutes, Precision::Single) + ":" +
                                 formatPattern(v.ClockSeconds, "00", c.decimalSeparator());
}

void chargeDeflector(Cockpit& c) {
  CockpitVars& v = c.vars;
  if (v.DeflectorCharging != -1) return;
  storeByte(v.DeflectorCharge, v.DeflectorCharge + 1);
  storeInt16(v.Energy, v.Energy - 30);
  c.panel.deflectorLamp.BackColor = colors::Red;
  v.SolarLevel += 2;  // charging has no upper bound on the radiation
  if (v.DeflectorCharge == 15) {
    c.panel.fireDeflectorButton.Enabled = true;
    c.panel.deflectorLamp.BackColor = colors::Green;
    v.DeflectorCharging = 0;
    // Back to 0 before the message: the message may end the game through the
    // log limit, and a count left at 15 would pass 15 in the next game.
    v.DeflectorCharge = 0;
    postMessage(c, VELORIM_TR("Defletor carregado e em prontidão."));
  }
}

// Shows a tenth of the energy used over the last two ticks, every second tick.
void energyReadout(Cockpit& c) {
  CockpitVars& v = c.vars;
  if (v.EnergySample == 0) {
    v.EnergySample = v.Energy;
    return;
  }
  const float used = static_cast<float>((v.EnergySample - v.Energy) / 10.0);
  c.panel.energyUseReadout.Caption = plainNumberText(used, c.decimalSeparator(), Precision::Single);
  v.EnergySample = 0;
}

void drawTank(Control& tank, uint8_t rate) {
  tank.Y1 = static_cast<float>(tank.Y1 + rate);
  tank.Y2 = static_cast<float>(tank.Y2 + rate);
}

}  // namespace

void clockTick(Cockpit& c) {
  CockpitVars& v = c.vars;
  Panel& p = c.panel;

  advanceClock(c);
  storeInt16(v.Energy, v.Energy - v.EnergyDrain);
  chargeDeflector(c);
  energyReadout(c);

  // The air checks read the tank levels before this tick draws from them.
  if (!v.OxygenWarned && p.airTank3Level.Y1 > 1200) {
    postMessage(c, VELORIM_TR("O oxigênio está no fim !"));
    raiseAlert(c);
    v.OxygenWarned = true;
  }
  if (p.airTank3Level.Y1 > kTankEmpty) {
    if (!v.SuitActive && p.suitAirGauge.Width > 15) {
      pressureSuitClick(c);  // switches the suit on with its own message
      p.lifeSupportLamp.BackColor = colors::Red;
      postMessage(c, VELORIM_TR("Fim do ar da cabine - passando para traje pressurizado."));
      raiseAlert(c);
      v.AirRate = 0;
      p.pressureSuitButton.Enabled = false;  // no way back to the empty cabin
    } else if (p.suitAirGauge.Width < 15) {
      c.messageBox(endings::kOxygenDeath);
      c.timers.Timer4.disable();
      c.timers.Timer10.disable();
      c.endGame();
    }
  }

  if (p.airTank2Level.Y1 > kTankEmpty)
    drawTank(p.airTank3Level, v.AirRate);
  else if (p.airTank1Level.Y1 > kTankEmpty)
    drawTank(p.airTank2Level, v.AirRate);
  else
    drawTank(p.airTank1Level, v.AirRate);
}

}  // namespace velorim
