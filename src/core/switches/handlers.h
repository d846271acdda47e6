#pragma once
// Registration of each switch group's handlers.

namespace velorim {

struct CockpitHandlers;

void registerDeflectorHandlers(CockpitHandlers& h);     // deflector and hyperimpulse
void registerPowerHandlers(CockpitHandlers& h);         // power and life support
void registerTestSequenceHandlers(CockpitHandlers& h);  // onboard computer tests

}  // namespace velorim
