/*
 * Ties Timer2 to starTick, so each tick draws one frame.
 */
#include "core/dispatch/handlers.h"
#include "core/starfield/starfield.h"

namespace velorim {

void registerStarfieldHandlers(CockpitHandlers& h) {
  h.onTick(TimerId::Timer2, starTick);
}

}  // namespace velorim
