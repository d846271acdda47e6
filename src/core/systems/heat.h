#pragma once

namespace velorim {

class Cockpit;

// Timer9: the pod heats up to full heat, then fixed heat events; a random
// minor event on every tick.
void heatTick(Cockpit& c);

}  // namespace velorim
