/*
 * Runs a script against a Program, one line at a time. The overloads at the end all lead to one
 * loop, which reads a line, has parseCommand turn it into a Command and gives that to Runner,
 * where an exec overload per command type dispatches events, moves the clock, edits the state or
 * prints. The first failed expect or ScriptError ends the script with a message naming file and
 * line; what earlier lines did to the program stays done.
 */
#include "sim/runner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ostream>

#include "core/model/recording_platform.h"
#include "core/screens/program.h"
#include "sim/command.h"
#include "sim/dump.h"
#include "sim/message.h"
#include "sim/script_source.h"
#include "sim/state.h"

namespace velorim::sim {

namespace {

// A control that does not exist on an open window is a script error.
void requireControl(const Program& p, const ControlRef& ref) {
  // A closed window gives null, so this also checks that the window is open. An empty control name
  // is the background and needs no lookup.
  const GameWindow* w = p.window(ref.window);
  if (!w) throw ScriptError(windowDescription(ref.window) + " is not open");
  if (!ref.control.empty() && !w->find(ref.control, ref.index))
    throw ScriptError("unknown control " + quoteWord(ref.control) + " of " + w->name());
}

// Values in a failed expect are shown whole up to this many characters.
constexpr size_t kShownValue = 2000;

// Owns just its State; the program, history, output stream and extra command are held by reference
// and must outlive it.
class Runner {
 public:
  Runner(Program& p, RecordingPlatform& h, std::ostream& out, const ExtraCommand& extra)
      : p_(p), state_(p, h), history_(h), out_(out), extra_(extra) {}

  // Runs one command; false when an expect failed (message in `failure`).
  bool run(const Command& command, std::string& failure);

 private:
  // A name is looked up at the time of the call, so an operand shows the game as the preceding
  // lines left it.
  Value operand(const Operand& o) const { return o.literal ? *o.literal : state_.get(o.name); }
  bool compare(const Comparison& c, std::string& failure) const;
  void write(const std::string& text);

  void exec(const command::Click& c) {
    requireControl(p_, c.target);
    p_.dispatch(Event::click(c.target.window, c.target.control, c.target.index));
  }
  void exec(const command::Move& c) {
    requireControl(p_, c.target);
    p_.dispatch(Event::mouseMove(c.target.window, c.target.control, c.target.index));
  }
  void exec(const command::Check& c) {
    requireControl(p_, c.target);
    p_.dispatch(Event::make(Event::Type::Check, c.target.window, c.target.control, c.target.index,
                            c.value));
  }
  void exec(const command::Close& c) { p_.dispatch(Event::close(c.window)); }
  void exec(const command::Help&) { p_.dispatch(Event::help()); }
  void exec(const command::Key& c) {
    p_.dispatch(c.down ? Event::keyDown(c.code) : Event::keyUp(c.code));
  }
  void exec(const command::Press& c) {
    for (int64_t i = 0; i < c.count; ++i) {
      p_.dispatch(Event::keyDown(c.code));
      p_.dispatch(Event::keyUp(c.code));
    }
  }
  // Instant by instant, so that timers set to tiny intervals cannot make one
  // line run for minutes.
  void exec(const command::Wait& c) {
    // nextDue is asked again after each step, because handlers run by a tick may change the
    // timers. From 1000, `wait 250` with ticks due at 1100 and 1200 advances to 1100, 1200 and
    // then 1250. `wait 0` still delivers ticks that are already due.
    const int64_t until = p_.clock().now() + c.ms;
    int64_t instants = 0;
    for (std::optional<int64_t> due = p_.nextDue(); due && *due <= until; due = p_.nextDue()) {
      if (++instants > kMaxInstants)
        throw ScriptError("the wait reached " + std::to_string(kMaxInstants) +
                          " instants with ticks due; wait less at a time or set longer intervals");
      p_.advanceTo(*due);
    }
    // Brings the clock to the end of the wait when the last tick fell before it, or when there was
    // none.
    p_.advanceTo(until);
  }
  void exec(const command::Fire& c) {
    if (!p_.cockpit()) throw ScriptError(windowDescription(Window::Cockpit) + " is not open");
    // The cockpit is tested before each tick, since a tick may close it; the remaining ticks are
    // then dropped without an error.
    for (int64_t i = 0; i < c.count && p_.cockpit(); ++i) p_.dispatch(Event::tick(c.timer));
  }
  void exec(const command::Set& c) { state_.set(c.name, c.value); }
  // Queued as `set` writes: also once the program has ended.
  void exec(const command::Draw& c) {
    // The whole batch is tested before any of it is queued, so a refused line leaves the queue as
    // it was: 950000 waiting and 60000 more exceed the 1000000 allowed. Rnd does the same.
    waiting(p_.random().queuedDraws(), c.outcomes.size(), "draws");
    edit([&](Program::Edit& e) {
      for (int k : c.outcomes) e.random().queueDraw(k);
    });
  }
  void exec(const command::Rnd& c) {
    waiting(p_.random().queuedUniforms(), c.values.size(), "reals");
    edit([&](Program::Edit& e) {
      for (float r : c.values) e.random().queueUniform(r);
    });
  }
  template <typename F>
  void edit(F&& f) {
    if (!p_.edit(f)) throw ScriptError("cannot change the game while a handler runs");
  }
  // A queue the game does not empty cannot grow without end.
  static void waiting(size_t queued, size_t more, const char* what) {
    if (queued + more > kMaxQueued)
      throw ScriptError("more than " + std::to_string(kMaxQueued) + " " + what +
                        " waiting in the queue");
  }
  void exec(const command::Print& c) {
    if (const Operand* o = std::get_if<Operand>(&c.what)) return write(operand(*o).show());
    // A comparison that does not hold prints False and the script goes on, so the failure text is
    // dropped. Comparing a text with a number still throws.
    std::string ignored;
    write(compare(std::get<Comparison>(c.what), ignored) ? "True" : "False");
  }
  void exec(const command::Dump&) { write(dumpJson(p_, history_)); }
  void exec(const command::Host& c) {
    // The first test keeps an unset callback from being called. A callback that returns false has
    // not taken the command, so a misspelt command name is reported here, when its line runs.
    if (!(extra_ && extra_(p_, c.name, c.rest)))
      throw ScriptError("unknown command " + quoteWord(c.name));
  }

  Program& p_;
  State state_;
  RecordingPlatform& history_;
  std::ostream& out_;
  const ExtraCommand& extra_;
};

bool Runner::run(const Command& command, std::string& failure) {
  // Expect is handled apart because it alone can make run return false; other commands report
  // trouble by throwing.
  if (const auto* e = std::get_if<command::Expect>(&command))
    return compare(e->comparison, failure);
  std::visit(
      [&](const auto& c) {
        // Expect has no exec overload, and std::visit compiles the lambda for every type in the
        // variant, so the call must vanish for it. A new command type needs an overload of its
        // own.
        if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, command::Expect>) exec(c);
      },
      command);
  return true;
}

bool Runner::compare(const Comparison& c, std::string& failure) const {
  Value l = operand(c.left);
  Value r = operand(c.right);
  if (l.isText != r.isText) throw ScriptError("cannot compare a text with a number");
  bool result = false;
  if (c.op == CompareOp::Near) {
    if (l.isText) throw ScriptError("~= compares numbers");
    // The tolerance is relative to the larger magnitude: 1000000 and 1000000.5 are near, as 0.5 is
    // within 1. Against 0 it gives no slack, so `x ~= 0` holds only when x is 0.
    double scale = std::max(std::fabs(l.number), std::fabs(r.number));
    result = std::fabs(l.number - r.number) <= 1e-6 * scale;
  } else {
    // Reduces both kinds to a sign, negative, zero or positive, which the switch then reads. Texts
    // are compared by their bytes, so case matters.
    int cmp = l.isText ? l.text.compare(r.text) : (l.number < r.number ? -1 : l.number > r.number);
    switch (c.op) {
      case CompareOp::Equal:
        result = cmp == 0;
        break;
      case CompareOp::NotEqual:
        result = cmp != 0;
        break;
      case CompareOp::Less:
        result = cmp < 0;
        break;
      case CompareOp::LessEqual:
        result = cmp <= 0;
        break;
      case CompareOp::Greater:
        result = cmp > 0;
        break;
      default:
        result = cmp >= 0;
        break;
    }
  }
  if (!result) {
    // Long texts are cut before show() formats them; numbers are shown whole.
    auto shown = [](const Value& v) {
      return v.isText ? Value::str(cutText(v.text, kShownValue)).show() : v.show();
    };
    failure = "expect failed: " + cutText(c.left.source, 64) + " " + cutText(c.opText, 64) + " " +
              cutText(c.right.source, 64) + " (left=" + shown(l) + ", right=" + shown(r) + ")";
  }
  return result;
}

// print and dump: output that cannot be written stops the script.
void Runner::write(const std::string& text) {
  errno = 0;
  out_ << text << '\n';
  // Flushing after each write makes a failure stop the script at the line that printed, not at
  // some later one.
  out_.flush();
  if (!out_) {
    // Saved at once, because building the message may change errno.
    const int e = errno;
    throw ScriptError(std::string("cannot write the output: ") +
                      (e ? std::strerror(e) : "write failed"));
  }
}

}  // namespace

Outcome runScriptOn(Program& program, RecordingPlatform& history, LineSource& lines,
                    std::string_view fileName, std::ostream& out, std::ostream& err,
                    const ExtraCommand& extra) {
  Runner runner(program, history, out, extra);
  const std::string name = escapeText(fileName);
  size_t lineNo = 0;
  std::string line;
  while (true) {
    // Counted before the read, so an error thrown while reading names the line being read. That is
    // also why next() is called inside the try.
    ++lineNo;
    std::string failure;
    try {
      if (!lines.next(line)) break;
      // Refused before parsing, so no command ever receives a word with a NUL in it.
      if (line.find('\0') != std::string::npos) throw ScriptError("NUL byte in script");
      std::optional<Command> command = parseCommand(line);
      if (command && !runner.run(*command, failure)) {
        err << name << ':' << lineNo << ": " << escapeText(failure) << '\n';
        return Outcome::ExpectFailed;
      }
    } catch (const ScriptError& e) {
      err << name << ':' << lineNo << ": " << escapeText(e.what()) << '\n';
      return Outcome::ScriptError;
    }
  }
  return Outcome::Passed;
}

Outcome runScriptOn(Program& program, RecordingPlatform& history, std::string_view text,
                    std::string_view fileName, std::ostream& out, std::ostream& err,
                    const ExtraCommand& extra) {
  TextLines lines(text);
  return runScriptOn(program, history, lines, fileName, out, err, extra);
}

Outcome runScript(LineSource& lines, std::string_view fileName, const Options& options,
                  std::ostream& out, std::ostream& err, const ExtraCommand& extra) {
  // Serves both as the program's platform and as the history that State and dump read. Declared
  // before the program, it is destroyed after it.
  RecordingPlatform platform;
  ProgramConfig config;
  config.decimalSeparator = options.decimalSeparator;
  Program program(platform, std::make_unique<SeededRandom>(options.seed), config);
  // The script's first line meets a game that has already been started.
  program.start();
  return runScriptOn(program, platform, lines, fileName, out, err, extra);
}

Outcome runScript(std::string_view text, std::string_view fileName, const Options& options,
                  std::ostream& out, std::ostream& err, const ExtraCommand& extra) {
  TextLines lines(text);
  return runScript(lines, fileName, options, out, err, extra);
}

}  // namespace velorim::sim
