#pragma once

namespace velorim {

class Cockpit;

// A micrometeorite pierces the hull; the third breach destroys the pod.
void hullBreach(Cockpit& c);
// The attitude thrusters are destroyed and the manoeuvre fuel is gone.
void attitudeThrustersDestroyed(Cockpit& c);

}  // namespace velorim
