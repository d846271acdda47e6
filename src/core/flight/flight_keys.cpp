#include "flight/flight_keys.h"

#include "model/cockpit.h"

namespace velorim {

void keyDown(Cockpit& /*c*/, int /*keyCode*/) {}
void keyUp(Cockpit& /*c*/, int /*keyCode*/) {}
void playAttitudeJet(Cockpit& /*c*/) {}
void playMainEngine(Cockpit& /*c*/) {}

}  // namespace velorim
