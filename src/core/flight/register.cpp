#include "core/dispatch/handlers.h"
#include "core/flight/flight_keys.h"
#include "core/flight/navigation.h"
#include "core/flight/reentry.h"

namespace velorim {

void registerFlightHandlers(CockpitHandlers& h) {
  // Ejection, the reentry tick and the flight keys.
  h.onClick(&Panel::ejectButton, ejectClick);
  h.onTick(TimerId::Timer3, reentryTick);
  h.keyDown = keyDown;
  h.keyUp = keyUp;
  // The onboard computer's display.
  h.onTick(TimerId::Timer5, navigationTick);
  h.onClick(&Panel::navigationButton, navigationClick);
}

}  // namespace velorim
