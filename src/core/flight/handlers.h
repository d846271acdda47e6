#pragma once
// Registration of each flight area's handlers.

namespace velorim {

struct CockpitHandlers;

void registerReentryHandlers(CockpitHandlers& h);     // eject, reentry tick, keys
void registerNavigationHandlers(CockpitHandlers& h);  // navigation tick, "Naveg."

}  // namespace velorim
