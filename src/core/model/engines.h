#pragma once
// The engines as the player hears and sees them: shared by the flight keys
// and the fuel burn, which fires the attitude jets too.

namespace velorim {

class Cockpit;

// The engine sounds, silenced by the mute box.
void playAttitudeJet(Cockpit& c);
// Also uncovers the main engine's flame.
void playMainEngine(Cockpit& c);

}  // namespace velorim
