/*
 * Binds each switch button to its click handler in the table passed in, one group after another.
 * Buttons are named by pointers to Panel members, so no cockpit is needed here; the handlers get
 * theirs when called.
 */
#include "core/dispatch/handlers.h"
#include "core/switches/deflector.h"
#include "core/switches/power.h"
#include "core/switches/test_sequences.h"

namespace velorim {

void registerSwitchesHandlers(CockpitHandlers& h) {
  // Deflector and hyperimpulse.
  h.onClick(&Panel::deflectorButton, armDeflectorClick);
  h.onClick(&Panel::fireDeflectorButton, fireDeflectorClick);
  h.onClick(&Panel::hyperimpulseButton, hyperimpulseClick);
  // Power and life support.
  h.onClick(&Panel::supplyManagerButton, supplyManagerClick);
  h.onClick(&Panel::auxCoolingButton, auxCoolingClick);
  // clockTick also calls this handler directly when the cabin air runs out, so it must keep
  // working without a real click.
  h.onClick(&Panel::pressureSuitButton, pressureSuitClick);
  h.onClick(&Panel::airCompressorButton, airCompressorClick);
  h.onClick(&Panel::fuelBurnButton, fuelBurnClick);
  h.onClick(&Panel::batteryAButton, batteryAClick);
  h.onClick(&Panel::batteryBButton, batteryBClick);
  h.onClick(&Panel::batteryCButton, batteryCClick);
  h.onClick(&Panel::auxChargeButton, auxChargeClick);
  // The onboard computer's test sequences.
  h.onClick(&Panel::testSequence1Button, testSequence1Click);
  h.onClick(&Panel::testSequence2Button, testSequence2Click);
  h.onClick(&Panel::testSequence3Button, testSequence3Click);
  h.onClick(&Panel::integrateComputerButton, integrateComputerClick);
}

}  // namespace velorim
