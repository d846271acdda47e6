#pragma once
// The star field that fills the view once the Earth is lost.

namespace velorim {

class Cockpit;

// Seeds the 101 stars with the pod's lateral drift, switches the view to
// pixels and starts Timer2. Only reseeds the random source once the view is
// already in pixels.
void initStars(Cockpit& c);
// One frame: held arrow keys steer (scaled by depth), then every star moves and wraps.
void moveStars(Cockpit& c);
// Plots every star into the view.
void drawStars(Cockpit& c);
// Timer2: clear, move, draw.
void starTick(Cockpit& c);

}  // namespace velorim
