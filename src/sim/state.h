#pragma once
// Reading and writing the game's state by name, for scripts: cockpit
// variables and stars (through the core's variable table), control and
// window properties (through the core's property table), timers, and what
// the platform recorded (boxes, sounds, focus, links, the screen).
#include <string_view>

#include "sim/value.h"

namespace velorim {
class Program;
class RecordingPlatform;
}  // namespace velorim

namespace velorim::sim {

class State {
 public:
  State(Program& program, RecordingPlatform& history) : program_(program), history_(history) {}

  Value get(std::string_view name) const;
  // Writes as the game itself would: a new message line caption is logged, a
  // new log text is checked against the limit.
  void set(std::string_view name, const Value& value);

 private:
  Program& program_;
  RecordingPlatform& history_;
};

}  // namespace velorim::sim
