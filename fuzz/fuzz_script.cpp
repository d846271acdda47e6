// velorim-fuzz-script: any bytes as a scenario script. The runner must answer
// with a pass, a failed expect or a script error, and never crash.
//
// A script may ask for hours of game time or millions of key presses, which
// is fine for velorim-sim but not for a fuzzer that wants many inputs a
// second. So the script is cut before the first command that would take the
// whole script over a budget of waits, presses and fired ticks; what runs is
// a prefix of the input, unchanged.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "sim/command.h"
#include "sim/runner.h"

namespace {

constexpr size_t kMaxScript = 4096;
constexpr int64_t kWaitBudget = 20 * 60 * 1000;     // ms of game time
constexpr int64_t kRepeatBudget = 2000;             // presses and fired ticks
constexpr int64_t kIntervalWaitBudget = 10 * 1000;  // once a script sets an interval

// Length of the prefix of `text` whose commands stay within the budgets,
// read with the runner's own command table.
size_t affordablePrefix(std::string_view text) {
  namespace cmd = velorim::sim::command;
  int64_t waited = 0, repeats = 0;
  bool intervals = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::optional<velorim::sim::Command> command;
    try {
      command = velorim::sim::parseCommand(text.substr(pos, end - pos));
    } catch (const velorim::sim::ScriptError&) {
      return text.size();  // the runner stops at this line with an error
    }
    if (command) {
      if (const auto* w = std::get_if<cmd::Wait>(&*command)) waited += w->ms;
      if (const auto* p = std::get_if<cmd::Press>(&*command)) repeats += 1 + p->count;
      if (const auto* f = std::get_if<cmd::Fire>(&*command)) repeats += 1 + f->count;
      // A short interval makes every waited millisecond dear.
      if (const auto* set = std::get_if<cmd::Set>(&*command))
        intervals = intervals || set->name.find("Interval") != std::string::npos;
      if (waited > (intervals ? kIntervalWaitBudget : kWaitBudget) || repeats > kRepeatBudget)
        return pos;
    }
    pos = end + 1;
  }
  return text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kMaxScript));
  text = text.substr(0, affordablePrefix(text));

  std::ostringstream out, err;
  const auto outcome = velorim::sim::runScript(text, "fuzz.scn", {}, out, err);
  // Whatever went wrong is said, with the place, on the error stream.
  if (outcome != velorim::sim::Outcome::Passed) {
    const std::string e = err.str();
    if (e.rfind("fuzz.scn:", 0) != 0 || e.back() != '\n') {
      std::fprintf(stderr, "velorim-fuzz-script: outcome %d without a clear message: '%s'\n",
                   static_cast<int>(outcome), e.c_str());
      __builtin_trap();
    }
  }
  return 0;
}
