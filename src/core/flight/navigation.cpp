#include "flight/handlers.h"
#include "screens/program.h"

namespace velorim {

void registerNavigationHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
