/*
 * Turns fuzzer bytes into player actions and back, and renders an action as a script line or a
 * dispatchable event. A leading byte picks the operation and the bytes after it supply its
 * operands. The decoder gives any byte string a meaning by taking remainders and padding with
 * zeros, while the encoder writes one of the spellings the decoder accepts. Both sides share the
 * same operation order, key table and per-window target lists, so changing any of these changes
 * what stored inputs mean.
 */
#include "event_codec.h"

#include <array>
#include <charconv>

namespace velorim::fuzz {

namespace {

// Keys the game reacts to come cheap; any other code costs a few bytes more.
constexpr std::array<int, 8> kKeys = {32, 37, 38, 39, 40, 68, 90, 13};
// Marks a full 16-bit code in the next two bytes. Key 255 itself must therefore take the long form
// too.
constexpr uint8_t kAnyKey = 255;

constexpr int kMaxDraw = 1020;            // the widest draw the game makes is 1..1020
constexpr int64_t kLongWaitUnit = 10000;  // ms per unit of a long wait

// The values are the input format. There are 13 operations and the decoder takes the first byte
// modulo OpCount, so 13 reads as OpClick again. Reordering them gives saved inputs other meanings.
enum Op : uint8_t {
  OpClick,
  OpCheck,
  OpKeyDown,
  OpKeyUp,
  OpPress,
  OpWait,
  OpLongWait,
  OpDraw,
  OpUniform,
  OpMove,
  OpClose,
  OpLate,
  OpHelp,
  OpCount
};

// Names no window has, or real names with a wrong index or case.
const std::vector<Target> kBogus = {
    {"Bogus", -1},   {"command8", -1}, {"Timer3", -1}, {"Label12", 6}, {"Label12", -1},
    {"Command8", 0}, {"Form1", -1},    {"Check1", 0},  {"lblWeb", 3},
};

// The background first, then every control of the window as designed, then
// the bogus names the window does not have.
std::vector<Target> targetsFor(Window w) {
  const std::unique_ptr<GameWindow> design = designWindow(w);
  std::vector<Target> all;
  all.push_back({"", -1, true});
  design->forEach([&](const Control& c) { all.push_back({c.name, c.index, true}); });
  // Skipping names this design does have keeps each pair from appearing a second time marked as
  // not real.
  for (const Target& t : kBogus)
    if (!design->find(t.name, t.index)) all.push_back({t.name, t.index, false});
  return all;
}

bool isOpen(const Program& p, Window w) {
  return p.window(w) != nullptr;
}

// Cockpit controls go without a window prefix, so index 6 of Label12 there reads "Label12(6)"; in
// other windows the name follows the window's name and a dot. An empty target name gives the
// window's name alone, and a negative index adds no parentheses.
std::string controlText(Window w, const Target& t) {
  std::string s;
  if (w != Window::Cockpit || t.name.empty()) s = windowName(w);
  if (!t.name.empty()) {
    if (!s.empty()) s += '.';
    s += t.name;
    if (t.index >= 0) s += "(" + std::to_string(t.index) + ")";
  }
  return s;
}

}  // namespace

// The first call builds the lists for every window, and later calls return references into that
// same storage. The build reads kBogus, which is filled at start-up, so static initialisers in
// other source files must not call this.
const std::vector<Target>& targetsOf(Window w) {
  static const auto lists = [] {
    std::array<std::vector<Target>, kWindowCount> all;
    for (Window id : kAllWindows) all[static_cast<size_t>(id)] = targetsFor(id);
    return all;
  }();
  return lists[static_cast<size_t>(w)];
}

// Past the end it yields 0 instead of failing, so an action cut short still decodes: a lone byte 2
// becomes a key down of kKeys[0], which is 32.
uint8_t Decoder::byte() {
  return pos_ < bytes_.size() ? bytes_[pos_++] : 0;
}

uint16_t Decoder::word() {
  // The low byte is read in its own statement because two byte() calls inside one expression could
  // run in either order.
  const uint16_t lo = byte();
  return static_cast<uint16_t>(lo | (byte() << 8));
}

// Bytes 0 to 7 index kKeys, 8 to 254 are the code itself, and 255 introduces a signed word, so
// 255, 255, 255 gives -1.
int Decoder::keyCode() {
  const uint8_t b = byte();
  if (b < kKeys.size()) return kKeys[b];
  if (b == kAnyKey) return static_cast<int16_t>(word());
  return b;
}

std::optional<Action> Decoder::next() {
  if (pos_ >= bytes_.size()) return std::nullopt;
  Action a;
  auto window = [&] { return kAllWindows[byte() % kWindowCount]; };
  // The remainder depends on the window's list length, so the window has to be read first. Lists
  // must stay within 256 entries for a uint8_t to hold each index.
  auto target = [&](Window w) { return static_cast<uint8_t>(byte() % targetsOf(w).size()); };
  switch (byte() % OpCount) {
    case OpClick:
      a.kind = Action::Kind::Click;
      a.window = window();
      a.target = target(a.window);
      break;
    case OpCheck:
      a.kind = Action::Kind::Check;
      a.window = window();
      a.target = target(a.window);
      a.value = byte() & 1;
      break;
    case OpKeyDown:
      a.kind = Action::Kind::KeyDown;
      a.value = keyCode();
      break;
    case OpKeyUp:
      a.kind = Action::Kind::KeyUp;
      a.value = keyCode();
      break;
    case OpPress:
      a.kind = Action::Kind::Press;
      a.value = keyCode();
      a.count = 1 + byte();
      break;
    case OpWait:
      a.kind = Action::Kind::Wait;
      a.ms = word();
      break;
    case OpLongWait:
      a.kind = Action::Kind::Wait;
      // One byte reaches up to 255 * 10000 = 2,550,000 ms, where a plain wait stops at 65,535.
      a.ms = byte() * kLongWaitUnit;
      break;
    case OpDraw:
      a.kind = Action::Kind::Draw;
      a.value = 1 + word() % kMaxDraw;
      break;
    case OpUniform:
      a.kind = Action::Kind::Uniform;
      // The result lies in [0, 1): 32768 gives 0.5 and 65535 stays just below 1. A float holds
      // each of these values exactly.
      a.uniform = static_cast<float>(word()) / 65536.0f;
      break;
    case OpMove:
      a.kind = Action::Kind::Move;
      a.window = window();
      a.target = target(a.window);
      break;
    case OpClose:
      a.kind = Action::Kind::Close;
      a.window = window();
      break;
    case OpHelp:
      a.kind = Action::Kind::Help;
      break;
    default:
      a.kind = Action::Kind::Late;
      a.ms = word();
      break;
  }
  return a;
}

// A long press run or wait becomes several actions with the same total. The window goes out as its
// enum value, which relies on kAllWindows listing the windows in that order.
void encode(const Action& a, std::vector<uint8_t>& out) {
  auto key = [&](int code) {
    for (size_t i = 0; i < kKeys.size(); ++i)
      if (kKeys[i] == code) return out.push_back(static_cast<uint8_t>(i));
    // Codes 0 to 7 fall through to the long form, since those bytes already mean entries of kKeys.
    if (code >= static_cast<int>(kKeys.size()) && code < kAnyKey)
      return out.push_back(static_cast<uint8_t>(code));
    out.push_back(kAnyKey);
    const auto w = static_cast<uint16_t>(static_cast<int16_t>(code));
    out.push_back(static_cast<uint8_t>(w & 0xFF));
    out.push_back(static_cast<uint8_t>(w >> 8));
  };
  auto word = [&](uint16_t w) {
    out.push_back(static_cast<uint8_t>(w & 0xFF));
    out.push_back(static_cast<uint8_t>(w >> 8));
  };
  const auto window = static_cast<uint8_t>(a.window);
  switch (a.kind) {
    case Action::Kind::Click:
      out.insert(out.end(), {OpClick, window, a.target});
      break;
    case Action::Kind::Check:
      out.insert(out.end(), {OpCheck, window, a.target, static_cast<uint8_t>(a.value & 1)});
      break;
    case Action::Kind::KeyDown:
    case Action::Kind::KeyUp:
      out.push_back(a.kind == Action::Kind::KeyDown ? OpKeyDown : OpKeyUp);
      key(a.value);
      break;
    case Action::Kind::Press:
      // Long runs of presses go out as several actions of at most 256.
      for (int left = a.count; left > 0; left -= 256) {
        // The count byte holds one less than the presses: 300 presses become two actions with
        // count bytes 255 and 43. A count of zero writes nothing.
        out.push_back(OpPress);
        key(a.value);
        out.push_back(static_cast<uint8_t>(std::min(left, 256) - 1));
      }
      break;
    case Action::Kind::Wait: {
      // Whole units go first and the remainder follows as a plain wait, even when it is 0. For
      // example, 25,000 ms becomes 2 units and 5,000 ms.
      int64_t units = a.ms / kLongWaitUnit;
      for (; units > 0; units -= 255)
        out.insert(out.end(), {OpLongWait, static_cast<uint8_t>(std::min<int64_t>(units, 255))});
      out.push_back(OpWait);
      word(static_cast<uint16_t>(a.ms % kLongWaitUnit));
      break;
    }
    case Action::Kind::Draw:
      out.push_back(OpDraw);
      word(static_cast<uint16_t>((a.value - 1) % kMaxDraw));
      break;
    case Action::Kind::Uniform:
      out.push_back(OpUniform);
      // The cap keeps 1.0 from becoming 65536, which would not fit the word.
      word(static_cast<uint16_t>(std::min(a.uniform * 65536.0f, 65535.0f)));
      break;
    case Action::Kind::Move:
      out.insert(out.end(), {OpMove, window, a.target});
      break;
    case Action::Kind::Close:
      out.insert(out.end(), {OpClose, window});
      break;
    case Action::Kind::Late:
      out.push_back(OpLate);
      // Lateness is capped, not split like a wait: two late wake-ups could tick a timer twice
      // where one ticks it once.
      word(static_cast<uint16_t>(std::min<int64_t>(a.ms, 65535)));
      break;
    case Action::Kind::Help:
      out.push_back(OpHelp);
      break;
  }
}

// Name and index must both match. The bogus entries are searched as well, so a result alone does
// not prove that the window has the control; Target::real tells that.
std::optional<uint8_t> targetIndex(Window w, std::string_view name, int index) {
  const std::vector<Target>& list = targetsOf(w);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name && list[i].index == index) return static_cast<uint8_t>(i);
  return std::nullopt;
}

// The wording depends on which windows are open now, so call this before the action runs, as it
// may open or close one.
std::string scriptLine(const Program& program, const Action& a) {
  const Target& t = targetsOf(a.window)[a.target % targetsOf(a.window).size()];
  const bool reachable = isOpen(program, a.window) && t.real;
  const std::string control = controlText(a.window, t);
  switch (a.kind) {
    case Action::Kind::Click:
      return (reachable ? "click " : "# ignored: click ") + control;
    case Action::Kind::Check: {
      const std::string line = "check " + control + " " + std::to_string(a.value);
      // A check aimed at the background is also written as ignored, because it names no control to
      // set.
      return reachable && !t.name.empty() ? line : "# ignored: " + line;
    }
    case Action::Kind::Move:
      if (reachable) return "move " + control;
      // The about box treats a mouse over no known control as its background.
      if (a.window == Window::About && isOpen(program, a.window)) return "move frmAbout";
      return "# ignored: move " + control;
    case Action::Kind::Close:
      return std::string("close ") + windowName(a.window);
    case Action::Kind::KeyDown:
      return "key " + std::to_string(a.value);
    case Action::Kind::KeyUp:
      return "keyup " + std::to_string(a.value);
    case Action::Kind::Press:
      return "press " + std::to_string(a.value) + " " + std::to_string(a.count);
    case Action::Kind::Wait:
      return "wait " + std::to_string(a.ms);
    case Action::Kind::Late:
      // The scenario language has no late driver: a finding that needs this
      // one is replayed from the fuzz input itself.
      return "# real-time driver, " + std::to_string(a.ms) + " ms late";
    case Action::Kind::Help:
      return "help";
    case Action::Kind::Draw:
      return "draw " + std::to_string(a.value);
    case Action::Kind::Uniform: {
      // Fixed notation avoids exponents, and to_chars ignores the locale's decimal comma. The
      // smallest nonzero decoded value, 1/65536, prints as 0.0000152587890625, well within the
      // buffer.
      char buf[64];
      auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(a.uniform),
                               std::chars_format::fixed);
      return "rnd " + std::string(buf, res.ptr);
    }
  }
  return "#";
}

Event eventOf(const Action& a) {
  const Target& t = targetsOf(a.window)[a.target % targetsOf(a.window).size()];
  switch (a.kind) {
    case Action::Kind::Click:
      return Event::click(a.window, t.name, t.index);
    case Action::Kind::Check:
      return Event::make(Event::Type::Check, a.window, t.name, t.index, a.value);
    case Action::Kind::Move:
      return Event::mouseMove(a.window, t.name, t.index);
    case Action::Kind::Close:
      return Event::close(a.window);
    case Action::Kind::KeyUp:
      return Event::keyUp(a.value);
    case Action::Kind::Help:
      return Event::help();
    // Kinds without an event of their own, such as waits and draws, would also come out as a key
    // down here. Callers must handle them first, as Session::run does.
    default:
      return Event::keyDown(a.value);
  }
}

}  // namespace velorim::fuzz
