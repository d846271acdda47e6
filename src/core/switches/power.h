#pragma once
// The power and life-support buttons.

namespace velorim {

class Cockpit;

void supplyManagerClick(Cockpit& c);  // Command6 "GSR"
void auxCoolingClick(Cockpit& c);     // Command15 "DRA"
// Command16 "Traje pr."; the clock tick presses it when the cabin air is gone.
void pressureSuitClick(Cockpit& c);
void airCompressorClick(Cockpit& c);  // Command12 "Compr. de ar aux."
void fuelBurnClick(Cockpit& c);       // Command17 "QC"
void batteryAClick(Cockpit& c);       // Command9 "A"
void batteryBClick(Cockpit& c);       // Command10 "B"
void batteryCClick(Cockpit& c);       // Command11 "C"
void auxChargeClick(Cockpit& c);      // Command4 "Bat. Carga aux."

}  // namespace velorim
