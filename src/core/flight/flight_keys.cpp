#include "core/flight/flight_keys.h"

#include "core/model/cockpit.h"
#include "core/numeric/checked.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"
#include "core/switches/deflector.h"
#include "core/systems/messages.h"

namespace velorim {

namespace {

enum Key : int { Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, D = 68, Z = 90 };

constexpr TextConstant kRadioNavError = VELORIM_TR("Erro no sinal de radionaveg.");

// Fuel, energy and thruster covers for one attitude-jet press.
void spendAttitudeJet(Cockpit& c, double energy, double fuel) {
  storeInt16(c.vars.Energy, c.vars.Energy - energy);
  c.panel.CMed1.setWidth(c.panel.CMed1.Width - fuel);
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
  Control& b = c.panel.Line15;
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
  p.Label12[dir < 0 ? 3 : 0].Visible = false;
  v.HorizontalSpeed -= dir;
  p.Line8.X1 += static_cast<float>(5 * dir);
  p.Line8.X2 += static_cast<float>(5 * dir);
  playAttitudeJet(c);
  dodge(c, -10.0 * dir);
  // The dot's far end follows, so at a limit it shows stretched.
  p.Line20.X1 -= static_cast<float>(10 * dir);
  p.Line20.X2 = p.Line20.X1;
  if (dir < 0 && p.Line20.X2 > 5150) {
    p.Line20.X1 = 5150;
    v.StatusRadioNav = kRadioNavError;
  } else if (dir > 0 && p.Line20.X2 < 4540) {
    p.Line20.X1 = 4540;
    v.StatusRadioNav = kRadioNavError;
  }
  spendAttitudeJet(c, 2, 5);
  // A hidden marker has failed already and cannot fail again.
  const float limit = dir < 0 ? 7620 : 8670;
  if (p.Line8.Visible && (dir < 0 ? p.Line8.X1 < limit : p.Line8.X1 > limit)) {
    postMessage(c, VELORIM_TR("Perda de inércia do acelerômetro horizontal"));
    p.Label18.Visible = true;
    p.Line8.Visible = false;
    p.Line8.X1 = p.Line8.X2 = limit;
    raiseAlert(c);
  }
}

void verticalJet(Cockpit& c, int dir) {  // dir -1: Up, +1: Down
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  p.Label12[dir < 0 ? 2 : 1].Visible = false;
  v.VerticalSpeed -= dir;
  p.Line13.Y1 += static_cast<float>(5 * dir);
  p.Line13.Y2 += static_cast<float>(5 * dir);
  playAttitudeJet(c);
  // Up and Down dodge along MeteorX as well.
  dodge(c, -10.0 * dir);
  p.Line19.Y1 += static_cast<float>(10 * dir);
  p.Line19.Y2 = p.Line19.Y1;
  if (dir < 0 && p.Line19.Y2 < 4820) {
    p.Line19.Y1 = 4820;
    v.StatusRadioNav = kRadioNavError;
    moveBeacon(c, true);
  } else if (dir > 0 && p.Line19.Y2 > 5580) {
    p.Line19.Y1 = 5580;
    v.StatusRadioNav = kRadioNavError;
    moveBeacon(c, false);
  }
  spendAttitudeJet(c, 2, 5);
  const float limit = dir < 0 ? 3960 : 5040;
  if (p.Line13.Visible && (dir < 0 ? p.Line13.Y1 < limit : p.Line13.Y1 > limit)) {
    postMessage(c, VELORIM_TR("Perda de inércia do acelerômetro vertical"));
    p.Label18.Visible = true;
    p.Line13.Visible = false;
    p.Line13.Y1 = p.Line13.Y2 = limit;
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
  p.Label12[5].Visible = false;
  v.ForwardSpeed += v.ThrustStep;
  // After the verdict a burn is what brings the reentry tick back.
  if (!c.timers.Timer3.enabled()) c.timers.Timer3.enable();
  storeInt16(v.Energy, v.Energy - static_cast<double>(v.ThrustCost));
  p.CombMP.setHeight(p.CombMP.Height + 15.0);
  playMainEngine(c);
  if (p.CombMP.Height > 2100 && p.SSPanel2.BackColor != colors::Yellow)
    p.SSPanel2.BackColor = colors::Yellow;
  // Only an exact hit marks it used up: after a jettison the gauge runs past 2895.
  if (p.CombMP.Height == 2895) {
    p.SSPanel2.BackColor = colors::LampDestroyed;
    v.MainEngineState = 3;
    p.Command13.Enabled = false;
  }
  return true;
}

}  // namespace

void keyDown(Cockpit& c, int keyCode) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;
  if (p.Command8.Enabled) return;  // docked: nothing flies yet
  if (keyCode == D && p.Command19.Enabled) fireDeflectorClick(c);
  if (v.MainEngineState != 3 && keyCode == Space && !mainEngine(c)) return;

  if (p.CMed1.Width < 15) {
    p.CMed1.Width = 0;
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
      p.Label12[4].Visible = false;
      v.ForwardSpeed += 10;
      playAttitudeJet(c);
      spendAttitudeJet(c, 10, 15);
      break;
    default:
      break;
  }

  // The star field steers by these while they are held.
  if (p.CMed1.Width > 0) {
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

void playAttitudeJet(Cockpit& c) {
  if (c.panel.Check2.Value == 1) return;
  c.playSound(sound::AttitudeJet);
}

void playMainEngine(Cockpit& c) {
  c.panel.Label12[5].Visible = false;
  if (c.panel.Check2.Value == 1) return;
  c.playSound(sound::MainEngine);
}

}  // namespace velorim
