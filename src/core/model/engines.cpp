/*
 * Plays engine sounds unless muteBox.Value is 1.
 */
#include "core/model/engines.h"

#include "core/model/cockpit.h"
#include "core/sound/sounds.h"

namespace velorim {

void playAttitudeJet(Cockpit& c) {
  if (c.panel.muteBox.Value == 1) return;
  c.playSound(sound::AttitudeJet);
}

void playMainEngine(Cockpit& c) {
  // Done before the mute test, so muting hides no flame; reentryTick covers it again.
  c.panel.thrusterCovers[5].Visible = false;
  if (c.panel.muteBox.Value == 1) return;
  c.playSound(sound::MainEngine);
}

}  // namespace velorim
