#include "core/switches/deflector.h"

#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"
#include "core/model/message_line.h"
#include "core/numeric/checked.h"
#include "core/numeric/translatable.h"
#include "core/sound/sounds.h"

namespace velorim {

namespace {
constexpr double kHyperStep = -150;
}

void armDeflectorClick(Cockpit& c) {
  Panel& p = c.panel;
  if (p.viewOverlay.Visible) return;  // the verdict has been given
  if (c.vars.Energy < 500) {
    // Nothing enables the button again short of a shot: the deflector is lost.
    p.deflectorButton.Enabled = false;
    postMessage(c, VELORIM_TR("Não há energia suficiente para ativar o defletor."));
    raiseAlert(c);
    return;
  }
  // The banks draw their energy while the clock tick charges them.
  c.vars.DeflectorCharging = -1;
  postMessage(c, VELORIM_TR("Carregando bancos de energia do defletor de radiação."));
  p.deflectorButton.Enabled = false;
  c.focusView();
}

void fireDeflectorClick(Cockpit& c) {
  Panel& p = c.panel;
  p.deflectorButton.Enabled = true;
  // No energy check: a shot on an empty battery leaves the reentry tick to kill.
  storeInt16(c.vars.Energy, c.vars.Energy - 50.0);
  postMessage(c, VELORIM_TR("Efetuado disparo de hiperpulso defletor."));
  c.vars.SolarLevel = 15;
  c.playSound(sound::DeflectorShot);  // whatever the sound boxes say
  p.deflectorLamp.BackColor = colors::LampDark;
  p.fireDeflectorButton.Enabled = false;
}

void hyperimpulseClick(Cockpit& c) {
  CockpitVars& v = c.vars;
  if (v.ThrustStep != kHyperStep) {
    v.ThrustStep = kHyperStep;
    v.ThrustCost = 40;
    postMessage(c, VELORIM_TR("Sistema de hiperimpulsão do motor principal ativado !"));
    c.panel.hyperimpulseLamp.BackColor = colors::Yellow;
  } else {
    // Off is always -80/10, never the start values of either mode.
    v.ThrustStep = -80;
    v.ThrustCost = 10;
    postMessage(c, VELORIM_TR("Sistema de Hiperimpulsão do motor principal desativado."));
    c.panel.hyperimpulseLamp.BackColor = colors::LampIdle;
  }
  c.focusView();  // refused after the verdict, which is fine
}

}  // namespace velorim
