/*
 * Fills the onboard computer's display with one of three status pages and lets the player trade
 * test buttons for hidden display lines. Each page first stops the navigation readouts, then
 * writes the title and seven lines from the status texts, lamps and gauges that other systems keep
 * up to date. The pages only read that state, so a fault shows up on the next click, not while a
 * page is standing. Integration works on the buttons and line visibility alone.
 */
#include "core/switches/test_sequences.h"

#include <array>
#include <optional>
#include <string>

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/message_line.h"
#include "core/numeric/number_text.h"
#include "core/numeric/rounding.h"
#include "core/numeric/translatable.h"

namespace velorim {

namespace {

// Whole litres left in an air tank, as the computer reckons them: two
// conversions, each rounding halves to even (Y1 1790 gives 2.5, then 2).
std::optional<int> tankLitres(const Control& tank) {
  // clockTick moves a tank's line towards 2040 as air is drawn and can overshoot by part of a
  // draw. That still reads as empty: Y1 2060 gives -20, then -0.2, which rounds to 0.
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
  // Timer5 stays off after the page is written; none of the test handlers starts it again.
  c.timers.Timer5.disable();
}

// The lines that integration brings back. Both branches of integrateComputerClick use this list,
// so they reveal the same four; the pointers refer into the panel passed in.
std::array<Control*, 4> integratedLines(Panel& p) {
  return {&p.displayTitle, &p.displayLine5, &p.displayLine6, &p.displayLine7};
}

}  // namespace

void testSequence1Click(Cockpit& c) {
  Panel& p = c.panel;
  const CockpitVars& v = c.vars;
  beginTest(c);
  p.displayTitle.Caption = VELORIM_TR("Seqüência de testes 1");
  p.displayLine1.Caption = v.StatusDigital;
  // Energy is shown at a tenth of its stored value: 5000 reads as 500.
  p.displayLine2.Caption = "Carga sist. elétrico" + numberText(v.Energy / 10.0) + " Amperes";
  p.displayLine3.Caption = VELORIM_TR("---------------------- Reservas de ar");
  writeTank(p.displayLine4, "Tanque 1 -", p.airTank1Level);
  writeTank(p.displayLine5, "Tanque 2 -", p.airTank2Level);
  writeTank(p.displayLine6, "Tanque 3 -", p.airTank3Level);
  p.displayLine7.Caption = v.StatusHydraulic;
  c.focusView();
}

void testSequence2Click(Cockpit& c) {
  Panel& p = c.panel;
  const CockpitVars& v = c.vars;
  beginTest(c);
  p.displayTitle.Caption = VELORIM_TR("Seqüência de testes 2");
  // A turbine failure (red) still counts as a working engine; only spent
  // propellant does not.
  p.displayLine1.Caption = p.mainThrusterLamp.BackColor == colors::LampDestroyed
                               ? VELORIM_TR("Motor principal não operacional")
                               : VELORIM_TR("Motor principal : OK");
  // The limit lies above empty: a gauge width of 12 already shows the dash, although fuelBurnClick
  // can still burn what is left.
  p.displayLine2.Caption = p.manoeuvreFuelGauge.Width < 15 ? VELORIM_TR("Motores de manobra :  -")
                                                           : VELORIM_TR("Motores de manobra : OK");
  p.displayLine3.Caption = v.StatusPropellant;
  p.displayLine4.Caption = v.StatusCooling;
  p.displayLine5.Caption = v.StatusTrajectory;
  p.displayLine6.Caption = p.accelerometerXMarker.Visible && p.accelerometerYMarker.Visible
                               ? VELORIM_TR("Equip. autom. de controle : OK")
                               : VELORIM_TR("Erro nos acelerômetros posicionais");
  p.displayLine7.Caption = v.StatusTelemetry;
  c.focusView();
}

void testSequence3Click(Cockpit& c) {
  Panel& p = c.panel;
  const CockpitVars& v = c.vars;
  beginTest(c);
  p.displayTitle.Caption = VELORIM_TR("Seqüência de testes 3");
  p.displayLine1.Caption = v.StatusParachute;
  p.displayLine2.Caption = v.StatusEnvironment;
  p.displayLine3.Caption = p.ejectButton.Enabled ? VELORIM_TR("Sistema de ejeção : OK")
                                                 : VELORIM_TR("Travas de liberação alijadas");
  // Blanked on purpose, since the line would otherwise keep the text of the page shown before.
  p.displayLine4.Caption = "";
  p.displayLine5.Caption = VELORIM_TR("Monitores da atividade solar: OK ");
  p.displayLine6.Caption = v.StatusRadioNav;
  p.displayLine7.Caption = VELORIM_TR("Sistema secundário de máquinas: OK");
  c.focusView();
}

void integrateComputerClick(Cockpit& c) {
  Panel& p = c.panel;
  constexpr std::string_view kIntegrated =
      VELORIM_TR("Efetuada a integração dos circuitos bons do computador para navegação.");
  // This handler gives up button 1 last, so finding it disabled means there is nothing left to
  // trade.
  if (!p.testSequence1Button.Enabled) {
    postMessage(c, VELORIM_TR("Não há circuitos bons para fazer integração"));
    p.integrateComputerButton.Enabled = false;
    return;
  }
  // Each integration gives up test buttons to bring the hidden lines back.
  if (p.testSequence2Button.Enabled) {
    // Only visibility changes; the lines come back with whatever caption they last received.
    for (Control* line : integratedLines(p)) line->Visible = true;
    p.testSequence2Button.Enabled = false;
    p.testSequence3Button.Enabled = false;
    postMessage(c, kIntegrated);
    p.integrateComputerButton.Enabled = false;
  } else {
    // Sequences 2 and 3 are already gone, so this second integration costs the last test button.
    p.testSequence1Button.Enabled = false;
    for (Control* line : integratedLines(p)) line->Visible = true;
    postMessage(c, kIntegrated);
    p.integrateComputerButton.Enabled = false;
  }
  c.focusView();
}

}  // namespace velorim
