#pragma once

namespace velorim {

class Cockpit;

void radarSwitchClick(Cockpit& c);  // SSRibbon1 "Radar"
// Timer1: the sweep, meteors entering, their fall and the collision course.
void radarTick(Cockpit& c);

}  // namespace velorim
