#include "flight/handlers.h"
#include "screens/program.h"

namespace velorim {

void registerReentryHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
