#pragma once
// The debrief of a recorded game: the instruments over game time and the
// moments that mattered, computed by replaying the recording headless (a
// recording holds no samples). Read once a game second and at every mark; in
// a replay nothing changes between two inputs, so a quiet stretch is read at
// its first and its last second only. Its size is bounded whatever the
// flight: past kMaxPoints readings a series keeps every other one and reads
// half as often from then on, and past kMaxMarks marks only the end is added.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/recording.h"

namespace velorim::record {

enum class Series : uint8_t {
  Altitude,  // km: the navigation readout's 75300 - 8 x the Earth image's height
  Speed,     // ForwardSpeed, km/h
  Heat,      // the heat gauge from its starting height (0 %) to full heat (100 %)
  Energy,    // Energy
  CabinAir,  // the three air tanks together, % of full
  Fuel,      // manoeuvre propellant, litres (the gauge's width / 150)
};
inline constexpr int kSeriesCount = 6;

enum class MarkKind : uint8_t {
  Ejection,       // the "qm-ejet" sound
  Anomaly,        // EarthLost becomes 3
  Breach,         // a hull breach ("qm-rupt")
  Meteor,         // a meteor reaches the radar (MeteorState 5 -> 3)
  DeflectorShot,  // "hiperimpulso"
  Ending,         // the game's end
};
inline constexpr int kMarkKindCount = 6;

struct SeriesInfo {
  std::string_view title, unit;  // Portuguese, for the window
  std::string_view name;         // English, for tools
};
const SeriesInfo& seriesInfo(Series s);
std::string_view markText(MarkKind k);  // Portuguese
std::string_view markName(MarkKind k);  // English

struct Point {
  double seconds;  // game time since "Inicia"
  double value;    // NaN where the instrument reads nothing (altitude after the anomaly)
};

struct Mark {
  MarkKind kind;
  double seconds;
};

inline constexpr size_t kMaxPoints = size_t{1} << 15;
inline constexpr size_t kMaxMarks = size_t{1} << 14;

struct Debrief {
  std::array<std::vector<Point>, kSeriesCount> series;
  std::vector<Mark> marks;  // in time order
  Summary summary;
  bool hardMode = false;
  int64_t startedAtMs = 0;
};

class Replay;

// Builds a debrief while a replay runs: sample() before each step (the
// readings up to the next input), mark() after it. computeDebrief is the
// whole loop; a caller with a loop of its own (a benchmark) uses the pieces.
class DebriefBuilder {
 public:
  explicit DebriefBuilder(Replay& replay);
  ~DebriefBuilder();
  void beforeStep();
  void afterStep();
  // The game time between two regular readings, ms (1000 until the series thin out).
  int64_t readingStep() const { return step_; }
  // Once the replay is done: the debrief, or why the recording does not replay.
  std::variant<Debrief, std::string> finish();

 private:
  class Sampler;
  void read(int64_t clock);
  void mark(MarkKind kind, double seconds);
  Replay& replay_;
  Debrief out_;
  std::unique_ptr<Sampler> sampler_;
  int64_t nextSample_;
  int64_t step_ = 1000;
  size_t sounds_ = 0;
  double earthLost_ = 0, meteor_ = 0;
};

// Replays the recording; a recording that does not replay gives the reason (English).
std::variant<Debrief, std::string> computeDebrief(const Recording& recording);

}  // namespace velorim::record
