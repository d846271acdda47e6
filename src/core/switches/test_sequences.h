#pragma once
// The onboard computer's test sequences and its integration button.

namespace velorim {

class Cockpit;

void testSequence1Click(Cockpit& c);      // Command1 "1"
void testSequence2Click(Cockpit& c);      // Command2 "2"
void testSequence3Click(Cockpit& c);      // Command3 "3"
void integrateComputerClick(Cockpit& c);  // Command14 "Integrar computador"

}  // namespace velorim
