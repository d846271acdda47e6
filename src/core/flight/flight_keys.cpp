#include "core/flight/flight_keys.h"

#include "core/model/cockpit.h"
#include "core/model/engines.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"
#include "core/switches/deflector.h"

namespace velorim {

namespace {

enum Key : int { Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, D = 68, Z = 90 };

constexpr TextConstant kRadioNavError = VELORIM_TR("Erro no sinal de radionaveg.");

// Fuel, energy and thruster covers for one attitude-jet press.
void spendAttitudeJet(Cockpit& c, double energy, double fuel) {
  storeInt16(c.vars.Energy, c.vars.Energy - energy);
  c.panel.manoeuvreFuelGauge.setWidth(c.panel.manoeuvreFuelGauge.Width - fuel);
}

// An arrow on a collision course pushes the meteor aside and silences the alert.
void dodge(Cockpit& c, double shift) {
  if (c.vars.CollisionCourse != 5) return;
  c.vars.MeteorX += shift;
  acknowledgeAlert(c);
}

// The beacon dot moves in at most two stages, only when the vertical
// radio-navigation dot runs into a limit.
void moveBeacon(Cockpit& c, bool up) {
  Control& b = c.panel.beaconMark;
  float x = 0, y = 0;
  if (b.X1 == 4455) {
    x = 4470;
    y = up ? 5110 : 5355;
  } else if (b.X1 == 4470) {
    x = 4590;
    y = up ? 4880 : 5490;
  } else {
    return;
  }
  b.X1 = b.X2 = x;
  b.Y1 = b.Y2 = y;
}

void horizontalJet(Cockpit& c, int dir) {  // dir -1: Left, +1: Right
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  p.thrusterCovers[dir < 0 ? 3 : 0].Visible = false;
  v.HorizontalSpeed -= dir;
  p.accelerometerXMarker.X1 += static_cast<float>(5 * dir);
  p.accelerometerXMarker.X2 += static_cast<float>(5 * dir);
  playAttitudeJet(c);
  dodge(c, -10.0 * dir);
  // The dot's far end follows, so at a limit it shows stretched.
  p.navigationXNeedle.X1 -= static_cast<float>(10 * dir);
  p.navigationXNeedle.X2 = p.navigationXNeedle.X1;
  if (dir < 0 && p.navigationXNeedle.X2 > 5150) {
    p.navigationXNeedle.X1 = 5150;
    v.StatusRadioNav = kRadioNavError;
  } else if (dir > 0 && p.navigationXNeedle.X2 < 4540) {
    p.navigationXNeedle.X1 = 4540;
    v.StatusRadioNav = kRadioNavError;
  }
  spendAttitudeJet(c, 2, 5);
  // A hidden marker has failed already and cannot fail again.
  const float limit = dir < 0 ? 7620 : 8670;
  if (p.accelerometerXMarker.Visible &&
      (dir < 0 ? p.accelerometerXMarker.X1 < limit : p.accelerometerXMarker.X1 > limit)) {
    postMessage(c, VELORIM_TR("Perda de inércia do acelerômetro horizontal"));
    p.accelerometerError.Visible = true;
    p.accelerometerXMarker.Visible = false;
    p.accelerometerXMarker.X1 = p.accelerometerXMarker.X2 = limit;
    raiseAlert(c);
  }
}

void verticalJet(Cockpit& c, int dir) {  // dir -1: Up, +1: Down
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  p.thrusterCovers[dir < 0 ? 2 : 1].Visible = false;
  v.VerticalSpeed -= dir;
  p.accelerometerYMarker.Y1 += static_cast<float>(5 * dir);
  p.accelerometerYMarker.Y2 += static_cast<float>(5 * dir);
  playAttitudeJet(c);
  // Up and Down dodge along MeteorX as well.
  dodge(c, -10.0 * dir);
  p.navigationYNeedle.Y1 += static_cast<float>(10 * dir);
  p.navigationYNeedle.Y2 = p.navigationYNeedle.Y1;
  if (dir < 0 && p.navigationYNeedle.Y2 < 4820) {
    p.navigationYNeedle.Y1 = 4820;
    v.StatusRadioNav = kRadioNavError;
    moveBeacon(c, true);
  } else if (dir > 0 && p.navigationYNeedle.Y2 > 5580) {
    p.navigationYNeedle.Y1 = 5580;
    v.StatusRadioNav = kRadioNavError;
    moveBeacon(c, false);
  }
  spendAttitudeJet(c, 2, 5);
  const float limit = dir < 0 ? 3960 : 5040;
  if (p.accelerometerYMarker.Visible &&
      (dir < 0 ? p.accelerometerYMarker.Y1 < limit : p.accelerometerYMarker.Y1 > limit)) {
    postMessage(c, VELORIM_TR("Perda de inércia do acelerômetro vertical"));
    p.accelerometerError.Visible = true;
    p.accelerometerYMarker.Visible = false;
    p.accelerometerYMarker.Y1 = p.accelerometerYMarker.Y2 = limit;
    raiseAlert(c);
  }
}

// Returns false when the burn was refused and the key press ends there.
bool mainEngine(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  if (v.Energy < 800) {
    postMessage(c, VELORIM_TR("carga nas baterías em nível crítico."));
    return false;
  }
  p.thrusterCovers[5].Visible = false;
  v.ForwardSpeed += v.ThrustStep;
  // After the verdict a burn is what brings the reentry tick back.
  if (!c.timers.Timer3.enabled()) c.timers.Timer3.enable();
  storeInt16(v.Energy, v.Energy - static_cast<double>(v.ThrustCost));
  p.propellantGauge.setHeight(p.propellantGauge.Height + 15.0);
  playMainEngine(c);
  if (p.propellantGauge.Height > 2100 && p.mainThrusterLamp.BackColor != colors::Yellow)
    p.mainThrusterLamp.BackColor = colors::Yellow;
  // Only an exact hit marks it used up: after a jettison the gauge runs past 2895.
  if (p.propellantGauge.Height == 2895) {
    p.mainThrusterLamp.BackColor = colors::LampDestroyed;
    v.MainEngineState = 3;
    p.hyperimpulseButton.Enabled = false;
  }
  return true;
}

}  // namespace

void keyDown(Cockpit& c, int keyCode) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  if (p.ejectButton.Enabled) return;  // docked: nothing flies yet
  if (keyCode == D && p.fireDeflectorButton.Enabled) fireDeflectorClick(c);
  if (v.MainEngineState != 3 && keyCode == Space && !mainEngine(c)) return;

  if (p.manoeuvreFuelGauge.Width < 15) {
    p.manoeuvreFuelGauge.Width = 0;
    postMessage(c, VELORIM_TR("Alerta !!! A nave não possui mais controle direcional !"));
    v.StatusPropellant = VELORIM_TR("Sem pressão nos propelentes.");
    raiseAlert(c);
    return;
  }

  switch (keyCode) {
    case Left:
      horizontalJet(c, -1);
      break;
    case Right:
      horizontalJet(c, +1);
      break;
    case Up:
      verticalJet(c, -1);
      break;
    case Down:
      verticalJet(c, +1);
      break;
    case Z:
      p.thrusterCovers[4].Visible = false;
      v.ForwardSpeed += 10;
      playAttitudeJet(c);
      spendAttitudeJet(c, 10, 15);
      break;
    default:
      break;
  }

  // The star field steers by these while they are held.
  if (p.manoeuvreFuelGauge.Width > 0) {
    if (keyCode == Left) v.HoldLeft = -1;
    if (keyCode == Right) v.HoldRight = -1;
    if (keyCode == Up) v.HoldUp = -1;
    if (keyCode == Down) v.HoldDown = -1;
  } else {
    v.HoldLeft = v.HoldRight = v.HoldUp = v.HoldDown = 0;
  }
}

void keyUp(Cockpit& c, int keyCode) {
  CockpitVars& v = c.vars;
  if (keyCode == Left) v.HoldLeft = 0;
  if (keyCode == Right) v.HoldRight = 0;
  if (keyCode == Up) v.HoldUp = 0;
  if (keyCode == Down) v.HoldDown = 0;
}

}  // namespace velorim
