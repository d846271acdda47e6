#include "screens/program.h"
#include "switches/handlers.h"

namespace velorim {

void registerSwitchesHandlers(CockpitHandlers& h) {
  registerDeflectorHandlers(h);
  registerPowerHandlers(h);
  registerTestSequenceHandlers(h);
}

}  // namespace velorim
