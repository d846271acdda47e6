#include "core/model/new_game.h"

#include "core/model/cockpit.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"
#include "core/systems/messages.h"

namespace velorim {

void loadCockpit(Cockpit& c, bool hardMode) {
  Panel& p = c.panel;
  CockpitVars& v = c.vars;

  // Placed from the design size, a little above the middle of the screen.
  const ScreenSize screen = c.platform().screenSize();
  c.Form1.Top = static_cast<float>((screen.height - 6975) / 2 - 600);
  c.Form1.Left = static_cast<float>((screen.width - 9480) / 2);
  if (c.Form1.Top < -30) c.Form1.Top = -30;
  c.Form1.Height = 7140;
  c.Form1.Width = 9570;

  p.Shape1.Left = -5;
  p.Shape1.Top = -5;
  p.Shape1.Width = 0;
  p.Shape1.Height = 0;
  p.Shape1.Visible = false;

  p.MSoL.Y2 = p.MSoL.Y1;

  p.Label3.Caption = VELORIM_TR("Estatus de engate");
  p.Label4.Caption = "";
  p.Label5.Caption = VELORIM_TR("Manutenção das reservas por");
  p.Label6.Caption = VELORIM_TR("suprimento da estação Z-1");
  p.Label7.Caption = "";
  p.Label8.Caption = VELORIM_TR("Orbitando a Terra à aprox. ");
  p.Label9.Caption = VELORIM_TR("48.000 Km de distância.");
  p.Label10.Caption = VELORIM_TR("Órbita heliossincrônica padrão.");
  postMessage(c, VELORIM_TR("Cordão umbilical ativado e funcional"));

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
  v.EnergyDrain = 10;
  v.SuitActive = false;

  p.Line15.X1 = p.Line15.X2 = 4455;
  p.Line15.Y1 = p.Line15.Y2 = 5190;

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

  p.CombMP.Height = 0;

  c.hardMode = hardMode;
  if (c.hardMode) {
    v.ThrustStep = -20;
    v.ThrustCost = 20;
    v.AirRate = 8;
    v.SolarDecay = 12;
    v.EnergyDrain = 25;
  }
}

}  // namespace velorim
