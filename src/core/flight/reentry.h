#pragma once
// The eject button and the reentry tick that carries the pod to the Earth.

namespace velorim {

class Cockpit;

void ejectClick(Cockpit& c);   // Command8
void reentryTick(Cockpit& c);  // Timer3

}  // namespace velorim
