#include "core/flight/navigation.h"

#include <string>

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/number_text.h"
#include "core/numeric/rounding.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"

namespace velorim {

namespace {

constexpr float kPropellantEmpty = 2895;  // CombMP height when no propellant is left

// Km above the ground, read from the Earth image's height in the view's unit.
int32_t altitude(const Cockpit& c) {
  // A height beyond reckoning leaves the reading at 0, as a failed step would.
  return toInt32(75300.0 - 8.0 * c.panel.earthImage.Height).value_or(0);
}

// Below 20000 km what is left of the main propellant is dumped, once.
void compulsoryJettison(Cockpit& c) {
  Panel& p = c.panel;
  p.propellantGauge.setHeight(kPropellantEmpty);
  postMessage(c, VELORIM_TR("Alijamento compulsório de combustível executado !"));
  p.hyperimpulseButton.Enabled = false;
  c.playSound(sound::Jettison);
  storeInt16(c.vars.Energy, c.vars.Energy - 10);
}

}  // namespace

void navigationTick(Cockpit& c) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;

  p.displayTitle.Caption = VELORIM_TR("Dados de navegação");
  p.displayLine1.Caption = "Velocidade. Horizontal = " + numberText(v.HorizontalSpeed);
  p.displayLine2.Caption = "Velocidade. Vertical = " + numberText(v.VerticalSpeed);

  const int32_t km = altitude(c);
  if (km < 20000 && p.propellantGauge.Height < kPropellantEmpty) compulsoryJettison(c);

  if (v.EarthLost == 3) {
    p.displayLine3.Caption = VELORIM_TR("Altitude fora do alcance");
  } else if (km > 50000) {
    p.displayLine3.Caption = VELORIM_TR("Altitude não detectável");
    postMessage(c, VELORIM_TR("A altitude está além do limite dos sensores de distância da nave."));
  } else {
    p.displayLine3.Caption = "Altitude = " + numberText(km) + " Km";
  }

  // Just above the limit the acknowledgement does not hold: the warning
  // comes back on every tick until the speed is down or well over.
  if (v.ForwardSpeed < 30010) v.AlertAcknowledged = 0;
  if (v.ForwardSpeed > 30000 && v.AlertAcknowledged == 0) {
    raiseAlert(c);
    postMessage(
        c, VELORIM_TR(
               "Velocidade excessiva! A blindagem não suporta reentrada a mais de 30.000 Km/h."));
  }

  const float litres = static_cast<float>(p.manoeuvreFuelGauge.Width / 150.0f);
  p.displayLine4.Caption =
      "Combustível de manobra :" + formatPattern(litres, "#0.00", c.decimalSeparator()) + " L";
  p.displayLine5.Caption = "Velocidade adiante =" + numberText(v.ForwardSpeed) + " Km/h";

  if (p.navigationYNeedle.Visible) {
    const float plane = static_cast<float>(v.OrbitalPlane) * 10.0f;
    p.displayLine6.Caption = "Plano orbital: " + numberText(plane, Precision::Single);
    p.displayLine7.Caption = "Ângulo de abordagem: " + numberText(v.ApproachAngle);
  } else {
    p.displayLine6.Caption = "";
    p.displayLine7.Caption = VELORIM_TR(" --------------- Sem radiotelemetria.");
  }
}

void navigationClick(Cockpit& c) {
  c.timers.Timer5.enable();
  c.focusView();
}

}  // namespace velorim
