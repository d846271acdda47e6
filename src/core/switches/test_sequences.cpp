#include "screens/program.h"
#include "switches/handlers.h"

namespace velorim {

void registerTestSequenceHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
