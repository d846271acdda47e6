/*
 * Names the endings and compares recordings, so a replay can be held against what was recorded.
 * sameGame joins sameStart, which covers settings, starting state and summary, with
 * firstDifference, which walks the inputs. Doubles in the variables, screen size and window
 * properties are compared by their bits.
 */
#include "record/recording.h"

#include <algorithm>
#include <cstring>

#include "core/model/var_table.h"

namespace velorim::record {

namespace {

struct EndingNames {
  std::string_view name, text;
};

// Indexed by the number of the Ending, so the rows must stay in the enum's order and a new ending
// needs its row at its own number.
constexpr std::array<EndingNames, kEndingCount> kEndings = {{
    {"in-progress", "Em andamento"},
    {"energy-death", "Sem energia"},
    {"oxygen-death", "Sem oxigênio"},
    {"breach-explosion", "Casco rompido"},
    {"heat-explosion", "Calor excessivo"},
    {"log-explosion", "Explosão das máquinas"},
    {"reentry-success", "Reentrada com êxito"},
    {"reentry-destroyed", "Destruído no reingresso"},
    {"finalizar", "Finalizado"},
    {"quit", "Jogo encerrado"},
    {"closed", "Interrompido"},
}};

// Bit for bit, so that -0 and NaN compare as stored.
bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameValue(const NamedValue& a, const NamedValue& b) {
  // Must come first: std::get<double>(b) below throws if b holds another type.
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<double>(&a)) return sameBits(*x, std::get<double>(b));
  return a == b;
}

bool sameVars(const CockpitVars& a, const CockpitVars& b) {
  // The tables decide what is compared; a variable missing from them could differ unnoticed.
  for (const VarEntry& v : cockpitVariables())
    if (!sameValue(readVariable(a, v), readVariable(b, v))) return false;
  for (size_t i = 0; i < a.Stars.size(); ++i)
    for (const StarField& f : starFields())
      if (!sameValue(readStarField(a.Stars[i], f), readStarField(b.Stars[i], f))) return false;
  return true;
}

bool sameInput(const Recording& a, const Input& x, const Recording& b, const Input& y) {
  if (x.time != y.time || x.kind != y.kind) return false;
  if (x.kind != InputKind::Event) return x.arg == y.arg;
  // For an event, arg is an index into its own recording's events, so the events are compared and
  // not the indexes. A negative arg becomes a huge size_t and fails the range check, which makes
  // the inputs differ.
  const auto ia = static_cast<size_t>(x.arg), ib = static_cast<size_t>(y.arg);
  return ia < a.events.size() && ib < b.events.size() && a.events[ia] == b.events[ib];
}

}  // namespace

std::string_view endingName(Ending e) {
  const auto i = static_cast<size_t>(e);
  return i < kEndings.size() ? kEndings[i].name : "unknown";
}

std::string_view endingText(Ending e) {
  const auto i = static_cast<size_t>(e);
  return i < kEndings.size() ? kEndings[i].text : "?";
}

bool isDeath(Ending e) {
  switch (e) {
    case Ending::EnergyDeath:
    case Ending::OxygenDeath:
    case Ending::BreachExplosion:
    case Ending::HeatExplosion:
    case Ending::LogExplosion:
      return true;
    // ReentryDestroyed lands here too: it is a verdict, not a death.
    default:
      return false;
  }
}

RecordedEvent RecordedEvent::from(const Event& e) {
  RecordedEvent r;
  r.type = e.type;
  r.window = e.window;
  r.control = std::string(e.control);
  r.index = e.index;
  r.value = e.value;
  r.timer = e.timer;
  return r;
}

bool WindowProperty::operator==(const WindowProperty& o) const {
  return control == o.control && index == o.index && property == o.property &&
         sameValue(value, o.value);
}

Event RecordedEvent::event() const {
  Event e = Event::make(type, window, control, index, value);
  // make is not given the timer, so it is copied separately; a replayed tick depends on it.
  e.timer = timer;
  return e;
}

bool sameGame(const Recording& a, const Recording& b) {
  // Both length checks are needed: with 3 inputs against 5 that begin alike, firstDifference gives
  // 3, which equals a's size.
  return sameStart(a, b) && firstDifference(a, b) == a.inputs.size() &&
         a.inputs.size() == b.inputs.size();
}

bool sameStart(const Recording& a, const Recording& b) {
  return a.config.decimalSeparator == b.config.decimalSeparator &&
         a.config.links == b.config.links && sameBits(a.screen.width, b.screen.width) &&
         sameBits(a.screen.height, b.screen.height) && a.hardMode == b.hardMode &&
         a.randomState == b.randomState && a.startClock == b.startClock &&
         sameVars(a.vars, b.vars) && a.leftOpen == b.leftOpen && a.summary == b.summary;
}

size_t firstDifference(const Recording& a, const Recording& b, size_t from) {
  // A from beyond the shorter recording returns n, which is then less than from.
  const size_t n = std::min(a.inputs.size(), b.inputs.size());
  for (size_t i = from; i < n; ++i)
    if (!sameInput(a, a.inputs[i], b, b.inputs[i])) return i;
  return n;
}

}  // namespace velorim::record
