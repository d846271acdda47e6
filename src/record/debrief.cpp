/*
 * Turns a running replay into one time series per instrument and a list of marks. beforeStep takes
 * the regular readings due before the next input, the replay steps, and afterStep compares the new
 * state with what beforeStep stored to find moments worth a mark. Readings go through read(),
 * which samples the cockpit and thins the series when they fill up. finish() takes the closing
 * reading and moves the result out, so it comes last and once.
 */
#include "record/debrief.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/panel/panel.h"
#include "core/screens/program.h"
#include "core/sound/sounds.h"
#include "record/replay.h"

namespace velorim::record {

namespace {

// Indexed by the Series value, so the rows keep the enum's order; a missing last row would still
// compile and give empty texts.
constexpr std::array<SeriesInfo, kSeriesCount> kSeries = {{
    {"Altitude", "km", "altitude"},
    {"Velocidade adiante", "km/h", "speed"},
    {"Calor do casco", "% do máximo", "heat"},
    {"Energia", "unidades", "energy"},
    {"Ar da cabine", "%", "cabin-air"},
    {"Combustível de manobra", "L", "fuel"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, kMarkKindCount> kMarks = {{
    {"Ejeção", "ejection"},
    {"Anomalia dimensional", "anomaly"},
    {"Rompimento do casco", "breach"},
    {"Meteoro", "meteor"},
    {"Disparo do defletor", "deflector-shot"},
    {"Fim", "ending"},
}};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// The heat gauge's top at full heat, where the heat events begin (systems/heat.cpp).
constexpr double kFullHeatY = 5040;
// A tank's line below this Y has no air left (systems/clock.cpp).
constexpr double kTankEmptyY = 2040;

}  // namespace

const SeriesInfo& seriesInfo(Series s) {
  return kSeries[static_cast<size_t>(s)];
}
std::string_view markText(MarkKind k) {
  return kMarks[static_cast<size_t>(k)].first;
}
std::string_view markName(MarkKind k) {
  return kMarks[static_cast<size_t>(k)].second;
}

class DebriefBuilder::Sampler {
 public:
  Sampler(const Program& program, const Recording& rec, Debrief& out)
      : p_(program), rec_(rec), out_(out) {}

  void sample(int64_t clock) {
    const Cockpit* c = p_.cockpit();
    if (!c) return;
    const double t = static_cast<double>(clock - rec_.startClock) / 1000.0;
    const Panel& panel = c->panel;
    const CockpitVars& v = p_.vars();
    // Once the view is in pixels (the anomaly) the Earth's height is no altitude.
    const bool inTwips = panel.view.ScaleMode == 1 && v.EarthLost != 3;
    const double heatSpan = design_.heatGauge.Y2 - kFullHeatY;
    double air = 0;
    for (const Control* tank : {&panel.airTank1Level, &panel.airTank2Level, &panel.airTank3Level}) {
      // The three tanks are measured against the first tank's design height. One full, one half
      // full and one empty add up to 1.5, which gives 50 % below.
      const double full = kTankEmptyY - design_.airTank1Level.Y1;
      air += std::clamp((kTankEmptyY - tank->Y1) / full, 0.0, 1.0);
    }
    // In the order of Series, which is also the index into out_.series. An Earth image 9000 high
    // gives 75300 - 72000 = 3300 km.
    const double values[kSeriesCount] = {
        inTwips ? 75300.0 - 8.0 * panel.earthImage.Height : kNone,
        v.ForwardSpeed,
        (design_.heatGauge.Y2 - panel.heatGauge.Y2) / heatSpan * 100.0,
        static_cast<double>(v.Energy),
        air / 3.0 * 100.0,
        panel.manoeuvreFuelGauge.Width / 150.0,
    };
    for (int i = 0; i < kSeriesCount; ++i) {
      auto& s = out_.series[static_cast<size_t>(i)];
      // One point per instant: a later reading at the same time replaces it.
      if (!s.empty() && s.back().seconds == t)
        s.back().value = values[i];
      else
        s.push_back(Point{t, values[i]});
    }
  }

 private:
  const Program& p_;
  const Recording& rec_;
  Debrief& out_;
  // A panel as constructed, never changed: its positions are the 0 % of heat and the 100 % of air.
  const Panel design_;
};

// The sampler keeps a reference to out_, which is declared before sampler_ and so already exists
// here.
DebriefBuilder::DebriefBuilder(Replay& replay)
    : replay_(replay),
      sampler_(std::make_unique<Sampler>(replay.program(), replay.recording(), out_)),
      nextSample_(replay.recording().startClock) {
  out_.hardMode = replay.recording().hardMode;
  out_.startedAtMs = replay.recording().startedAtMs;
  // A death's box comes before the cockpit closes: its moment is the last reading.
  replay_.onBox = [this] { read(replay_.program().clock().now()); };
}

DebriefBuilder::~DebriefBuilder() {
  // The callback holds `this`, and the replay outlives the builder.
  replay_.onBox = nullptr;
}

void DebriefBuilder::read(int64_t clock) {
  sampler_->sample(clock);
  if (out_.series[0].size() < kMaxPoints) return;
  // Full: every other reading goes (the last stays), and they come half as often.
  for (auto& s : out_.series) {
    // With 32768 points the loop keeps indexes 0 to 32766 by twos, 16384 of them, and the last
    // point, 32767, makes 16385. The step then goes from 1000 to 2000 ms.
    size_t kept = 0;
    for (size_t i = 0; i < s.size(); i += 2) s[kept++] = s[i];
    if (s.size() % 2 == 0) s[kept++] = s.back();
    s.resize(kept);
  }
  step_ *= 2;
}

void DebriefBuilder::mark(MarkKind kind, double seconds) {
  // Leaves one place free for the Ending mark, which finish() adds without a check.
  if (out_.marks.size() + 1 < kMaxMarks) out_.marks.push_back(Mark{kind, seconds});
}

void DebriefBuilder::beforeStep() {
  const int64_t t = replay_.nextTime();
  if (nextSample_ < t) {
    // The game stands still until the input at t: the stretch's first and last
    // readings say all of it, however long it is.
    const int64_t step = step_;
    // The last grid time strictly before t: from 5000 with t at 9500 and a step of 1000 it is
    // 9000, and the next reading is due at 10000. With t at 9000 it is 8000, so the reading at
    // 9000 waits until that input has been played.
    const int64_t last = nextSample_ + (t - 1 - nextSample_) / step * step;
    read(nextSample_);
    if (last > nextSample_) read(last);
    nextSample_ = last + step;
  }
  earthLost_ = replay_.program().vars().EarthLost;
  meteor_ = replay_.program().vars().MeteorState;
}

void DebriefBuilder::afterStep() {
  const Program& p = replay_.program();
  const double now = static_cast<double>(p.clock().now() - replay_.recording().startClock) / 1000.0;
  std::vector<MarkKind> marks;
  const auto& heard = replay_.history().sounds;
  for (; sounds_ < heard.size(); ++sounds_) {
    if (heard[sounds_] == sound::Ejection) marks.push_back(MarkKind::Ejection);
    if (heard[sounds_] == sound::HullBreach) marks.push_back(MarkKind::Breach);
    if (heard[sounds_] == sound::DeflectorShot) marks.push_back(MarkKind::DeflectorShot);
  }
  if (earthLost_ != 3 && p.vars().EarthLost == 3) marks.push_back(MarkKind::Anomaly);
  if (meteor_ == 5 && p.vars().MeteorState == 3) marks.push_back(MarkKind::Meteor);
  if (marks.empty()) return;
  // Marks are gathered first so that one reading serves them all.
  read(p.clock().now());
  for (MarkKind k : marks) mark(k, now);
}

std::variant<Debrief, std::string> DebriefBuilder::finish() {
  if (replay_.failed()) return replay_.failure();
  if (!replay_.done()) return std::string("the replay has not ended");
  read(replay_.recording().endClock());
  // The summary is the one the replay arrived at, not the one stored in the recording.
  out_.summary = replay_.outcome();
  out_.marks.push_back(Mark{MarkKind::Ending, static_cast<double>(out_.summary.flownMs) / 1000.0});
  return std::move(out_);
}

std::variant<Debrief, std::string> computeDebrief(const Recording& rec) {
  // Declared before the builder, whose destructor still writes to the replay.
  Replay replay(rec);
  DebriefBuilder builder(replay);
  while (!replay.done()) {
    builder.beforeStep();
    replay.step();
    builder.afterStep();
  }
  return builder.finish();
}

}  // namespace velorim::record
