/*
 * Sets the cockpit up for a new game: window position, display lines, status texts, and the flight
 * and supply variables. Everything goes into the Cockpit passed in. The order matters in places:
 * the design size is read before the final size is set, the energy drain is tested before it gets
 * its new value, and the hard mode values come last.
 */
#include "core/screens/new_game.h"

#include "core/model/cockpit.h"
#include "core/model/message_line.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"

namespace velorim {

void loadCockpit(Cockpit& c, bool hardMode) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;

  // Placed from the design size (whole twips), a little above the middle of the screen.
  const ScreenSize screen = c.platform().screenSize();
  // Read before Height and Width are set below, because the position is worked out from the design
  // size and not from the final one.
  const int designHeight = static_cast<int>(c.Form1.Height);
  const int designWidth = static_cast<int>(c.Form1.Width);
  c.Form1.Top = static_cast<float>((screen.height - designHeight) / 2 - 600);
  c.Form1.Left = static_cast<float>((screen.width - designWidth) / 2);
  // Keeps the title within reach on a low screen: with a height of 7200 and a design height of
  // 7140 the sum gives 30 - 600 = -570, which becomes -30. Left has no such limit.
  if (c.Form1.Top < -30) c.Form1.Top = -30;
  c.Form1.Height = 7140;
  c.Form1.Width = 9570;

  p.viewOverlay.Left = -5;
  p.viewOverlay.Top = -5;
  p.viewOverlay.Width = 0;
  p.viewOverlay.Height = 0;
  p.viewOverlay.Visible = false;

  // Equal ends leave the meter's line with no vertical extent at the start.
  p.solarMeter.Y2 = p.solarMeter.Y1;

  p.displayTitle.Caption = VELORIM_TR("Estatus de engate");
  p.displayLine1.Caption = "";
  p.displayLine2.Caption = VELORIM_TR("Manutenção das reservas por");
  p.displayLine3.Caption = VELORIM_TR("suprimento da estação Z-1");
  p.displayLine4.Caption = "";
  p.displayLine5.Caption = VELORIM_TR("Orbitando a Terra à aprox. ");
  p.displayLine6.Caption = VELORIM_TR("48.000 Km de distância.");
  p.displayLine7.Caption = VELORIM_TR("Órbita heliossincrônica padrão.");
  postMessage(c, VELORIM_TR("Cordão umbilical ativado e funcional"));

  // These texts are the normal reports, set afresh so that a fault reported in an earlier game
  // does not carry over.
  v.StatusHydraulic = VELORIM_TR("Sistemas hidráulicos operacionais");
  v.StatusDigital = VELORIM_TR("Sistemas digitais: operativos");
  v.StatusPropellant = VELORIM_TR("Pressão nos propelentes: OK");
  v.StatusCooling = VELORIM_TR("Sistemas de refrigeração: OK");
  v.StatusTrajectory = VELORIM_TR("Sensores de trajetória: OK");
  v.StatusTelemetry = VELORIM_TR("Sistema de radiotelemetria: OK");
  v.StatusParachute = VELORIM_TR("Pára-quedas de pouso: OK");
  v.StatusEnvironment = VELORIM_TR("Controle ambiental: OK");
  v.StatusRadioNav = VELORIM_TR("Sistema de radionavegação: OK");

  // Only the first game of a run finds the drain still unset.
  if (v.EnergyDrain < 3) c.playSound(sound::OpeningAlert);

  v.ThrustStep = -50;
  v.ThrustCost = 10;
  v.AirRate = 5;
  // Has to come after the test above: once this is 10, the drain is no longer below 3 and the
  // opening alert would not play.
  v.EnergyDrain = 10;
  v.SuitActive = false;

  // Both ends lie on one point, 4455 by 5190, so the mark starts as a line of no length.
  p.beaconMark.X1 = p.beaconMark.X2 = 4455;
  p.beaconMark.Y1 = p.beaconMark.Y2 = 5190;

  v.MeteorState = 5;
  v.ForwardSpeed = 28800;
  v.VerticalSpeed = 0;
  v.HorizontalSpeed = 0;
  v.MainEngineState = 1;
  v.ReentryEnded = 0;
  v.AuxCoolingOn = false;
  v.SupplyManagerOn = false;
  v.ClockTicks = 0;
  v.OxygenWarned = false;
  v.DeflectorCharging = 0;
  v.EarthLost = 0;
  v.SolarDecay = 15;
  v.ComputerDamage = 0;
  v.Energy = 4000;
  // A meteor on course when the last game ended must not haunt this one:
  // nothing is on course until the radar judges a meteor.
  v.CollisionCourse = 0;

  p.propellantGauge.Height = 0;

  c.hardMode = hardMode;
  // Must follow the normal values, which it replaces: a step of 20 for a cost of 20, where the
  // normal game gets 50 for 10. As the normal values are set on each call, an easy game after a
  // hard one does not inherit these.
  if (c.hardMode) {
    v.ThrustStep = -20;
    v.ThrustCost = 20;
    v.AirRate = 8;
    v.SolarDecay = 12;
    v.EnergyDrain = 25;
  }
}

}  // namespace velorim
