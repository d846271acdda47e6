#include "core/switches/test_sequences.h"

#include <array>
#include <optional>
#include <string>

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/numeric/number_text.h"
#include "core/numeric/rounding.h"
#include "core/numeric/translatable.h"
#include "core/systems/messages.h"

namespace velorim {

namespace {

// Whole litres left in an air tank, as the computer reckons them: two
// conversions, each rounding halves to even (Y1 1790 gives 2.5, then 2).
std::optional<int> tankLitres(const Control& tank) {
  auto twips = toInt16(2040.0 - tank.Y1);
  if (!twips) return std::nullopt;
  auto litres = toInt16(*twips / 100.0);
  if (!litres) return std::nullopt;
  return *litres;
}

void writeTank(Control& line, const char* label, const Control& tank) {
  // A tank that cannot be reckoned leaves its line as it was.
  if (auto litres = tankLitres(tank))
    line.Caption = std::string(label) + numberText(*litres) + " Litros";
}

// A test takes the display over from the navigation readouts.
void beginTest(Cockpit& c) {
  c.timers.Timer5.disable();
}

std::array<Control*, 4> integratedLines(Panel& p) {
  return {&p.Label3, &p.Label8, &p.Label9, &p.Label10};
}

}  // namespace

void testSequence1Click(Cockpit& c) {
  Panel& p = c.panel;
  const CockpitVars& v = c.vars;
  beginTest(c);
  p.Label3.Caption = VELORIM_TR("Seqüência de testes 1");
  p.Label4.Caption = v.StatusDigital;
  p.Label5.Caption = "Carga sist. elétrico" + numberText(v.Energy / 10.0) + " Amperes";
  p.Label6.Caption = VELORIM_TR("---------------------- Reservas de ar");
  writeTank(p.Label7, "Tanque 1 -", p.Line3);
  writeTank(p.Label8, "Tanque 2 -", p.Line4);
  writeTank(p.Label9, "Tanque 3 -", p.Line5);
  p.Label10.Caption = v.StatusHydraulic;
  c.focusView();
}

void testSequence2Click(Cockpit& c) {
  Panel& p = c.panel;
  const CockpitVars& v = c.vars;
  beginTest(c);
  p.Label3.Caption = VELORIM_TR("Seqüência de testes 2");
  // A turbine failure (red) still counts as a working engine; only spent
  // propellant does not.
  p.Label4.Caption = p.SSPanel2.BackColor == colors::LampDestroyed
                         ? VELORIM_TR("Motor principal não operacional")
                         : VELORIM_TR("Motor principal : OK");
  p.Label5.Caption = p.CMed1.Width < 15 ? VELORIM_TR("Motores de manobra :  -")
                                        : VELORIM_TR("Motores de manobra : OK");
  p.Label6.Caption = v.StatusPropellant;
  p.Label7.Caption = v.StatusCooling;
  p.Label8.Caption = v.StatusTrajectory;
  p.Label9.Caption = p.Line8.Visible && p.Line13.Visible
                         ? VELORIM_TR("Equip. autom. de controle : OK")
                         : VELORIM_TR("Erro nos acelerômetros posicionais");
  p.Label10.Caption = v.StatusTelemetry;
  c.focusView();
}

void testSequence3Click(Cockpit& c) {
  Panel& p = c.panel;
  const CockpitVars& v = c.vars;
  beginTest(c);
  p.Label3.Caption = VELORIM_TR("Seqüência de testes 3");
  p.Label4.Caption = v.StatusParachute;
  p.Label5.Caption = v.StatusEnvironment;
  p.Label6.Caption = p.Command8.Enabled ? VELORIM_TR("Sistema de ejeção : OK")
                                        : VELORIM_TR("Travas de liberação alijadas");
  p.Label7.Caption = "";
  p.Label8.Caption = VELORIM_TR("Monitores da atividade solar: OK ");
  p.Label9.Caption = v.StatusRadioNav;
  p.Label10.Caption = VELORIM_TR("Sistema secundário de máquinas: OK");
  c.focusView();
}

void integrateComputerClick(Cockpit& c) {
  Panel& p = c.panel;
  constexpr std::string_view kIntegrated =
      VELORIM_TR("Efetuada a integração dos circuitos bons do computador para navegação.");
  if (!p.Command1.Enabled) {
    postMessage(c, VELORIM_TR("Não há circuitos bons para fazer integração"));
    p.Command14.Enabled = false;
    return;
  }
  // Each integration gives up test buttons to bring the hidden lines back.
  if (p.Command2.Enabled) {
    for (Control* line : integratedLines(p)) line->Visible = true;
    p.Command2.Enabled = false;
    p.Command3.Enabled = false;
    postMessage(c, kIntegrated);
    p.Command14.Enabled = false;
  } else {
    p.Command1.Enabled = false;
    for (Control* line : integratedLines(p)) line->Visible = true;
    postMessage(c, kIntegrated);
    p.Command14.Enabled = false;
  }
  c.focusView();
}

}  // namespace velorim
