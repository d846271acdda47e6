/*
 * Entry points for key presses and releases, installed by registerFlightHandlers.
 */
#pragma once

namespace velorim {

class Cockpit;

void keyDown(Cockpit& c, int keyCode);
void keyUp(Cockpit& c, int keyCode);

}  // namespace velorim
