/*
 * Runs the pod's heating and its random incidents, both from Timer9. Each tick either moves the
 * heat gauge one step or, once the gauge is at its end, raises HeatEvents and plays the fixed
 * event for that count. A random number then picks a minor event or none. Damage is recorded in
 * lamps, status texts, button states and the energy and air rates, which the clock, the power
 * buttons and the test sequences read later.
 */
#include "core/systems/heat.h"

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/endings.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"
#include "core/systems/damage.h"

namespace velorim {

namespace {

constexpr float kFullHeat = 5040;  // the gauge's top end at full heat
// Replaces the running interval at full heat, including the 1500 that the auxiliary cooling may
// have added.
constexpr int kFullHeatInterval = 5000;

// A result outside int16 is refused by storeInt16, and Energy then keeps its value.
void subtractEnergy(Cockpit& c, int amount) {
  storeInt16(c.vars.Energy, c.vars.Energy - amount);
}

// Fixed events by the count of ticks at full heat; the count carries over
// from the last game, so passed counts do not come again.
void heatEvent(Cockpit& c) {
  CockpitVars& v = c.vars;
  Panel& p = c.panel;
  // The count rises by one per tick and is compared for equality, so each event comes once, on its
  // own tick.
  if (v.HeatEvents == 5) {
    // Red is the worse state, set by clockTick when the cabin air is gone, and must not fall back
    // to yellow.
    if (p.lifeSupportLamp.BackColor != colors::Red) p.lifeSupportLamp.BackColor = colors::Yellow;
    p.hydraulicsLamp.BackColor = colors::LampDamaged;
    v.StatusHydraulic = VELORIM_TR("Sist. hidráulico danificado.");
    postMessage(c, VELORIM_TR("Sistema de exaustão térmica e dutos de ar avariados"));
    // A breach has already reported the environment control destroyed; the milder text must not
    // cover that.
    if (v.StatusEnvironment != VELORIM_TR("Controle ambiental destruído."))
      v.StatusEnvironment = VELORIM_TR("Controle ambiental inoperante.");
    v.StatusCooling = VELORIM_TR("Dano no Sist. de refrigeração");
    // A breach's leak (50, or 25 through the compressor) is worse already.
    if (v.AirRate != 50 && v.AirRate != 25) v.AirRate = 10;
    // The compressor can be used again, for example to halve the new rate of 10 to 5.
    p.airCompressorButton.Enabled = true;
    raiseAlert(c);
  } else if (v.HeatEvents == 14) {
    p.hullLamp.BackColor = colors::Yellow;
    p.radarLamp.BackColor = colors::Yellow;
    // With Timer1 stopped and its switch disabled, the radar stays off, so random events 5 and 41
    // can now breach the hull.
    c.timers.Timer1.disable();
    p.radarSwitch.Enabled = false;
    postMessage(c, VELORIM_TR("Perda de sinal do radar."));
    raiseAlert(c);
  } else if (v.HeatEvents == 21) {
    // This colour is also what lets batteryBClick disconnect the unit.
    p.batteryBLamp.BackColor = colors::LampDamaged;
    postMessage(c, VELORIM_TR("Algumas baterias da unidade B estão vazando."));
    storeByte(v.EnergyDrain, v.EnergyDrain + 5);
    subtractEnergy(c, 300);
    raiseAlert(c);
  } else if (v.HeatEvents == 28) {
    v.StatusParachute = VELORIM_TR("Pára-quedas de pouso destruído.");
    postMessage(c, VELORIM_TR("Sistemas de reingresso danificados pelo calor."));
  } else if (v.HeatEvents == 32) {
    p.thermalShieldsLamp.BackColor = colors::LampDamaged;
    postMessage(c, VELORIM_TR("Controles da blindagem térmica deixaram de responder."));
    raiseAlert(c);
  } else if (v.HeatEvents == 50) {
    c.messageBox(endings::kHeatExplosion);
    c.endGame();
  }
}

void heatUp(Cockpit& c) {
  Control& gauge = c.panel.heatGauge;
  // Tested for equality while Y2 falls in steps of 10, so the gauge must start at 5040 plus a
  // multiple of 10. From 5060 two ticks reach 5040, and the third brings the first count.
  if (gauge.Y2 != kFullHeat) {
    gauge.Y2 = static_cast<float>(gauge.Y2 - 10.0);
    return;
  }
  c.timers.Timer9.setInterval(kFullHeatInterval);
  // Switching the cooling off later would take 1500 from the fixed interval.
  c.panel.auxCoolingButton.Enabled = false;  // the cooling can no longer be switched
  c.vars.HeatEvents += 1;
  heatEvent(c);
}

// Giving an event several numbers makes it more frequent; a number without a case does nothing.
void randomEvent(Cockpit& c, int n) {
  CockpitVars& v = c.vars;
  Panel& p = c.panel;
  switch (n) {
    case 8:
    case 12:
    case 20:
    case 31:
    case 32:
      c.playSound(sound::Telemetry);
      postMessage(c, VELORIM_TR("Transmissão de telemetria completada."));
      break;
    case 5:
    case 41:
      // Only an unwatched sky breaches the hull; the radar tracks its meteors.
      if (!c.timers.Timer1.enabled()) hullBreach(c);
      break;
    case 23:
    case 30:
      // A lamp in another colour is left alone, and since the failure turns it red, the failure
      // does not repeat while it stays red.
      if (p.mainThrusterLamp.BackColor == colors::LampIdle ||
          p.mainThrusterLamp.BackColor == colors::Yellow) {
        p.mainThrusterLamp.BackColor = colors::Red;
        p.hyperimpulseButton.Enabled = false;
        postMessage(c, VELORIM_TR("Pane na turbina de admissão do motor principal."));
        v.ThrustStep = 10;  // a burn now speeds the pod up
        storeByte(v.ThrustCost, 15);
        p.hyperimpulseLamp.BackColor = colors::Red;
      }
      break;
    case 7:
    case 25:
    case 50:
      c.playSound(sound::TankBleed);
      postMessage(c, VELORIM_TR("Sangrando tanques de pressurização para nivelar pressão."));
      subtractEnergy(c, 15);
      break;
    case 14:
      postMessage(c, VELORIM_TR("Forte estática nas antenas de comunicação - tentando compensar."));
      subtractEnergy(c, 10);
      break;
    case 15:
      postMessage(c, VELORIM_TR("Falha de sistema - Erro na leitura de dados vitais."));
      break;
    case 73:
      postMessage(
          c, VELORIM_TR("Super-aquecimento nos circuitos internos - sistema automático de correção "
                        "ativado."));
      subtractEnergy(c, 50);
      raiseAlert(c);
      break;
    case 45:
      if (v.EarthLost != 3)
        postMessage(
            c, VELORIM_TR("Registrada transmissão de telemetria - Contato com a Terra perfeito."));
      else
        postMessage(c,
                    VELORIM_TR("Sensores de trajetória não conseguem obter registros precisos."));
      break;
    case 47:
      postMessage(c, VELORIM_TR("Seqüência de autoteste completa - iniciando nova checagem."));
      break;
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
      subtractEnergy(c, 5);
      break;
    case 60:
    case 61:
      v.SolarLevel += 10;
      // The cap applies only here, and chargeDeflector can pass it: a level of 110 becomes 120 and
      // is then cut to 100.
      if (v.SolarLevel > 100) v.SolarLevel = 100;
      break;
    case 80:
      postMessage(c, VELORIM_TR("Turbina de geração de energia danificada!"));
      p.fuelBurnButton.Enabled = false;
      break;
    default:
      break;
  }
}

}  // namespace

// Heat comes first, so the random event already sees its result: if count 14 stops the radar, a 5
// on the same tick breaches the hull.
void heatTick(Cockpit& c) {
  heatUp(c);

  c.reseedRandom();
  int n = c.random().draw(80);
  // A badly damaged computer reports nothing: 1 is no event.
  if (c.vars.ComputerDamage > 14) n = 1;
  randomEvent(c, n);
  c.focusWindow();  // refused while the control panel holds the cockpit
}

}  // namespace velorim
