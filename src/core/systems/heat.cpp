#include "screens/program.h"
#include "systems/handlers.h"

namespace velorim {

void registerHeatHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
