#include "screens/program.h"
#include "switches/handlers.h"

namespace velorim {

void registerPowerHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
