#include "core/flight/reentry.h"

#include <cmath>

#include "core/dispatch/handlers.h"
#include "core/flight/flight_keys.h"
#include "core/model/cockpit.h"
#include "core/model/endings.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/random.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"
#include "core/starfield/starfield.h"
#include "core/systems/damage.h"

namespace velorim {

namespace {

constexpr double kCrossY = 4845;  // Line21 centred: on the orbital plane
constexpr double kCrossX = 5970;  // Line22 centred: on the approach angle
constexpr double kVerdictHeight = 9400;
constexpr double kDone = 3;  // ReentryEnded / EarthLost

float single(double x) {
  return static_cast<float>(x);
}

// The crosshair readings come from where the Earth sits in the view. A zero
// size divides by zero: the reading keeps its last value.
void readApproach(Cockpit& c) {
  const Control& earth = c.panel.earthImage;
  if (earth.Height != 0) c.vars.OrbitalPlane = std::fabs(earth.Top / earth.Height);
  if (earth.Width != 0)
    storeInt32(c.vars.ApproachAngle, std::fabs(std::fabs(earth.Left) / earth.Width));
}

// Moves one crosshair line by half the lateral speed, held inside its frame.
void driftCrosshair(float& a, float& b, double speed, float lo, float hi) {
  a = single(a + speed / 2);
  b = a;
  if (b < lo) a = b = lo;
  if (b > hi) a = b = hi;
}

void moveCrosshair(Cockpit& c) {
  Control& y = c.panel.crosshairHorizontal;
  Control& x = c.panel.crosshairVertical;
  if (c.vars.OrbitalPlane < 0.4)
    y.Y1 = y.Y2 = single(kCrossY);
  else
    driftCrosshair(y.Y1, y.Y2, c.vars.VerticalSpeed, 4455, 5250);
  if (c.vars.ApproachAngle == 1)
    x.X1 = x.X2 = single(kCrossX);
  else
    driftCrosshair(x.X1, x.X2, c.vars.HorizontalSpeed, 5570, 6370);
}

// The Earth slips out of the view for good: the instruments go mad and the
// star field takes over on the next tick.
void dimensionalAnomaly(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  p.earthImage.Visible = false;
  p.reentryAngleLamp.BackColor = colors::AngleLost;
  v.EarthLost = kDone;
  postMessage(c, VELORIM_TR("Sensores registram forte anomalia dimensional !"));
  p.accelerometerYMarker.Y1 = p.accelerometerYMarker.Y2 = 4500;
  p.accelerometerXMarker.X1 = p.accelerometerXMarker.X2 = 8160;
  p.earthImage.Left = 0;
  p.earthImage.Top = 0;
  p.batteryALamp.BackColor = colors::LampDestroyed;
  if (p.beaconsLamp.BackColor != colors::LampDark) p.beaconsLamp.BackColor = colors::LampDestroyed;
  storeInt16(v.Energy, floorInteger(v.Energy / 3.0));
  storeByte(v.EnergyDrain, v.EnergyDrain + 30.0);
  raiseAlert(c);
  v.StatusTrajectory = VELORIM_TR("Sensores de trajetória: nulos.");
  v.StatusTelemetry = VELORIM_TR("Raditelemetria incapaz de operar");
  v.SolarLevel = 80;
  v.SolarDecay = 10;
  // With Line19 hidden the navigation display reports no telemetry.
  p.beaconMark.Visible = false;
  p.navigationYNeedle.Visible = false;
  p.navigationXNeedle.Visible = false;
}

// Grows the Earth about its centre, drifts it and wraps it round the view.
void moveEarth(Cockpit& c, int step) {
  Control& e = c.panel.earthImage;
  CockpitVars& v = c.vars;
  // Below zero speed a small Earth stops shrinking; the speed change stays.
  if (v.ForwardSpeed < 0 && e.Width < 1300) step = 0;
  // A size that would go negative is refused; the position still moves.
  e.Left = single(e.Left - step / 2.0);
  e.setWidth(e.Width + static_cast<double>(step));
  e.Top = single(e.Top - step / 2.0);
  e.setHeight(e.Height + static_cast<double>(step));

  if (v.EarthLost == kDone) {
    // The seeding reads the lateral speeds before they are zeroed here.
    if (!c.timers.Timer2.enabled()) initStars(c);
    v.HorizontalSpeed = 0;
    v.VerticalSpeed = 0;
  } else {
    e.Left = single(e.Left + v.HorizontalSpeed / 3);
    e.Top = single(e.Top + v.VerticalSpeed / 3);
  }

  if (e.Top + e.Height < -2000) e.Top = 2000;
  if (e.Top > 3000) e.Top = single(-(e.Height + 2000.0));
  if (e.Left > 4000) e.Left = single(-(e.Width + 300.0));
  if (e.Left + e.Width < -1500) dimensionalAnomaly(c);
}

void updateAngleLamp(Cockpit& c) {
  const Control& e = c.panel.earthImage;
  Control& lamp = c.panel.reentryAngleLamp;
  if (e.Height < 2000) return;  // too far to judge: the lamp keeps its colour
  const bool wrong =
      e.Left > -(e.Width / 3.0) || e.Left < -e.Width || e.Top < -e.Height || e.Top > 2205;
  if (wrong)
    lamp.BackColor = colors::Yellow;
  else if (lamp.BackColor != colors::LampIdle)
    lamp.BackColor = colors::LampIdle;
}

void verdict(Cockpit& c) {
  Panel& p = c.panel;
  p.viewOverlay.Left = -5;
  p.viewOverlay.Top = -5;
  p.viewOverlay.Width = 3800;
  p.viewOverlay.Height = 2500;
  p.viewOverlay.Visible = true;
  // Set before the box, so that ticks delivered meanwhile give no second verdict.
  c.vars.ReentryEnded = kDone;
  const bool success = c.vars.ForwardSpeed < 30000 && p.crosshairHorizontal.Y1 == kCrossY &&
                       p.crosshairVertical.X1 == kCrossX &&
                       p.thermalShieldsLamp.BackColor == colors::LampOk &&
                       p.reentryAngleLamp.BackColor == colors::LampIdle;
  if (success)
    c.messageBox(endings::kReentrySuccess);
  else
    c.messageBox(endings::kReentryDestroyed, BoxIcon::Critical);
  c.timers.Timer2.disable();
  c.timers.Timer1.disable();
  p.radarSweep.Visible = false;
  c.timers.Timer4.disable();
  c.timers.Timer3.disable();
  c.timers.Timer9.disable();
  c.timers.Timer10.disable();
  p.view.Enabled = false;
  p.supplyManagerButton.Enabled = false;
  p.auxCoolingButton.Enabled = false;
  p.fuelBurnButton.Enabled = false;
  c.openControlPanel();  // the navigation tick goes on
}

void spendSuitAir(Cockpit& c) {
  Panel& p = c.panel;
  if (!c.vars.SuitActive) return;
  p.suitAirGauge.setWidth(p.suitAirGauge.Width -
                          (c.vars.SolarDecay == 12 ? 5.0 : 2.0));  // hard mode: 5
  if (p.suitAirGauge.Width < 600 && p.suitLamp.BackColor != colors::Yellow)
    p.suitLamp.BackColor = colors::Yellow;
  if (p.suitAirGauge.Width < 15) {
    p.pressureSuitButton.Enabled = false;
    postMessage(c, VELORIM_TR("Sistema de manutenção de vida do traje pressurizado está vazio."));
    raiseAlert(c);
    p.suitLamp.BackColor = colors::Red;
    c.vars.SuitActive = false;
  }
}

// Radiation hits battery unit C first, then the radar, then the computer.
void radiationCascade(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  p.cabinRadiationLamp.BackColor = colors::Red;
  postMessage(c, VELORIM_TR("Área da cabine contaminada por radiação !"));
  raiseAlert(c);

  if (p.batteryCLamp.BackColor == colors::LampOk) {
    p.batteryCLamp.BackColor = colors::LampDamaged;
    storeInt16(v.Energy, v.Energy - 500.0);
    storeByte(v.EnergyDrain, v.EnergyDrain + 3.0);
    postMessage(c, VELORIM_TR("Estão havendo falhas no sistema elétrico !"));
    raiseAlert(c);
    v.SolarLevel = 60;
    return;
  }

  // A failed accelerometer shows "ERRO" already, and then the radar is spared.
  if (!p.accelerometerError.Visible) {
    p.accelerometerYMarker.Visible = false;
    c.timers.Timer1.disable();
    p.radarSwitch.Enabled = false;
    p.radarLamp.BackColor = colors::Red;
    postMessage(c, VELORIM_TR("Sistemas danificados pela radiação !"));
    p.beaconsLamp.BackColor = colors::LampDamaged;
    v.SolarLevel = 60;
    raiseAlert(c);
    p.accelerometerError.Visible = true;
    return;
  }

  for (Control* display :
       {&p.displayTitle, &p.displayLine5, &p.displayLine6, &p.displayLine7, &p.radarSweep})
    display->Visible = false;
  c.timers.Timer1.disable();
  p.radarSwitch.Enabled = false;
  v.StatusDigital = VELORIM_TR("Sistemas digitais avariados.");
  v.SolarLevel = 60;
  if (v.ComputerDamage < 10)
    postMessage(c, VELORIM_TR("Algumas seqüências lógicas do computador estão avariadas."));
  if (storeByte(v.ComputerDamage, v.ComputerDamage + 1.0)) {
    if (v.ComputerDamage == 15) {
      attitudeThrustersDestroyed(c);
    } else if (v.ComputerDamage == 23) {
      postMessage(c, VELORIM_TR("Curto circuíto nos painéis externos."));
      storeByte(v.EnergyDrain, v.EnergyDrain + 30.0);
    } else if (v.ComputerDamage == 30) {
      hullBreach(c);  // may end the game
    }
  }
  p.integrateComputerButton.Enabled = true;
  raiseAlert(c);
}

void solarActivity(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  c.reseedRandom();
  const int k = c.random().draw(88);
  v.SolarLevel = v.SolarLevel + k / 4.0 - v.SolarDecay;
  if (v.SolarLevel <= 0) v.SolarLevel = 2;
  enum {
    Normal,
    Intense,
    Radiation
  } level = v.SolarLevel > 60 && v.SolarLevel < 92 ? Intense : Normal;
  if (v.SolarLevel > 91) level = Radiation;
  if (v.SolarLevel > 100) v.SolarLevel = 100;
  p.solarMeter.Y2 = single(p.solarMeter.Y1 - floorInteger(v.SolarLevel * 8.85));

  switch (level) {
    case Intense:
      p.solarActivityLamp.BackColor =
          p.solarActivityLamp.BackColor == colors::Yellow ? colors::White : colors::Yellow;
      break;
    case Radiation:
      radiationCascade(c);
      break;
    case Normal:
      if (p.solarActivityLamp.BackColor != colors::LampDark)
        p.solarActivityLamp.BackColor = colors::LampDark;
      // The energy bar is redrawn only in calm solar weather.
      p.energyGauge.setWidth(1485.0 * v.Energy / 4000.0);
      break;
  }
}

// The lower the forward speed, the faster the pod falls: a 16-bit step,
// halves to even, and no step at all when it does not fit.
int descentStep(double forwardSpeed) {
  auto step = toInt16((28800 - (forwardSpeed - 1000)) / 1000);
  return step ? *step : 0;
}

}  // namespace

void ejectClick(Cockpit& c) {
  Panel& p = c.panel;
  p.view.Enabled = true;
  c.timers.Timer3.enable();
  c.timers.Timer4.enable();
  c.timers.Timer9.enable();
  c.timers.Timer5.enable();
  for (Control* b : {&p.alertLamp, &p.hyperimpulseButton, &p.deflectorButton, &p.auxChargeButton,
                     &p.radarSwitch})
    b->Enabled = true;
  postMessage(c, VELORIM_TR("Ejeção realizada, em curso para a Terra."));
  c.timers.Timer10.disable();     // the eject lamp stops blinking
  c.playSound(sound::Ejection);   // whatever the sound boxes say
  p.ejectButton.Enabled = false;  // from now on the keys fly the pod
  p.ejectLamp.BackColor = colors::LampDark;
  c.vars.ForwardSpeed -= 100;
}

void reentryTick(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  p.fuelBurnButton.Enabled = v.Energy < 3800 && p.manoeuvreFuelGauge.Width > 15;  // "QC"
  p.heartbeatLamp.BackColor =
      p.heartbeatLamp.BackColor == colors::LampDark ? colors::Yellow : colors::LampDark;

  readApproach(c);
  moveCrosshair(c);
  for (Control& cover : p.thrusterCovers) cover.Visible = true;  // puts the thruster flames out

  if (v.Energy < 1) {
    c.messageBox(endings::kEnergyDeath, BoxIcon::Exclamation);
    c.endGame();
  }

  const int step = descentStep(v.ForwardSpeed);
  v.ForwardSpeed += step;

  // After the verdict the Earth stays put and no second verdict comes.
  if (v.ReentryEnded != kDone) {
    moveEarth(c, step);
    if (v.EarthLost != kDone) {
      updateAngleLamp(c);
      if (p.earthImage.Height > kVerdictHeight) verdict(c);
    }
  }

  spendSuitAir(c);
  solarActivity(c);
}

}  // namespace velorim
