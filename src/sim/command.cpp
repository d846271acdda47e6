/*
 * Turns one line of a scenario into a typed Command. parseCommand splits the line into tokens,
 * looks the first word up in kCommands, checks the number of words after it, and only then calls
 * the entry's parser, so the parsers can index their arguments without testing the size first.
 * They throw ScriptError for words they refuse. Windows and timers are resolved here, while
 * controls and variables stay names until the command runs. A first word the table lacks becomes a
 * Host command instead of an error.
 */
#include "sim/command.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "sim/message.h"

namespace velorim::sim {

namespace {

using Args = std::span<const Token>;

// The first part is taken as a window only when it names one and has no index; otherwise the
// window stays the Cockpit default and that part is the control. A lone window name leaves the
// control empty, which stands for the background.
ControlRef controlRef(const Token& t) {
  std::vector<NamePart> parts = parseName(t.text);
  ControlRef ref;
  size_t i = 0;
  if (auto w = windowNamed(parts[0].name); w && parts[0].index == -1) {
    ref.window = *w;
    i = 1;
  }
  if (parts.size() - i > 1) throw ScriptError("bad control name " + quoteWord(t.text));
  if (i < parts.size()) {
    ref.control = parts[i].name;
    ref.index = parts[i].index;
  }
  return ref;
}

// Accepts the text only if from_chars used all of it: "12x" stops at the x and is refused, as are
// an empty text, a leading plus sign and a number too large for int64_t. A quoted word is text, so
// "5" in quotes is refused too. Both bounds are allowed values.
int64_t integer(std::string_view text, bool quoted, std::string_view what, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (quoted || res.ec != std::errc() || res.ptr != text.data() + text.size() || v < lo || v > hi)
    throw ScriptError(std::string(what) + " must be a whole number in " + std::to_string(lo) +
                      ".." + std::to_string(hi) + ", not " + quoteWord(text));
  return v;
}

int64_t integer(const Token& t, std::string_view what, int64_t lo, int64_t hi) {
  return integer(t.text, t.quoted, what, lo, hi);
}

int keyCode(const Token& t) {
  return static_cast<int>(integer(t, "a key code", -32768, 32767));
}

// A missing word means 1, but a written 0 is kept, so `press 32 0` is a valid line that presses
// nothing.
int64_t count(Args args, size_t at) {
  return args.size() > at ? integer(args[at], "a count", 0, kMaxRepeat) : 1;
}

// "V" or "V*N": the value and how many times it is queued.
std::pair<std::string_view, int64_t> repetition(const Token& t) {
  std::string_view text = t.text;
  // `3*4` gives "3" and 4, and `3*0` is refused. A star inside quotes does not split the word. The
  // returned view points into the token, which must outlive it.
  const size_t star = t.quoted ? std::string_view::npos : text.find('*');
  if (star == std::string_view::npos) return {text, 1};
  return {text.substr(0, star),
          integer(text.substr(star + 1), false, "a repetition", 1, kMaxRepeat)};
}

// Queued values of one line, within the per-line bound.
template <typename T, typename F>
std::vector<T> queued(Args args, const char* what, F&& value) {
  std::vector<T> out;
  for (const Token& t : args) {
    auto [text, n] = repetition(t);
    const T v = value(t, text);
    // Tested before the insert and against the total so far, so the bound covers the whole line:
    // `1*60000 2*50000` fails at its second word, as 110000 is over 100000.
    if (static_cast<int64_t>(out.size()) + n > kMaxRepeat)
      throw ScriptError(std::string("more than ") + std::to_string(kMaxRepeat) + " " + what +
                        " on one line");
    out.insert(out.end(), static_cast<size_t>(n), v);
  }
  return out;
}

// Whatever does not parse as a literal is kept as a name, unchecked here; the runner looks it up
// when it needs the value. The source is kept for the message of a failed expect.
Operand operand(const Token& t) {
  Operand o;
  o.source = t.source;
  Value v;
  if (parseLiteral(t, v))
    o.literal = std::move(v);
  else
    o.name = t.text;
  return o;
}

Comparison comparison(Args args) {
  struct Op {
    std::string_view text;
    CompareOp op;
  };
  static constexpr std::array<Op, 7> kOps = {{{"==", CompareOp::Equal},
                                              {"!=", CompareOp::NotEqual},
                                              {"<", CompareOp::Less},
                                              {"<=", CompareOp::LessEqual},
                                              {">", CompareOp::Greater},
                                              {">=", CompareOp::GreaterEqual},
                                              {"~=", CompareOp::Near}}};
  Comparison c;
  // Needs exactly the three words LEFT OP RIGHT. The table guarantees them for expect; print
  // allows one to three words, so parsePrint checks the size itself.
  c.left = operand(args[0]);
  c.right = operand(args[2]);
  c.opText = args[1].text;
  for (const Op& op : kOps)
    if (!args[1].quoted && args[1].text == op.text) {
      c.op = op.op;
      return c;
    }
  throw ScriptError("unknown operator " + quoteWord(args[1].text));
}

// --- The parsers, one per command ---------------------------------------------

Command parseClick(std::string_view name, Args a) {
  // Serves two entries of the table, which is why the parsers are given the command's name.
  if (name == "move") return command::Move{controlRef(a[0])};
  return command::Click{controlRef(a[0])};
}

Command parseCheck(std::string_view, Args a) {
  command::Check c{controlRef(a[0]), 0};
  // A bare window name leaves the control empty, and a background has no value to set.
  if (c.target.control.empty()) throw ScriptError("check needs a check box");
  c.value = static_cast<int>(integer(a[1], "a check value", 0, 1));
  return c;
}

Command parseClose(std::string_view, Args a) {
  auto w = windowNamed(a[0].text);
  // The quoted test refuses a window's name written in quotes, even when it matches; parseFire
  // treats timers the same way.
  if (!w || a[0].quoted) throw ScriptError("unknown window " + quoteWord(a[0].text));
  return command::Close{*w};
}

Command parseKey(std::string_view name, Args a) {
  return command::Key{keyCode(a[0]), name == "key"};
}

Command parsePress(std::string_view, Args a) {
  return command::Press{keyCode(a[0]), count(a, 1)};
}

Command parseWait(std::string_view, Args a) {
  return command::Wait{integer(a[0], "a wait", 0, kMaxWaitMs)};
}

Command parseFire(std::string_view, Args a) {
  auto id = timerNamed(a[0].text);
  if (!id || a[0].quoted) throw ScriptError("unknown timer " + quoteWord(a[0].text));
  return command::Fire{*id, count(a, 1)};
}

Command parseSet(std::string_view, Args a) {
  command::Set s;
  s.name = a[0].text;
  // The value must be a literal, so one variable cannot be set from another by name. The name
  // itself is not checked until the command runs.
  if (!parseLiteral(a[1], s.value)) throw ScriptError("bad value " + quoteWord(a[1].source));
  return s;
}

Command parseDraw(std::string_view, Args a) {
  return command::Draw{queued<int>(a, "draws", [](const Token& t, std::string_view v) {
    // `v` is the part before the star, so whether the word was quoted has to come from the token.
    return static_cast<int>(integer(v, t.quoted, "a draw", -1000000, 1000000));
  })};
}

Command parseRnd(std::string_view, Args a) {
  return command::Rnd{queued<float>(a, "reals", [](const Token& t, std::string_view text) {
    // parseLiteral wants a token, so one is made of the part before the star: `0.25*3` is checked
    // as 0.25. The range test below is written negated so that a NaN, for which every ordering is
    // false, is refused too. 0.99999999 is below 1 as a double but becomes 1.0f, so it is refused.
    Token single{std::string(text), std::string(text), t.quoted};
    Value v;
    // The game reads singles: a real that rounds up to 1 is refused too.
    if (!parseLiteral(single, v) || v.isText || !(v.number >= 0 && v.number < 1) ||
        !(static_cast<float>(v.number) < 1.0f))
      throw ScriptError("rnd takes reals in [0, 1), not " + quoteWord(t.source));
    return static_cast<float>(v.number);
  })};
}

Command parseExpect(std::string_view, Args a) {
  return command::Expect{comparison(a)};
}

Command parsePrint(std::string_view, Args a) {
  if (a.size() == 1) return command::Print{operand(a[0])};
  if (a.size() == 3) return command::Print{comparison(a)};
  // Two words pass the table's bounds of one to three and end here.
  throw ScriptError("print needs an operand or LEFT OP RIGHT");
}

Command parseDump(std::string_view, Args) {
  return command::Dump{};
}

Command parseHelp(std::string_view, Args) {
  return command::Help{};
}

// The two numbers are the least and the most words after the name, and the parsers rely on them:
// one that reads a[1] needs a minimum of 2 or a test such as count() makes. The array size must
// match the number of entries, since a larger one would add blank entries with a null parser.
constexpr std::array<CommandEntry, 16> kCommands = {{
    {"click", 1, 1, "click NAME", parseClick},
    {"move", 1, 1, "move NAME", parseClick},
    {"check", 2, 2, "check NAME 0|1", parseCheck},
    {"close", 1, 1, "close WINDOW", parseClose},
    {"key", 1, 1, "key CODE", parseKey},
    {"keyup", 1, 1, "keyup CODE", parseKey},
    {"press", 1, 2, "press CODE [N]", parsePress},
    {"wait", 1, 1, "wait MS", parseWait},
    {"fire", 1, 2, "fire TIMER [N]", parseFire},
    {"set", 2, 2, "set NAME VALUE", parseSet},
    {"draw", 1, kMaxWords, "draw K[*N]...", parseDraw},
    {"rnd", 1, kMaxWords, "rnd R[*N]...", parseRnd},
    {"expect", 3, 3, "expect LEFT OP RIGHT", parseExpect},
    {"print", 1, 3, "print OPERAND | print LEFT OP RIGHT", parsePrint},
    {"dump", 0, 0, "dump", parseDump},
    {"help", 0, 0, "help", parseHelp},
}};

}  // namespace

std::span<const CommandEntry> commandTable() {
  return kCommands;
}

std::optional<TimerId> timerNamed(std::string_view n) {
  for (int i = 0; i < kTimerCount; ++i)
    if (n == timerName(static_cast<TimerId>(i))) return static_cast<TimerId>(i);
  return std::nullopt;
}

std::optional<Command> parseCommand(std::string_view line) {
  // Blank lines and comments are recognised before tokenizing, so the text of a comment is never
  // split into words.
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos || line[first] == '#') return std::nullopt;
  std::vector<Token> toks = tokenize(line);
  if (toks[0].quoted) throw ScriptError("a line starts with a command");
  const std::string& name = toks[0].text;
  // A view into `toks`, valid only during this call; the parsers copy the text they keep into the
  // Command.
  const Args args = Args(toks).subspan(1);
  for (const CommandEntry& entry : commandTable()) {
    if (entry.name != name) continue;
    if (args.size() < entry.minArgs || args.size() > entry.maxArgs)
      throw ScriptError("wrong number of arguments for " + name + " (" + std::string(entry.usage) +
                        ")");
    return entry.parse(name, args);
  }
  // The rest of the line as written, for a command of the host.
  std::string_view rest = line.substr(first + toks[0].source.size());
  // With nothing but blanks left, find_first_not_of gives npos; the min turns that into the whole
  // length, so the view becomes empty instead of being moved past its end. `shot  a b ` leaves "a
  // b".
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
    rest.remove_suffix(1);
  return command::Host{name, std::string(rest)};
}

}  // namespace velorim::sim
