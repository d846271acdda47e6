#pragma once

namespace velorim {

class Cockpit;

// Timer4: the mission clock, energy and air consumption, deflector charging.
void clockTick(Cockpit& c);

}  // namespace velorim
