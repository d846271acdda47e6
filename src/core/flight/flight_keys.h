#pragma once

namespace velorim {

class Cockpit;

void keyDown(Cockpit& c, int keyCode);
void keyUp(Cockpit& c, int keyCode);
// The engine sounds, silenced by the mute box.
void playAttitudeJet(Cockpit& c);
void playMainEngine(Cockpit& c);

}  // namespace velorim
