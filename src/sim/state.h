#pragma once
// Reading and writing the game's state by name, for scripts and the dump.
#include <string>
#include <string_view>

#include "value.h"

namespace velorim {
class Program;
class RecordingPlatform;
}  // namespace velorim

namespace velorim::sim {

class State {
 public:
  State(Program& program, RecordingPlatform& history) : program_(program), history_(history) {}

  Value get(std::string_view name);
  // Writes as the game itself would: a new message line caption is logged, a
  // new log text is checked against the limit.
  void set(std::string_view name, const Value& value);
  std::string dumpJson();

 private:
  Program& program_;
  RecordingPlatform& history_;
};

}  // namespace velorim::sim
