#include "flight/handlers.h"
#include "screens/program.h"

namespace velorim {

void registerFlightHandlers(CockpitHandlers& h) {
  registerReentryHandlers(h);
  registerNavigationHandlers(h);
}

}  // namespace velorim
