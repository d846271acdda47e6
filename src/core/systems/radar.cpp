#include "screens/program.h"
#include "systems/handlers.h"

namespace velorim {

void registerRadarHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
