#include "core/dispatch/handlers.h"
#include "core/systems/clock.h"
#include "core/systems/heat.h"
#include "core/systems/messages.h"
#include "core/systems/radar.h"

namespace velorim {

void registerSystemsHandlers(CockpitHandlers& h) {
  // The alert lamp and the message line.
  h.onTick(TimerId::Timer10, alertTick);
  h.onClick(&Panel::alertLamp, alertLampClick);
  h.onClick(&Panel::alertCaption, alertLampClick);
  h.onClick(&Panel::messageLine, messageLineClick);
  // The mission clock and consumption.
  h.onTick(TimerId::Timer4, clockTick);
  // Heat and random events.
  h.onTick(TimerId::Timer9, heatTick);
  // The radar and its meteors.
  h.onClick(&Panel::radarSwitch, radarSwitchClick);
  h.onTick(TimerId::Timer1, radarTick);
}

}  // namespace velorim
