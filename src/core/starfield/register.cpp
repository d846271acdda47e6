#include "screens/program.h"
#include "starfield/starfield.h"

namespace velorim {

void registerStarfieldHandlers(CockpitHandlers& h) {
  h.tick[static_cast<int>(TimerId::Timer2)] = starTick;
}

}  // namespace velorim
