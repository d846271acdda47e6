#include "screens/program.h"
#include "systems/handlers.h"

namespace velorim {

void registerClockHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
