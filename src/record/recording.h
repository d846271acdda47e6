#pragma once
// A recorded game: what a replay needs to play it again exactly, and nothing
// derived. docs/recording.md describes the file that holds one.
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dispatch/event.h"
#include "core/model/platform.h"
#include "core/model/program_config.h"
#include "core/model/vars.h"
#include "core/numeric/named_value.h"

namespace velorim::record {

// How a game ended. The numbers are written in the file: never renumber.
enum class Ending : uint8_t {
  InProgress = 0,        // the recording stops with the cockpit open
  EnergyDeath = 1,       // "Você morreu por extinção das reservas de força !"
  OxygenDeath = 2,       // "Fim de oxigênio"
  BreachExplosion = 3,   // the third hull breach
  HeatExplosion = 4,     // the 50th tick at full heat
  LogExplosion = 5,      // the log overflowed
  ReentrySuccess = 6,    // the verdict: a successful re-entry
  ReentryDestroyed = 7,  // the verdict: destroyed at re-entry
  Finalizar = 8,         // "Finalizar" before any verdict
  Quit = 9,              // the program ended during the game
  Closed = 10,           // the cockpit closed with no box (it was not shown)
};
inline constexpr int kEndingCount = 11;

// A short English name for tools ("energy-death") and the game's own words
// for the list of flights ("Sem energia").
std::string_view endingName(Ending e);
std::string_view endingText(Ending e);
bool isDeath(Ending e);

// What the list of flights shows without replaying: written when the game
// ends, and checked by every replay.
struct Summary {
  static constexpr int32_t kUnknown = -1;

  Ending ending = Ending::InProgress;
  int64_t flownMs = 0;    // game time from "Inicia" to the end
  double finalSpeed = 0;  // ForwardSpeed at the end, km/h
  // The cockpit's mission clock at the end (seconds since the ejection, stopped by the
  // verdict): what the player saw. kUnknown in recordings of format 1, which lack it.
  int32_t missionSeconds = kUnknown;

  // The speed bit for bit, as stored (a NaN is equal to itself); an unknown mission
  // clock matches any: a format-1 recording replays to its summary.
  bool operator==(const Summary& o) const {
    return ending == o.ending && flownMs == o.flownMs &&
           std::bit_cast<uint64_t>(finalSpeed) == std::bit_cast<uint64_t>(o.finalSpeed) &&
           (missionSeconds == kUnknown || o.missionSeconds == kUnknown ||
            missionSeconds == o.missionSeconds);
  }
};

// An event as the dispatcher accepted it, owning the control's name.
struct RecordedEvent {
  Event::Type type = Event::Type::Click;
  Window window = Window::Cockpit;
  std::string control;
  int32_t index = -1;
  int32_t value = 0;
  TimerId timer = TimerId::Timer1;

  static RecordedEvent from(const Event& e);
  // The event again; its control name points into this one.
  Event event() const;
  bool operator==(const RecordedEvent&) const = default;
};

// One thing that reached the game from outside, at a time of the game's clock.
// The numbers are written in the file: never renumber.
enum class InputKind : uint8_t {
  Wake = 0,        // a driver delivered the ticks due at `time`
  Event = 1,       // events[arg], dispatched at `time`
  BoxClosed = 2,   // the last box shown was closed; the clock read `time` then
  LinkOpened = 3,  // the desktop answered an address with `arg` (above 32: opened)
  Quit = 4,        // the program ended with every window
};
inline constexpr int kInputKindCount = 5;

struct Input {
  int64_t time = 0;
  InputKind kind = InputKind::Wake;
  int32_t arg = 0;
  bool operator==(const Input&) const = default;
};

// A property of a control as a window left open before "Inicia" had it.
struct WindowProperty {
  std::string control;   // designer name; empty for the window itself
  int32_t index = -1;    // in its control array, -1 for a single control
  std::string property;  // Caption, Value, Left, ...
  NamedValue value;
  // Numbers bit for bit, as stored.
  bool operator==(const WindowProperty&) const;
};

// A window besides the start screen that was open at "Inicia": the control panel
// (a death while it was open leaves it over the start screen) and its about box.
// Every property of every control it has, so that a replay opens it as it stood.
struct LeftOpenWindow {
  Window window = Window::ControlPanel;
  std::vector<WindowProperty> properties;
  bool operator==(const LeftOpenWindow&) const = default;
};

struct Recording {
  std::string gameVersion;   // "1.2.0"
  int64_t startedAtMs = 0;   // wall clock when the game began, ms since 1970 UTC (the list only)
  ProgramConfig config;      // decimal separator and the about box's links
  ScreenSize screen;         // twips, as the platform answered
  bool hardMode = false;     // the start screen's "Maior dificuldade" at "Inicia"
  uint64_t randomState = 0;  // the seeded generator's state at "Inicia"
  int64_t startClock = 0;    // the game's clock at "Inicia", ms
  CockpitVars vars;          // every cockpit variable at "Inicia", stars included
  std::vector<LeftOpenWindow> leftOpen;  // the control panel and about box, if open then
  Summary summary;
  std::vector<Input> inputs;  // in the order the game saw them; the first is "Inicia"
  std::vector<RecordedEvent> events;

  int64_t endClock() const { return inputs.empty() ? startClock : inputs.back().time; }
};

// The same game: settings, starting state and inputs (the date and the
// version that wrote it aside).
bool sameGame(const Recording& a, const Recording& b);
// The same settings, starting state and summary, whatever the inputs.
bool sameStart(const Recording& a, const Recording& b);
// Index of the first input from `from` on where two recordings part
// (inputs.size() of the shorter when one is the start of the other).
size_t firstDifference(const Recording& a, const Recording& b, size_t from = 0);

}  // namespace velorim::record
