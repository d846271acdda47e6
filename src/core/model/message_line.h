#pragma once
// The message line, the log and the alert lamp: what every game area tells
// the player through. Their click and tick handlers are in systems/messages.h.
#include <cstddef>
#include <string_view>

namespace velorim {

class Cockpit;

inline constexpr size_t kLogLimit = 30000;

// Sets the message line; a change is copied into the log at once, which can
// end the game through the log limit.
void postMessage(Cockpit& c, std::string_view text);
// Runs the log check on the log's current text (after any change of it).
void checkLog(Cockpit& c);
// Enables the alert tick; raising a blinking alert keeps its rhythm.
void raiseAlert(Cockpit& c);
void acknowledgeAlert(Cockpit& c);

}  // namespace velorim
