#include "screens/program.h"

namespace velorim {

void registerFlightHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
