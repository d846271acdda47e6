#pragma once
// The core fuzzer's input language: bytes in, a sequence of player actions
// out. The same actions can be written back as a scenario script, so every
// input the fuzzer finds is also a script velorim-sim replays exactly, and a
// scenario script can be turned into bytes for the seed corpus.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/screens/program.h"

namespace velorim::fuzz {

// A control the fuzzer may aim at: a real one, the window's background
// (empty name) or a name the window does not have.
struct Target {
  std::string name;
  int index = -1;
  bool real = false;  // the window has it (the background counts)
};

// Every target of a window, in a fixed order: the background first, then the
// window's controls, then a few bogus names.
const std::vector<Target>& targetsOf(Window w);

struct Action {
  enum class Kind : uint8_t {
    Click,
    Check,
    KeyDown,
    KeyUp,
    Press,
    Wait,
    Draw,
    Uniform,
    Move,
    Close,
    Late,  // the real-time driver wakes up `ms` late: one tick per due timer
    Help,  // the help asked for from the cockpit (F1)
  };
  Kind kind = Kind::Click;
  Window window = Window::Cockpit;
  uint8_t target = 0;  // index into targetsOf(window)
  int value = 0;       // check value, key code, draw outcome
  int count = 0;       // presses
  int64_t ms = 0;      // wait, lateness
  float uniform = 0;   // forced raw uniform
};

// Reads actions from the front of the input, one at a time.
class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  std::optional<Action> next();

 private:
  uint8_t byte();
  uint16_t word();
  int keyCode();
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// The inverse: appends the bytes that decode to `a`.
void encode(const Action& a, std::vector<uint8_t>& out);

// Finds the target by name in a window's list (for scripts); nullopt when the
// window has no such control.
std::optional<uint8_t> targetIndex(Window w, std::string_view name, int index);

// The action as one velorim-sim command. Actions the dispatcher ignores
// without effect and the runner would refuse (a bogus name, a window that is
// not open) come out as comments.
std::string scriptLine(const Program& program, const Action& a);

// The event the action dispatches (clicks, checks, keys, moves, closes).
Event eventOf(const Action& a);

}  // namespace velorim::fuzz
