#include "core/dispatch/handlers.h"
#include "core/switches/deflector.h"
#include "core/switches/power.h"
#include "core/switches/test_sequences.h"

namespace velorim {

void registerSwitchesHandlers(CockpitHandlers& h) {
  // Deflector and hyperimpulse.
  h.click["Command18"] = armDeflectorClick;
  h.click["Command19"] = fireDeflectorClick;
  h.click["Command13"] = hyperimpulseClick;
  // Power and life support.
  h.click["Command6"] = supplyManagerClick;
  h.click["Command15"] = auxCoolingClick;
  h.click["Command16"] = pressureSuitClick;
  h.click["Command12"] = airCompressorClick;
  h.click["Command17"] = fuelBurnClick;
  h.click["Command9"] = batteryAClick;
  h.click["Command10"] = batteryBClick;
  h.click["Command11"] = batteryCClick;
  h.click["Command4"] = auxChargeClick;
  // The onboard computer's test sequences.
  h.click["Command1"] = testSequence1Click;
  h.click["Command2"] = testSequence2Click;
  h.click["Command3"] = testSequence3Click;
  h.click["Command14"] = integrateComputerClick;
}

}  // namespace velorim
