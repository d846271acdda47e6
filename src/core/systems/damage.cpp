#include "systems/damage.h"

#include "model/cockpit.h"

namespace velorim {

void hullBreach(Cockpit& /*c*/) {}
void attitudeThrustersDestroyed(Cockpit& /*c*/) {}

}  // namespace velorim
