#pragma once

namespace velorim {

class Cockpit;

// Timer5: rewrites the onboard computer's eight display lines.
void navigationTick(Cockpit& c);
void navigationClick(Cockpit& c);  // Command5 "Naveg."

}  // namespace velorim
