#pragma once
// The scenario language's commands: one table of names, argument counts and
// parsers, turning a line into a typed Command. The runner executes Commands;
// the fuzzers' seed converter maps them to player actions.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model/timers.h"
#include "core/panel/window_id.h"
#include "sim/value.h"

namespace velorim::sim {

// Bounds that keep one line's work small: a day of game time per wait, and
// 100000 presses, fired ticks, queued draws or queued reals per line.
inline constexpr int64_t kMaxWaitMs = 24LL * 60 * 60 * 1000;
inline constexpr int64_t kMaxRepeat = 100000;
// Forced draws or reals waiting for the game at any time.
inline constexpr size_t kMaxQueued = 1000000;
// Instants at which a wait delivers ticks: a day at the game's own intervals
// takes fewer than 3 900 000.
inline constexpr int64_t kMaxInstants = 5000000;

// "[Window.]Control[(i)]", or a bare window for its background.
struct ControlRef {
  Window window = Window::Cockpit;
  std::string control;  // empty for the background
  int index = -1;
};

// A literal, or a name whose value is read when the command runs.
struct Operand {
  std::optional<Value> literal;
  std::string name;
  std::string source;  // as written
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Near };

struct Comparison {
  Operand left;
  CompareOp op = CompareOp::Equal;
  std::string opText;
  Operand right;
};

namespace command {
struct Click {
  ControlRef target;
};
struct Move {
  ControlRef target;
};
struct Check {
  ControlRef target;
  int value = 0;
};
struct Close {
  Window window = Window::Cockpit;
};
struct Key {
  int code = 0;
  bool down = true;  // key: down, keyup: up
};
struct Press {
  int code = 0;
  int64_t count = 1;
};
struct Wait {
  int64_t ms = 0;
};
struct Fire {
  TimerId timer = TimerId::Timer1;
  int64_t count = 1;
};
struct Set {
  std::string name;
  Value value;
};
struct Draw {
  std::vector<int> outcomes;
};
struct Rnd {
  std::vector<float> values;
};
struct Expect {
  Comparison comparison;
};
struct Print {
  std::variant<Operand, Comparison> what;
};
struct Dump {};
// The help asked for from the cockpit, as the desktop game's F1 asks for it.
struct Help {};
// A command the language does not know, for the host to run (velorim-shot's
// `shot NAME`): its name and the rest of the line after blanks.
struct Host {
  std::string name;
  std::string rest;
};
}  // namespace command

using Command = std::variant<command::Click, command::Move, command::Check, command::Close,
                             command::Key, command::Press, command::Wait, command::Fire,
                             command::Set, command::Draw, command::Rnd, command::Expect,
                             command::Print, command::Dump, command::Help, command::Host>;

// One entry of the language: its name, how many words follow it, its usage
// line for messages, and the parser of those words.
struct CommandEntry {
  std::string_view name;
  size_t minArgs;
  size_t maxArgs;
  std::string_view usage;
  Command (*parse)(std::string_view name, std::span<const Token> args);
};

std::span<const CommandEntry> commandTable();

// The command of one line; nullopt for a blank line or a comment (first
// non-blank character '#'). Throws ScriptError for a line that cannot run.
std::optional<Command> parseCommand(std::string_view line);

std::optional<TimerId> timerNamed(std::string_view name);

}  // namespace velorim::sim
