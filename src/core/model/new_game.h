#pragma once

namespace velorim {

class Cockpit;

// The cockpit's load step: a freshly opened cockpit becomes a new game,
// docked at station Z-1, in normal or hard mode.
void loadCockpit(Cockpit& c);

}  // namespace velorim
