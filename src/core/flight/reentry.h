#pragma once
// The eject button and the reentry tick that carries the pod to the Earth.

namespace velorim {

class Cockpit;

void ejectClick(Cockpit& c);   // Command8
void reentryTick(Cockpit& c);  // Timer3

// The descent step for a forward speed: (28800 - (speed - 1000)) / 1000 as a
// 16-bit integer, halves to even; 0 when it does not fit.
int descentStep(double forwardSpeed);

}  // namespace velorim
