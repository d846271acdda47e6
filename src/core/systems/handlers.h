#pragma once
// Registration of each onboard system's handlers.

namespace velorim {

struct CockpitHandlers;

void registerClockHandlers(CockpitHandlers& h);  // Timer4
void registerHeatHandlers(CockpitHandlers& h);   // Timer9
void registerRadarHandlers(CockpitHandlers& h);  // SSRibbon1, Timer1

}  // namespace velorim
