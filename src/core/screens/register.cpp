#include "core/dispatch/handlers.h"
#include "core/model/cockpit.h"

namespace velorim {

namespace {

// "Controle Geral"; the reentry verdict opens the panel the same way.
void controlPanelClick(Cockpit& c) {
  c.openControlPanel();
}

}  // namespace

void registerScreensHandlers(CockpitHandlers& h) {
  h.onClick(&Panel::controlPanelButton, controlPanelClick);
}

}  // namespace velorim
