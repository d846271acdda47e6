#pragma once
// The radiation deflector and the hyperimpulse switch.

namespace velorim {

class Cockpit;

void armDeflectorClick(Cockpit& c);   // Command18 "Defletor"
void fireDeflectorClick(Cockpit& c);  // Command19 "&D", also the D key
void hyperimpulseClick(Cockpit& c);   // Command13 "HiperImpulso"

}  // namespace velorim
