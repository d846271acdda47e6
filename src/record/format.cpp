/*
 * Turns a Recording into a checksummed string of bytes and back. encode writes header and body
 * through one Writer, then fills in the length and appends a CRC-32; decode checks magic, version,
 * length and checksum before readBody takes the body apart. The readers throw Malformed or Beyond,
 * which decode turns into a LoadError, so neither leaves it. Each write function has a read
 * function that takes the same fields in the same order, and the two must change together, with a
 * version test for older files. loadFile feeds decode from disk, and beyondLimits applies the
 * reader's limits to a recording in memory.
 */
#include "record/format.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/model/var_table.h"

namespace velorim::record {

namespace {

constexpr size_t kHeaderBytes = 8 + 2 + 4;  // magic, version, length
constexpr size_t kChecksumBytes = 4;
// The readers enforce these caps and the writers do not check them, so what gets encoded has to
// stay within them to be readable again.
constexpr size_t kMaxVersionText = 64;
constexpr size_t kMaxLinkText = 4096;
constexpr size_t kMaxName = 64;
constexpr size_t kMaxVariableText = 65536;
constexpr int32_t kMaxIndex = 32767;
constexpr uint64_t kDayMs = 86'400'000;

uint32_t crc32Of(std::string_view bytes) {
  // The starting value zlib asks for; feeding each result into the next call gives the same sum as
  // one call over all the bytes.
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most a uInt at a time.
  while (!bytes.empty()) {
    const size_t n = std::min<size_t>(bytes.size(), std::numeric_limits<uInt>::max());
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
    bytes.remove_prefix(n);
  }
  return static_cast<uint32_t>(crc);
}

// Interleaves the signs so that small negatives stay short as varints: 0, -1, 1, -2 become 0, 1,
// 2, 3. The shift by 63 gives all ones for a negative number and zero otherwise.
uint64_t zigzag(int64_t v) {
  return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
int64_t unzigzag(uint64_t u) {
  // The lowest bit is the sign: 3 gives 1 ^ -1 = -2.
  return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
}

// --- Writing -----------------------------------------------------------------

class Writer {
 public:
  void byte(uint8_t b) { out_ += static_cast<char>(b); }
  // Lowest byte first whatever the machine's own order: 0x1234 in two bytes is 34 12.
  void fixed(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Seven bits a byte, lowest first, with the high bit set on every byte but the last: 300 becomes
  // AC 02.
  void varint(uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    byte(static_cast<uint8_t>(v));
  }
  void svarint(int64_t v) { varint(zigzag(v)); }
  void f64(double d) {
    uint64_t bits;
    // Copies the bits as they are, so NaN and -0 survive the round trip.
    std::memcpy(&bits, &d, sizeof bits);
    fixed(bits, 8);
  }
  void text(std::string_view s) {
    varint(s.size());
    out_.append(s);
  }
  // A kind byte comes first, 1 for text and 0 for a number; Reader::value depends on the same two
  // codes.
  void value(const NamedValue& v) {
    if (const auto* text = std::get_if<std::string>(&v)) {
      byte(1);
      this->text(*text);
    } else {
      byte(0);
      f64(std::get<double>(v));
    }
  }
  // Open to change because encode patches the length into bytes already written.
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// --- Reading -----------------------------------------------------------------

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Well formed, but more than any program of the game takes on.
struct Beyond {
  Limit limit;
  // These end up as `size` and `expected` in the LoadError.
  uint64_t has, max;
};

void checkFlightMs(int64_t ms) {
  if (ms > kMaxFlightMs)
    throw Beyond{Limit::FlightMs, static_cast<uint64_t>(ms), static_cast<uint64_t>(kMaxFlightMs)};
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  // at_ never passes the end, since each read checks before it moves on, so the subtraction cannot
  // wrap.
  size_t left() const { return in_.size() - at_; }
  // `what` names the part being read and only serves the error message.
  uint8_t byte(const char* what) {
    if (at_ >= in_.size()) throw Malformed(std::string("the body ends inside ") + what);
    return static_cast<uint8_t>(in_[at_++]);
  }
  uint64_t fixed(int bytes, const char* what) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t{byte(what)} << (8 * i);
    return v;
  }
  uint64_t varint(const char* what) {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t b = byte(what);
      // The tenth byte has room for one bit, as 9 x 7 = 63 are taken. Anything above 1 is refused,
      // including a continuation bit, so the loop ends here at the latest and the shift stays
      // below 64.
      if (shift == 63 && b > 1) throw Malformed(std::string("a number too large in ") + what);
      v |= uint64_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) return v;
    }
  }
  int64_t svarint(const char* what) { return unzigzag(varint(what)); }
  int32_t int32(const char* what) {
    const int64_t v = svarint(what);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      throw Malformed(std::string("a number out of range in ") + what);
    return static_cast<int32_t>(v);
  }
  double f64(const char* what) {
    const uint64_t bits = fixed(8, what);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // A count of things each taking at least `minBytes`: never more than the
  // bytes left could hold, so nothing is allocated for a count the file lacks.
  size_t count(size_t minBytes, const char* what) {
    const uint64_t n = varint(what);
    // Divides rather than multiplies, as n times minBytes could overflow for a huge n.
    if (n > left() / minBytes)
      throw Malformed(std::string("more ") + what + " than the file holds");
    return static_cast<size_t>(n);
  }
  std::string text(size_t maxBytes, const char* what) {
    const uint64_t n = varint(what);
    // Both checks come before the copy and compare the full 64 bits, so the narrowing to size_t
    // loses nothing.
    if (n > maxBytes) throw Malformed(std::string("a text too long in ") + what);
    if (n > left()) throw Malformed(std::string("the body ends inside ") + what);
    std::string s(in_.substr(at_, static_cast<size_t>(n)));
    at_ += static_cast<size_t>(n);
    return s;
  }
  NamedValue value(const char* what) {
    switch (byte(what)) {
      case 0:
        return f64(what);
      case 1:
        return text(kMaxVariableText, what);
      default:
        throw Malformed(std::string("an unknown kind of value in ") + what);
    }
  }

 private:
  std::string_view in_;
  size_t at_ = 0;
};

// `base` must be 0 or a time already checked. A base of 5000 with a delta of -6000 gives -1000 and
// is refused; the result lies between 0 and kMaxClock.
int64_t checkedTime(int64_t base, int64_t delta, const char* what) {
  // Both within ±kMaxClock·2: the sum cannot overflow.
  if (delta < -2 * kMaxClock || delta > 2 * kMaxClock)
    throw Malformed(std::string("a time out of range in ") + what);
  const int64_t t = base + delta;
  if (t < 0 || t > kMaxClock) throw Malformed(std::string("a time out of range in ") + what);
  return t;
}

void writeVars(Writer& w, const CockpitVars& vars) {
  const auto table = cockpitVariables();
  w.varint(table.size());
  for (const VarEntry& v : table) {
    // The name goes with each value, so the reader finds variables by name and the table's order
    // may change without breaking files.
    w.text(v.name);
    w.value(readVariable(vars, v));
  }
  const auto fields = starFields();
  w.varint(fields.size());
  // The field names are written once; the stars then follow as bare numbers in that order.
  // std::get throws if a star's field is not a number.
  for (const StarField& f : fields) w.text(f.name);
  w.varint(vars.Stars.size());
  for (const Star& s : vars.Stars)
    for (const StarField& f : fields) w.f64(std::get<double>(readStarField(s, f)));
}

void readVars(Reader& r, CockpitVars& vars) {
  const auto table = cockpitVariables();
  // A variable takes three bytes or more: the name's length, the kind of value, and at least the
  // length of a text.
  const size_t n = r.count(3, "the variables");
  if (n != table.size())
    throw Malformed("it holds " + std::to_string(n) + " variables; this game has " +
                    std::to_string(table.size()));
  std::vector<bool> seen(table.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string name = r.text(kMaxName, "a variable's name");
    const VarEntry* v = findVariable(name);
    if (!v) throw Malformed("it names a variable this game does not have");
    // findVariable has to return a pointer into the same table for this index to hold.
    const size_t at = static_cast<size_t>(v - table.data());
    // With the count equal to the table's, each name known and none repeated, every variable has
    // been given exactly once and none keeps its default unnoticed.
    if (seen[at]) throw Malformed("it gives the variable " + name + " twice");
    seen[at] = true;
    if (writeVariable(vars, *v, r.value("a variable")) != WriteResult::Stored)
      throw Malformed("the variable " + name + " cannot hold its value");
  }
  const auto fields = starFields();
  const size_t nf = r.count(2, "the star fields");
  if (nf != fields.size()) throw Malformed("the stars have the wrong fields");
  for (const StarField& f : fields)
    if (r.text(kMaxName, "a star field") != f.name)
      throw Malformed("the stars have the wrong fields");
  const size_t ns = r.count(8 * nf, "the stars");
  if (ns != vars.Stars.size()) throw Malformed("the wrong number of stars");
  for (Star& s : vars.Stars)
    for (const StarField& f : fields)
      if (writeStarField(s, f, r.f64("a star")) != WriteResult::Stored)
        throw Malformed("a star's field cannot hold its value");
}

// The reader accepts the control panel first and the about box second, so `windows` must come in
// that order.
void writeLeftOpen(Writer& w, const std::vector<LeftOpenWindow>& windows) {
  w.varint(windows.size());
  for (const LeftOpenWindow& open : windows) {
    w.byte(static_cast<uint8_t>(open.window));
    w.varint(open.properties.size());
    for (const WindowProperty& p : open.properties) {
      w.text(p.control);
      w.svarint(p.index);
      w.text(p.property);
      w.value(p.value);
    }
  }
}

// The control panel and the about box over it, each at most once, each property of
// theirs at most once; whether the values fit is the replay's to say.
void readLeftOpen(Reader& r, std::vector<LeftOpenWindow>& windows) {
  constexpr size_t kMaxProperties = 4096;
  const size_t n = r.count(2, "the windows left open");
  if (n > 2) throw Malformed("more windows left open than the game has");
  for (size_t i = 0; i < n; ++i) {
    LeftOpenWindow open;
    const uint8_t window = r.byte("a window left open");
    // The position decides which window is allowed, so an about box without a control panel before
    // it is refused as well.
    const Window expected = i == 0 ? Window::ControlPanel : Window::About;
    if (window != static_cast<uint8_t>(expected))
      throw Malformed("a window left open that the game cannot leave open");
    open.window = expected;
    const size_t count = r.count(4, "a window's properties");
    if (count > kMaxProperties) throw Malformed("a window left open with too many properties");
    open.properties.reserve(count);
    for (size_t k = 0; k < count; ++k) {
      WindowProperty p;
      p.control = r.text(kMaxName, "a window's control");
      p.index = r.int32("a window's control");
      if (p.index < -1 || p.index > kMaxIndex)
        throw Malformed("a window's control with an index out of range");
      p.property = r.text(kMaxName, "a window's property");
      p.value = r.value("a window's property");
      open.properties.push_back(std::move(p));
    }
    windows.push_back(std::move(open));
  }
}

void writeEvent(Writer& w, const RecordedEvent& e) {
  w.byte(static_cast<uint8_t>(e.type));
  w.byte(static_cast<uint8_t>(e.window));
  w.text(e.control);
  w.svarint(e.index);
  w.svarint(e.value);
  w.byte(static_cast<uint8_t>(e.timer));
}

RecordedEvent readEvent(Reader& r, unsigned version) {
  RecordedEvent e;
  const uint8_t type = r.byte("an event");
  // Version 1 files end at Tick, so a Help event in one of them is corruption. The test by
  // greatest value means that new event types have to go at the end of the enum.
  const Event::Type last = version >= 2 ? Event::Type::Help : Event::Type::Tick;
  if (type > static_cast<uint8_t>(last)) throw Malformed("an unknown kind of event");
  e.type = static_cast<Event::Type>(type);
  const uint8_t window = r.byte("an event");
  if (window >= kWindowCount) throw Malformed("an event for an unknown window");
  e.window = static_cast<Window>(window);
  e.control = r.text(kMaxName, "an event's control");
  e.index = r.int32("an event");
  if (e.index < -1 || e.index > kMaxIndex) throw Malformed("an event with an index out of range");
  e.value = r.int32("an event");
  const uint8_t timer = r.byte("an event");
  if (timer >= kTimerCount) throw Malformed("an event for an unknown timer");
  e.timer = static_cast<TimerId>(timer);
  return e;
}

// Reads the fields in the order encode writes them. The two version tests cover what version 1
// lacks; there the fields of `rec` keep their defaults.
Recording readBody(Reader& r, unsigned version) {
  Recording rec;
  rec.gameVersion = r.text(kMaxVersionText, "the game's version");
  rec.startedAtMs = r.svarint("the date");
  const uint8_t separator = r.byte("the settings");
  if (separator < 0x20 || separator > 0x7E)
    throw Malformed("the decimal separator is not a character");
  rec.config.decimalSeparator = static_cast<char>(separator);
  if (r.count(1, "the links") != rec.config.links.size())
    throw Malformed("the wrong number of links");
  for (std::string& link : rec.config.links) link = r.text(kMaxLinkText, "a link");
  rec.screen.width = r.f64("the screen");
  rec.screen.height = r.f64("the screen");
  for (double side : {rec.screen.width, rec.screen.height})
    if (!(side > 0 && side < 1e9)) throw Malformed("the screen's size is out of range");
  const uint8_t hard = r.byte("the settings");
  if (hard > 1) throw Malformed("the hard mode is neither on nor off");
  rec.hardMode = hard == 1;
  rec.randomState = r.fixed(8, "the random state");
  rec.startClock = checkedTime(0, r.svarint("the clock"), "the clock");
  readVars(r, rec.vars);
  if (version >= 2) readLeftOpen(r, rec.leftOpen);

  const uint8_t ending = r.byte("the summary");
  if (ending >= kEndingCount) throw Malformed("an unknown ending");
  rec.summary.ending = static_cast<Ending>(ending);
  rec.summary.flownMs = checkedTime(0, r.svarint("the summary"), "the summary");
  checkFlightMs(rec.summary.flownMs);
  rec.summary.finalSpeed = r.f64("the summary");
  if (version >= 2) {
    const int64_t clock = r.svarint("the summary");
    if (clock < Summary::kUnknown || clock > std::numeric_limits<int16_t>::max())
      throw Malformed("the mission clock is out of range");
    rec.summary.missionSeconds = static_cast<int32_t>(clock);
  }

  const size_t n = r.count(1, "inputs");
  // count() has already refused a number the remaining bytes could not hold, so what gets here is
  // a plausible recording that is merely too long. Checking before reserve bounds the memory
  // taken.
  if (n > kMaxInputs) throw Beyond{Limit::Inputs, n, kMaxInputs};
  rec.inputs.reserve(n);
  int64_t time = rec.startClock;
  size_t boxes = 0;
  for (size_t i = 0; i < n; ++i) {
    // The low three bits are the kind and the rest is the zigzag of the time since the previous
    // input. 4001 is kind 1 with 500 above it, which is 250 ms later.
    const uint64_t head = r.varint("an input");
    Input in;
    const uint64_t kind = head & 7;
    if (kind >= kInputKindCount) throw Malformed("an unknown kind of input");
    in.kind = static_cast<InputKind>(kind);
    time = in.time = checkedTime(time, unzigzag(head >> 3), "an input");
    // Checked at each input, so that an overlong flight stops the reading at the first input past
    // the limit.
    checkFlightMs(time - rec.startClock);
    if (in.kind == InputKind::BoxClosed && ++boxes > kMaxBoxes)
      throw Beyond{Limit::Boxes, boxes, kMaxBoxes};
    if (in.kind == InputKind::Event) {
      // An event's index is not in the file: events follow their inputs directly, so they are
      // numbered 0, 1, 2 as they come. Kinds other than Event and LinkOpened have no argument
      // stored.
      in.arg = static_cast<int32_t>(rec.events.size());
      rec.events.push_back(readEvent(r, version));
    } else if (in.kind == InputKind::LinkOpened) {
      in.arg = r.int32("an input");
    }
    rec.inputs.push_back(in);
  }
  // Leftover bytes mean that writer and reader disagree on the layout, even though the checksum
  // matched.
  if (r.left() != 0) throw Malformed(std::to_string(r.left()) + " bytes after the last input");
  return rec;
}

// Works on a copy of `e`, so details already filled in, such as the size or version, stay in the
// result.
LoadError failed(LoadError e, Problem p) {
  e.problem = p;
  return e;
}

std::string plural(uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

}  // namespace

std::string LoadError::english() const {
  // What `size` and `expected` count depends on the problem: bytes for most, but inputs, boxes or
  // milliseconds for TooLong, where `limit` tells which.
  switch (problem) {
    case Problem::CannotRead:
      return detail;
    case Problem::NotAFile:
      return "not a regular file";
    case Problem::Empty:
      return "empty file";
    case Problem::TooLarge:
      return "too large for a recording (" + plural(size, "byte", "bytes") + "; at most " +
             std::to_string(kMaxFileBytes >> 20) + " MiB)";
    case Problem::NotARecording:
      return "not a Velorim flight recording";
    case Problem::NewerVersion:
      return "made by a newer Velorim (recording format " + std::to_string(version) +
             "; this one reads format " + std::to_string(kFormatVersion) + ")";
    case Problem::BadVersion:
      return "corrupted (recording format 0)";
    case Problem::Truncated:
      return "truncated (" + std::to_string(size) + " of " + plural(expected, "byte", "bytes") +
             ")";
    case Problem::Checksum:
      return "corrupted (its checksum does not match its contents)";
    case Problem::Malformed:
      return "corrupted (" + detail + ")";
    case Problem::TooLong:
      switch (limit) {
        case Limit::Inputs:
          return "too long to replay (" + plural(size, "input", "inputs") + "; at most " +
                 std::to_string(expected) + ")";
        case Limit::Boxes:
          return "too long to replay (" + plural(size, "box", "boxes") + "; at most " +
                 std::to_string(expected) + ")";
        case Limit::FlightMs: {
          char days[64];
          // 2678400000 ms reads "31.0 days of game time; at most 30".
          std::snprintf(days, sizeof days, "%.1f days of game time; at most %lld",
                        static_cast<double>(size) / kDayMs,
                        static_cast<long long>(expected / kDayMs));
          return "too long to replay (" + std::string(days) + ")";
        }
      }
  }
  return detail;
}

// Writes the current version whatever the recording was loaded from. It does not test the limits;
// beyondLimits does that.
std::string encode(const Recording& r) {
  Writer w;
  for (unsigned char b : kMagic) w.byte(b);
  w.fixed(kFormatVersion, 2);
  w.fixed(0, 4);  // the length, once known
  w.text(r.gameVersion);
  w.svarint(r.startedAtMs);
  w.byte(static_cast<uint8_t>(r.config.decimalSeparator));
  w.varint(r.config.links.size());
  for (const std::string& link : r.config.links) w.text(link);
  w.f64(r.screen.width);
  w.f64(r.screen.height);
  w.byte(r.hardMode ? 1 : 0);
  w.fixed(r.randomState, 8);
  w.svarint(r.startClock);
  writeVars(w, r.vars);
  writeLeftOpen(w, r.leftOpen);
  w.byte(static_cast<uint8_t>(r.summary.ending));
  w.svarint(r.summary.flownMs);
  w.f64(r.summary.finalSpeed);
  w.svarint(r.summary.missionSeconds);
  w.varint(r.inputs.size());
  // The first input's time is relative to the start clock, as in readBody.
  int64_t time = r.startClock;
  for (const Input& in : r.inputs) {
    // The shift drops the top three bits of the zigzag, which are zero for times within kMaxClock.
    // The kind has to stay below 8.
    w.varint(zigzag(in.time - time) << 3 | static_cast<uint64_t>(in.kind));
    time = in.time;
    if (in.kind == InputKind::Event)
      writeEvent(w, r.events.at(static_cast<size_t>(in.arg)));
    else if (in.kind == InputKind::LinkOpened)
      w.svarint(in.arg);
  }
  std::string& out = w.out();
  // Counts the checksum before it is there: 1000 bytes so far give a stored length of 1004.
  const uint64_t total = out.size() + kChecksumBytes;
  // The length sits after 8 bytes of magic and 2 of version. It must be in place before the
  // checksum is taken, which covers the header too.
  for (int i = 0; i < 4; ++i) out[10 + i] = static_cast<char>(total >> (8 * i));
  const uint32_t crc = crc32Of(out);
  w.fixed(crc, 4);
  // `out` is a reference, so a plain return would copy the whole string.
  return std::move(out);
}

LoadResult decode(std::string_view bytes) {
  LoadError e;
  e.size = bytes.size();
  if (bytes.empty()) return failed(e, Problem::Empty);
  const std::string_view magic(reinterpret_cast<const char*>(kMagic.data()), kMagic.size());
  // Compares only as many bytes as there are, so a file cut off inside the magic is reported as
  // truncated, for instance 5 of 18 bytes, and not as something foreign.
  if (magic.substr(0, std::min(bytes.size(), magic.size())) != bytes.substr(0, magic.size()))
    return failed(e, Problem::NotARecording);
  if (bytes.size() > kMaxFileBytes) return failed(e, Problem::TooLarge);
  if (bytes.size() < kHeaderBytes) {
    e.problem = Problem::Truncated;
    e.expected = kHeaderBytes + kChecksumBytes;
    return e;
  }
  // The size check above guarantees the six bytes read here, which matters because these reads
  // stand outside the try block.
  Reader header(bytes.substr(magic.size()));
  e.version = static_cast<unsigned>(header.fixed(2, "the header"));
  if (e.version == 0) return failed(e, Problem::BadVersion);
  // The version comes before length and checksum, since a newer format may lay out the rest
  // differently.
  if (e.version > kFormatVersion) return failed(e, Problem::NewerVersion);
  e.expected = header.fixed(4, "the header");
  if (bytes.size() < e.expected) return failed(e, Problem::Truncated);
  // The minimum of 18 bytes also keeps the cuts below in range: 4 come off the end and 14 off the
  // front.
  if (bytes.size() > e.expected || e.expected < kHeaderBytes + kChecksumBytes) {
    e.problem = Problem::Malformed;
    e.detail = "its length says " + plural(e.expected, "byte", "bytes") + ", it has " +
               std::to_string(bytes.size());
    return e;
  }
  const std::string_view covered = bytes.substr(0, bytes.size() - kChecksumBytes);
  Reader trailer(bytes.substr(covered.size()));
  if (trailer.fixed(4, "the checksum") != crc32Of(covered)) return failed(e, Problem::Checksum);
  try {
    // The body stops where the checksum begins, so a field that runs too far throws and does not
    // take checksum bytes for data.
    Reader body(covered.substr(kHeaderBytes));
    Recording r = readBody(body, e.version);
    if (r.inputs.empty() || r.inputs.front().kind != InputKind::Event)
      throw Malformed("it does not begin with \"Inicia\"");
    return r;
  } catch (const Malformed& m) {
    e.problem = Problem::Malformed;
    e.detail = m.what();
    return e;
  } catch (const Beyond& b) {
    e.problem = Problem::TooLong;
    e.limit = b.limit;
    // Replaces the byte count set at the start with the number that went over the limit.
    e.size = b.has;
    e.expected = b.max;
    return e;
  }
}

LoadResult loadFile(const std::string& path) {
  LoadError e;
  const auto cannotRead = [&e](int error) {
    e.problem = Problem::CannotRead;
    e.detail = std::strerror(error ? error : EIO);
    return e;
  };
  // Without waiting for a writer (a pipe), and every check on the file as
  // opened: what is read is what was looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Saved because the stat below may overwrite errno.
    const int error = errno;
    struct stat st;
    // Some things that are not files cannot even be opened, a socket for one; the stat lets them
    // be named as such.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return failed(e, Problem::NotAFile);
    return cannotRead(error);
  }
  // Closes the descriptor on every way out from here, exceptions included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) return cannotRead(errno);
  if (!S_ISREG(st.st_mode)) return failed(e, Problem::NotAFile);
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > kMaxFileBytes) {
    e.size = size;
    return failed(e, Problem::TooLarge);
  }
  // Never more than the limit and a byte: a file that grows meanwhile is still refused.
  std::string bytes(static_cast<size_t>(size) + 1, '\0');
  size_t got = 0;
  for (;;) {
    // Must come before the read, since a read into a full buffer would ask for 0 bytes and its 0
    // would pass for the end of the file. The buffer doubles up to one byte past the limit.
    if (got == bytes.size()) {
      if (got > kMaxFileBytes) break;
      bytes.resize(std::min<size_t>(got * 2, kMaxFileBytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cannotRead(errno);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got > kMaxFileBytes) {
    e.size = got;
    return failed(e, Problem::TooLarge);
  }
  // Cuts off the unused tail, which would otherwise make the length disagree with the header.
  bytes.resize(got);
  return decode(bytes);
}

// Mirrors the checks in readBody, so both must change together. Being exactly at a limit is
// allowed in both.
std::optional<LoadError> beyondLimits(const Recording& r) {
  LoadError e;
  e.problem = Problem::TooLong;
  const auto beyond = [&e](Limit limit, uint64_t has, uint64_t max) {
    e.limit = limit;
    e.size = has;
    e.expected = max;
    return e;
  };
  if (r.inputs.size() > kMaxInputs) return beyond(Limit::Inputs, r.inputs.size(), kMaxInputs);
  const auto boxes =
      static_cast<size_t>(std::count_if(r.inputs.begin(), r.inputs.end(), [](const Input& in) {
        return in.kind == InputKind::BoxClosed;
      }));
  if (boxes > kMaxBoxes) return beyond(Limit::Boxes, boxes, kMaxBoxes);
  // readBody tests the summary's flight time and the inputs' times separately; taking the larger
  // here covers both.
  const int64_t flown = std::max(r.summary.flownMs, r.endClock() - r.startClock);
  if (flown > kMaxFlightMs)
    return beyond(Limit::FlightMs, static_cast<uint64_t>(flown),
                  static_cast<uint64_t>(kMaxFlightMs));
  return std::nullopt;
}

}  // namespace velorim::record
