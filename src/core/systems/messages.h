#pragma once
// The handlers of the message line and the alert lamp (the line, the log and
// the alert themselves are in model/message_line.h).

namespace velorim {

class Cockpit;

void alertTick(Cockpit& c);         // Timer10
void alertLampClick(Cockpit& c);    // SSPanel13 and Label2
void messageLineClick(Cockpit& c);  // Label11

}  // namespace velorim
