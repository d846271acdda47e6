#pragma once
// The debrief of a recorded game: the instruments over game time and the
// moments that mattered, computed by replaying the recording headless (a
// recording holds no samples). Sampled once a game second and at every mark.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "recording.h"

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
  // Once the replay is done: the debrief, or why the recording does not replay.
  std::variant<Debrief, std::string> finish();

 private:
  class Sampler;
  Replay& replay_;
  Debrief out_;
  std::unique_ptr<Sampler> sampler_;
  int64_t nextSample_;
  size_t sounds_ = 0;
  double earthLost_ = 0, meteor_ = 0;
};

// Replays the recording; a recording that does not replay gives the reason (English).
std::variant<Debrief, std::string> computeDebrief(const Recording& recording);

}  // namespace velorim::record
