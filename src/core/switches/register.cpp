#include "screens/program.h"

namespace velorim {

void registerSwitchesHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim
