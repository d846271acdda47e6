/*
 * Turns clicks on the power and life-support buttons into changes of three running values. Energy
 * is the charge in hand, EnergyDrain is what clockTick takes from it on each tick, and AirRate is
 * how far clockTick moves the current air tank's line. Supply manager, cooling and suit are
 * toggles, each with a flag that picks the branch. Compressor, batteries and auxiliary charge
 * disable their own button once they take effect, so the change is not applied twice.
 */
#include "core/switches/power.h"

#include <string_view>

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/engines.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/rounding.h"
#include "core/numeric/translatable.h"

namespace velorim {

// Byte and int16 results out of range are refused by the store helpers; the
// variable keeps its value and the handler simply goes on.

void supplyManagerClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  if (!v.SupplyManagerOn) {
    postMessage(c, VELORIM_TR("Gerenciador de suprimentos e reservas ativado."));
    // The benefit is a smaller drain: clockTick takes 2 less from Energy on each tick while the
    // manager is on.
    storeByte(v.EnergyDrain, v.EnergyDrain - 2);
    v.SupplyManagerOn = true;
  } else {
    postMessage(c, VELORIM_TR("Gerenciador de suprimentos e reservas desativado."));
    storeByte(v.EnergyDrain, v.EnergyDrain + 2);
    v.SupplyManagerOn = false;
  }
}

void auxCoolingClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  Timer& heat = c.timers.Timer9;
  if (!v.AuxCoolingOn) {
    postMessage(c, VELORIM_TR("Dispositivo de refrigeração auxiliar ativado"));
    // Timer9 drives heatTick, so a longer interval slows both the heating and the random events.
    // The price is 25 more energy on each clock tick.
    heat.setInterval(heat.interval() + 1500.0);
    storeByte(v.EnergyDrain, v.EnergyDrain + 25);
    v.AuxCoolingOn = true;
  } else {
    postMessage(c, VELORIM_TR("Dispositivo de refrigeração auxiliar desativado"));
    // Takes back what switching on added. heatUp disables this button when it fixes the interval
    // at full heat, so the 1500 is not taken off that fixed value.
    heat.setInterval(heat.interval() - 1500.0);
    storeByte(v.EnergyDrain, v.EnergyDrain - 25);
    v.AuxCoolingOn = false;
  }
  c.focusView();
}

void pressureSuitClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  if (!v.SuitActive) {
    c.panel.suitLamp.BackColor = colors::LampOk;
    v.SuitActive = true;
    postMessage(c, VELORIM_TR("Traje pressurizado de manutenção de vida ativado."));
    // A rate of 0 means cabin air is no longer drawn, and the suit must not bring it back.
    // clockTick sets that 0 itself, just after calling this handler.
    if (v.AirRate != 0) storeByte(v.AirRate, v.AirRate - 5);
  } else {
    v.SuitActive = false;
    c.panel.suitLamp.BackColor = colors::LampOff;
    postMessage(c, VELORIM_TR("Traje pressurizado de manutenção de vida desativado."));
    if (v.AirRate != 0) storeByte(v.AirRate, v.AirRate + 5);
  }
  c.focusView();
}

void airCompressorClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  // Halves go to the even number: a breach's 50 becomes 25, a rate of 10 becomes 5, and 5 becomes
  // 2. heatEvent relies on the 25 to recognise a leak already halved here.
  storeByte(v.AirRate, bankersRound(v.AirRate / 2.0));
  postMessage(c, VELORIM_TR("Compressor auxiliar para reutilização de ar ativado."));
  storeByte(v.EnergyDrain, v.EnergyDrain + 8);
  c.panel.airCompressorButton.Enabled = false;
  c.focusView();
}

void fuelBurnClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  // The limit is tested before the gain, so a charge of 7399 still burns fuel and ends at 7449.
  if (v.Energy > 7399) {
    postMessage(c, VELORIM_TR("Baterias com máxima recarga possível."));
    return;
  }
  // Two clicks between reentry ticks can find less than 10 twips left: the
  // last of the fuel still burns and the gauge stops at empty, never below;
  // an empty gauge has nothing left to burn.
  Control& fuel = c.panel.manoeuvreFuelGauge;
  if (fuel.Width <= 0) return;
  postMessage(c, VELORIM_TR("Realizada queima de combustível para geração de energia."));
  if (!fuel.setWidth(fuel.Width - 10.0)) fuel.setWidth(0);
  playAttitudeJet(c);
  storeInt16(v.Energy, v.Energy + 50);
}

namespace {

struct BatteryUnit {
  Control Panel::*lamp;
  Control Panel::*button;
  // Signed change to Energy when the unit is cut off: A and C give 100, B costs 500.
  int energy;
  std::string_view disconnected;
  std::string_view refused;
};

// A unit that still works refuses to be disconnected; a damaged one is cut off.
void batteryClick(Cockpit& c, const BatteryUnit& unit) {
  Control& lamp = c.panel.*unit.lamp;
  // A colour other than LampOk counts as damaged; hullBreach marks A that way and heatEvent marks
  // B.
  if (lamp.BackColor != colors::LampOk) {
    lamp.BackColor = colors::LampOff;
    storeInt16(c.vars.Energy, c.vars.Energy + unit.energy);
    (c.panel.*unit.button).Enabled = false;
    postMessage(c, unit.disconnected);
  } else {
    postMessage(c, unit.refused);
  }
}

}  // namespace

void batteryAClick(Cockpit& c) {
  static const BatteryUnit unit{
      &Panel::batteryALamp, &Panel::batteryAButton, 100,
      VELORIM_TR("A unidade de baterias \"A\" foi desconectada."),
      "A unidade de baterias \"A\" está funcionando corretamente e não deve ser desligada."};
  batteryClick(c, unit);
}

void batteryBClick(Cockpit& c) {
  static const BatteryUnit unit{
      &Panel::batteryBLamp, &Panel::batteryBButton, -500,
      VELORIM_TR("A unidade de baterias \"B\" foi desconectada."),
      "A unidade de baterias \"B\" está funcionando corretamente e não deve ser desligada."};
  batteryClick(c, unit);
}

void batteryCClick(Cockpit& c) {
  static const BatteryUnit unit{
      &Panel::batteryCLamp, &Panel::batteryCButton, 100,
      VELORIM_TR("A unidade de baterias \"C\" foi desconectada."),
      "A unidade de baterias \"C\" está funcionando corretamente e não deve ser desligada."};
  batteryClick(c, unit);
}

void auxChargeClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  Panel& p = c.panel;
  storeInt16(v.Energy, v.Energy + 1800);
  p.beaconsLamp.BackColor = colors::LampDark;
  postMessage(c,
              VELORIM_TR("Carga elétrica dos radiofaróis transferida para o sistema principal."));
  // Replaces the status only while it reads OK, so a fault text already there stays for test
  // sequence 2 to show.
  if (v.StatusTelemetry == VELORIM_TR("Sistema de radiotelemetria: OK"))
    v.StatusTelemetry = VELORIM_TR("Sist. de radiotelemetria desativado.");
  p.auxChargeButton.Enabled = false;
  // Without the beacons' charge there is no radio navigation any more.
  p.beaconMark.Visible = false;
  p.navigationYNeedle.Visible = false;
  p.navigationXNeedle.Visible = false;
  c.focusView();
}

}  // namespace velorim
