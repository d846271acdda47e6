#pragma once

namespace velorim {

class Cockpit;

// The cockpit's load step: a freshly opened cockpit becomes a new game,
// docked at station Z-1, in normal or hard mode (the start screen's box as
// the cockpit opens). The window flow then closes the start screen and puts
// the mouse pointer back.
void loadCockpit(Cockpit& c, bool hardMode);

}  // namespace velorim
