#include "runner.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "model/recording_platform.h"
#include "screens/program.h"
#include "state.h"
#include "value.h"

namespace velorim::sim {

namespace {

// "[Window.]Control[(i)]" or a bare window (its background).
struct ControlRef {
  Window window = Window::Cockpit;
  std::string control;  // empty for the background
  int index = -1;
};

ControlRef parseControl(std::string_view text) {
  std::vector<NamePart> parts = parseName(text);
  ControlRef ref;
  size_t i = 0;
  if (auto w = windowNamed(parts[0].name); w && parts[0].index == -1) {
    ref.window = *w;
    i = 1;
  }
  if (parts.size() - i > 1) throw ScriptError("bad control name '" + std::string(text) + "'");
  if (i < parts.size()) {
    ref.control = parts[i].name;
    ref.index = parts[i].index;
  }
  return ref;
}

// A control that does not exist on an open window is a script error.
void requireControl(Program& p, const ControlRef& ref) {
  GameWindow* w = p.window(ref.window);
  if (!w) throw ScriptError(windowDescription(ref.window) + " is not open");
  if (!ref.control.empty() && !w->find(ref.control, ref.index))
    throw ScriptError("unknown control '" + ref.control + "' of " + w->name());
}

int64_t parseInteger(const Token& t, std::string_view what, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto res = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
  if (t.quoted || res.ec != std::errc() || res.ptr != t.text.data() + t.text.size() || v < lo ||
      v > hi)
    throw ScriptError(std::string(what) + " must be a whole number in " + std::to_string(lo) +
                      ".." + std::to_string(hi) + ", not '" + t.text + "'");
  return v;
}

std::optional<TimerId> timerNamed(std::string_view n) {
  for (int i = 0; i < kTimerCount; ++i)
    if (n == timerName(static_cast<TimerId>(i))) return static_cast<TimerId>(i);
  return std::nullopt;
}

class Runner {
 public:
  Runner(Program& p, RecordingPlatform& h, std::ostream& out, const ExtraCommand& extra)
      : p_(p), state_(p, h), out_(out), extra_(extra) {}

  // Runs one line; returns false when an expect failed (message in `failure`).
  bool line(std::string_view text, std::string& failure);

 private:
  Value operand(const Token& t) {
    Value v;
    if (parseLiteral(t, v)) return v;
    return state_.get(t.text);
  }
  bool compare(const std::vector<Token>& toks, size_t from, std::string& failure);

  Program& p_;
  State state_;
  std::ostream& out_;
  const ExtraCommand& extra_;
};

bool Runner::compare(const std::vector<Token>& toks, size_t from, std::string& failure) {
  if (toks.size() - from != 3) throw ScriptError("expect needs LEFT OP RIGHT");
  Value l = operand(toks[from]);
  const std::string& op = toks[from + 1].text;
  Value r = operand(toks[from + 2]);
  bool result = false;
  if (l.isText != r.isText) throw ScriptError("cannot compare a text with a number");
  if (op == "~=") {
    if (l.isText) throw ScriptError("~= compares numbers");
    double scale = std::max(std::fabs(l.number), std::fabs(r.number));
    result = std::fabs(l.number - r.number) <= 1e-6 * scale;
  } else {
    int cmp = l.isText ? l.text.compare(r.text) : (l.number < r.number ? -1 : l.number > r.number);
    if (op == "==")
      result = cmp == 0;
    else if (op == "!=")
      result = cmp != 0;
    else if (op == "<")
      result = cmp < 0;
    else if (op == "<=")
      result = cmp <= 0;
    else if (op == ">")
      result = cmp > 0;
    else if (op == ">=")
      result = cmp >= 0;
    else
      throw ScriptError("unknown operator '" + op + "'");
  }
  if (!result) {
    std::string expr;
    for (size_t i = from; i < toks.size(); ++i)
      expr +=
          (i > from ? " " : "") + (toks[i].quoted ? Value::str(toks[i].text).show() : toks[i].text);
    failure = "expect failed: " + expr + " (left=" + l.show() + ", right=" + r.show() + ")";
  }
  return result;
}

bool Runner::line(std::string_view text, std::string& failure) {
  std::vector<Token> toks = tokenize(text);
  if (toks.empty() || (!toks[0].quoted && toks[0].text[0] == '#')) return true;
  if (toks[0].quoted) throw ScriptError("a line starts with a command");
  const std::string& cmd = toks[0].text;
  auto args = [&](size_t lo, size_t hi) {
    if (toks.size() - 1 < lo || toks.size() - 1 > hi)
      throw ScriptError("wrong number of arguments for " + cmd);
  };

  if (cmd == "click" || cmd == "move") {
    args(1, 1);
    ControlRef ref = parseControl(toks[1].text);
    requireControl(p_, ref);
    p_.dispatch(cmd == "click" ? Event::click(ref.window, ref.control, ref.index)
                               : Event::mouseMove(ref.window, ref.control, ref.index));
  } else if (cmd == "check") {
    args(2, 2);
    ControlRef ref = parseControl(toks[1].text);
    if (ref.control.empty()) throw ScriptError("check needs a check box");
    requireControl(p_, ref);
    int v = static_cast<int>(parseInteger(toks[2], "a check value", 0, 1));
    p_.dispatch(Event::make(Event::Type::Check, ref.window, ref.control, ref.index, v));
  } else if (cmd == "close") {
    args(1, 1);
    auto w = windowNamed(toks[1].text);
    if (!w) throw ScriptError("unknown window '" + toks[1].text + "'");
    p_.dispatch(Event::close(*w));
  } else if (cmd == "key" || cmd == "keyup") {
    args(1, 1);
    int code = static_cast<int>(parseInteger(toks[1], "a key code", -32768, 32767));
    p_.dispatch(cmd == "key" ? Event::keyDown(code) : Event::keyUp(code));
  } else if (cmd == "press") {
    args(1, 2);
    int code = static_cast<int>(parseInteger(toks[1], "a key code", -32768, 32767));
    int64_t n = toks.size() > 2 ? parseInteger(toks[2], "a count", 0, 10000000) : 1;
    for (int64_t i = 0; i < n; ++i) {
      p_.dispatch(Event::keyDown(code));
      p_.dispatch(Event::keyUp(code));
    }
  } else if (cmd == "wait") {
    args(1, 1);
    int64_t ms = parseInteger(toks[1], "a wait", 0, int64_t{1} << 40);
    p_.advanceTo(p_.clock.now() + ms);
  } else if (cmd == "fire") {
    args(1, 2);
    auto id = timerNamed(toks[1].text);
    if (!id) throw ScriptError("unknown timer '" + toks[1].text + "'");
    int64_t n = toks.size() > 2 ? parseInteger(toks[2], "a count", 0, 10000000) : 1;
    if (!p_.cockpit) throw ScriptError(windowDescription(Window::Cockpit) + " is not open");
    for (int64_t i = 0; i < n && p_.cockpit; ++i) p_.dispatch(Event::tick(*id));
  } else if (cmd == "set") {
    args(2, 2);
    Value v;
    if (!parseLiteral(toks[2], v)) throw ScriptError("bad value '" + toks[2].text + "'");
    state_.set(toks[1].text, v);
  } else if (cmd == "draw") {
    args(1, 1000);
    for (size_t i = 1; i < toks.size(); ++i)
      p_.random.queueDraw(static_cast<int>(parseInteger(toks[i], "a draw", -1000000, 1000000)));
  } else if (cmd == "rnd") {
    args(1, 1000);
    for (size_t i = 1; i < toks.size(); ++i) {
      Value v;
      if (!parseLiteral(toks[i], v) || v.isText || !(v.number >= 0 && v.number < 1))
        throw ScriptError("rnd takes reals in [0, 1), not '" + toks[i].text + "'");
      p_.random.queueUniform(static_cast<float>(v.number));
    }
  } else if (cmd == "expect") {
    return compare(toks, 1, failure);
  } else if (cmd == "print") {
    if (toks.size() == 2) {
      out_ << operand(toks[1]).show() << '\n';
    } else {
      std::string f;
      bool ok = compare(toks, 1, f);
      out_ << (ok ? "True" : "False") << '\n';
    }
  } else if (cmd == "dump") {
    args(0, 0);
    out_ << state_.dumpJson() << '\n';
  } else {
    size_t restAt = text.find(cmd) + cmd.size();
    std::string_view rest = text.substr(restAt);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (!(extra_ && extra_(p_, cmd, rest))) throw ScriptError("unknown command '" + cmd + "'");
  }
  return true;
}

}  // namespace

Outcome runScriptOn(Program& program, RecordingPlatform& history, std::string_view text,
                    std::string_view fileName, std::ostream& out, std::ostream& err,
                    const ExtraCommand& extra) {
  Runner runner(program, history, out, extra);
  size_t lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++lineNo;
    std::string failure;
    try {
      if (line.find('\0') != std::string_view::npos) throw ScriptError("NUL byte in script");
      if (!runner.line(line, failure)) {
        err << fileName << ':' << lineNo << ": " << failure << '\n';
        return Outcome::ExpectFailed;
      }
    } catch (const ScriptError& e) {
      err << fileName << ':' << lineNo << ": " << e.what() << '\n';
      return Outcome::ScriptError;
    }
    if (end == text.size()) break;
    pos = end + 1;
  }
  return Outcome::Passed;
}

Outcome runScript(std::string_view text, std::string_view fileName, const Options& options,
                  std::ostream& out, std::ostream& err, const ExtraCommand& extra) {
  RecordingPlatform platform;
  ProgramConfig config;
  config.decimalSeparator = options.decimalSeparator;
  Program program(platform, std::make_unique<SeededRandom>(options.seed), config);
  program.start();
  return runScriptOn(program, platform, text, fileName, out, err, extra);
}

}  // namespace velorim::sim
