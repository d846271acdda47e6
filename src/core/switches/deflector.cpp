#include "screens/program.h"
#include "switches/handlers.h"

namespace velorim {

void registerDeflectorHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
