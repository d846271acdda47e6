#include "dispatch/handlers.h"
#include "flight/flight_keys.h"
#include "flight/navigation.h"
#include "flight/reentry.h"

namespace velorim {

void registerFlightHandlers(CockpitHandlers& h) {
  // Ejection, the reentry tick and the flight keys.
  h.click["Command8"] = ejectClick;
  h.onTick(TimerId::Timer3, reentryTick);
  h.keyDown = keyDown;
  h.keyUp = keyUp;
  // The onboard computer's display.
  h.onTick(TimerId::Timer5, navigationTick);
  h.click["Command5"] = navigationClick;
}

}  // namespace velorim
