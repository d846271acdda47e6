// velorim-fuzz-seeds OUTDIR FILE.scn...: turns scenario scripts into seed
// inputs for velorim-fuzz-core. Each line is read by the runner's own command
// table; the player's actions (clicks, checks, keys, waits, forced draws)
// carry over, while `set`, `fire` and the checks do not, since the fuzzer
// only plays the game as a player would.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "event_codec.h"
#include "sim/command.h"
#include "sim/script_source.h"

namespace {

using velorim::fuzz::Action;
namespace cmd = velorim::sim::command;

// The fuzzer's target for a control the runner names; false when the
// window has no such control.
bool aim(const velorim::sim::ControlRef& ref, Action& a) {
  a.window = ref.window;
  auto t = velorim::fuzz::targetIndex(ref.window, ref.control, ref.index);
  if (!t) return false;
  a.target = *t;
  return true;
}

Action make(Action::Kind kind) {
  Action a;
  a.kind = kind;
  return a;
}

// The player's actions of one command, in order.
std::vector<Action> actions(const velorim::sim::Command& command) {
  std::vector<Action> out;
  auto control = [&](Action::Kind kind, const velorim::sim::ControlRef& ref, int value) {
    Action a = make(kind);
    a.value = value;
    if (aim(ref, a)) out.push_back(a);
  };
  if (const auto* c = std::get_if<cmd::Click>(&command)) {
    control(Action::Kind::Click, c->target, 0);
  } else if (const auto* m = std::get_if<cmd::Move>(&command)) {
    control(Action::Kind::Move, m->target, 0);
  } else if (const auto* k = std::get_if<cmd::Check>(&command)) {
    control(Action::Kind::Check, k->target, k->value);
  } else if (const auto* w = std::get_if<cmd::Close>(&command)) {
    Action a = make(Action::Kind::Close);
    a.window = w->window;
    out.push_back(a);
  } else if (std::holds_alternative<cmd::Help>(command)) {
    out.push_back(make(Action::Kind::Help));
  } else if (const auto* key = std::get_if<cmd::Key>(&command)) {
    Action a = make(key->down ? Action::Kind::KeyDown : Action::Kind::KeyUp);
    a.value = key->code;
    out.push_back(a);
  } else if (const auto* p = std::get_if<cmd::Press>(&command)) {
    Action a = make(Action::Kind::Press);
    a.value = p->code;
    a.count = static_cast<int>(std::min<int64_t>(p->count, 4096));
    if (a.count > 0) out.push_back(a);
  } else if (const auto* wait = std::get_if<cmd::Wait>(&command)) {
    Action a = make(Action::Kind::Wait);
    a.ms = wait->ms;
    out.push_back(a);
  } else if (const auto* d = std::get_if<cmd::Draw>(&command)) {
    for (int k : d->outcomes) {
      if (k < 1 || k > 1020) continue;  // the widest draw the game makes is 1..1020
      Action a = make(Action::Kind::Draw);
      a.value = k;
      out.push_back(a);
    }
  } else if (const auto* r = std::get_if<cmd::Rnd>(&command)) {
    for (float u : r->values) {
      Action a = make(Action::Kind::Uniform);
      a.uniform = u;
      out.push_back(a);
    }
  }
  // set, fire, the checks and the host's commands are not a player's.
  return out;
}

// A line the runner would refuse is left out.
std::vector<uint8_t> convert(velorim::sim::LineSource& lines) {
  std::vector<uint8_t> out;
  std::string line;
  while (lines.next(line)) {
    std::optional<velorim::sim::Command> command;
    try {
      command = velorim::sim::parseCommand(line);
    } catch (const velorim::sim::ScriptError&) {
      continue;
    }
    if (!command) continue;
    for (const Action& a : actions(*command)) velorim::fuzz::encode(a, out);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: velorim-fuzz-seeds OUTDIR FILE.scn...\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (int i = 2; i < argc; ++i) {
    std::string error;
    std::unique_ptr<velorim::sim::LineSource> lines = velorim::sim::openScript(argv[i], error);
    if (!lines) {
      std::cerr << "velorim-fuzz-seeds: " << error << '\n';
      return 2;
    }
    std::vector<uint8_t> seed;
    try {
      seed = convert(*lines);
    } catch (const velorim::sim::ScriptError& e) {
      std::cerr << "velorim-fuzz-seeds: " << argv[i] << ": " << e.what() << '\n';
      return 2;
    }
    if (seed.empty()) continue;
    std::ofstream out(dir / (std::filesystem::path(argv[i]).stem().string() + ".bin"),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()),
              static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}
