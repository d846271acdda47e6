// The debrief: instruments read once a game second from "Inicia" to the end,
// the moments that mattered marked where they happened, the last readings
// those of the moment the game ended; whatever the recording, a debrief of
// bounded size, read where the game can change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "bounded_child.h"
#include "record/debrief.h"
#include "record/replay.h"
#include "support/crafted.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {
namespace {

// The first seed whose game, played by `play`, ends as `want`.
Recording firstGameEnding(Ending want, const std::function<void(RecordedRun&)>& play) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    RecordedRun run(seed);
    play(run);
    if (!run.games.empty() && run.games[0].recording.summary.ending == want)
      return run.games[0].recording;
  }
  ADD_FAILURE() << "no seed ends as " << endingName(want);
  return {};
}

const std::vector<Point>& series(const Debrief& d, Series s) {
  return d.series[static_cast<size_t>(s)];
}

int count(const Debrief& d, MarkKind k) {
  int n = 0;
  for (const Mark& m : d.marks) n += m.kind == k;
  return n;
}

TEST(Debrief, ReadsEveryGameSecondAndMarksTheEjectionAndTheEnd) {
  RecordedRun run(5);
  run.click(Window::StartScreen, "Command1");
  run.wait(2500);
  run.click(Window::Cockpit, "Command8");  // ejected at 2.5 s
  run.wait(20000);
  run.press(32, 10);  // braking
  run.wait(7600);
  run.click(Window::Cockpit, "Command7");
  run.click(Window::ControlPanel, "Command3");
  ASSERT_EQ(run.games.size(), 1u);
  auto result = computeDebrief(run.games[0].recording);
  ASSERT_TRUE(std::holds_alternative<Debrief>(result)) << std::get<std::string>(result);
  const Debrief& d = std::get<Debrief>(result);

  EXPECT_EQ(d.summary.ending, Ending::Finalizar);
  EXPECT_EQ(d.summary.flownMs, 30100);
  for (int s = 0; s < kSeriesCount; ++s) {
    const auto& points = d.series[static_cast<size_t>(s)];
    // Every whole second, and the moments of the marks, in order.
    std::vector<double> whole;
    for (const Point& p : points)
      if (p.seconds == std::floor(p.seconds)) whole.push_back(p.seconds);
    ASSERT_EQ(whole.size(), 31u) << seriesInfo(static_cast<Series>(s)).name;
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(whole[i], static_cast<double>(i));
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].seconds, points[i - 1].seconds);
    EXPECT_NE(
        std::find_if(points.begin(), points.end(), [](const Point& p) { return p.seconds == 2.5; }),
        points.end());
  }
  // Chance may add a breach or a meteor between them.
  ASSERT_GE(d.marks.size(), 2u);
  EXPECT_EQ(d.marks.front().kind, MarkKind::Ejection);
  EXPECT_EQ(d.marks.front().seconds, 2.5);
  EXPECT_EQ(count(d, MarkKind::Ejection), 1);
  EXPECT_EQ(d.marks.back().kind, MarkKind::Ending);
  EXPECT_EQ(d.marks.back().seconds, 30.1);

  // The first readings are the pod's as it is loaded.
  EXPECT_EQ(series(d, Series::Speed).front().value, 28800);
  EXPECT_EQ(series(d, Series::Energy).front().value, 4000);
  EXPECT_EQ(series(d, Series::Altitude).front().value, 75300 - 8 * 3495);
  EXPECT_EQ(series(d, Series::Heat).front().value, 0);
  EXPECT_EQ(series(d, Series::CabinAir).front().value, 100);
  EXPECT_EQ(series(d, Series::Fuel).front().value, 2055 / 150.0);
  // The burns brake the pod; energy and air are spent.
  EXPECT_LT(series(d, Series::Speed).back().value, 28800);
  EXPECT_LT(series(d, Series::Energy).back().value, 4000);
  EXPECT_LT(series(d, Series::CabinAir).back().value, 100);
}

TEST(Debrief, TheLastReadingIsTheMomentOfDeath) {
  const Recording r = firstGameEnding(Ending::EnergyDeath, [](RecordedRun& run) {
    run.check(Window::StartScreen, "Check1", 1);
    run.click(Window::StartScreen, "Command1");
    run.click(Window::Cockpit, "Command8");
    run.click(Window::Cockpit, "Command13");
    run.press(32, 50);
    run.click(Window::Cockpit, "Command15");
    run.wait(120000);
  });
  auto result = computeDebrief(r);
  ASSERT_TRUE(std::holds_alternative<Debrief>(result)) << std::get<std::string>(result);
  const Debrief& d = std::get<Debrief>(result);
  EXPECT_TRUE(d.hardMode);
  EXPECT_LT(series(d, Series::Energy).back().value, 1);
  EXPECT_EQ(series(d, Series::Energy).back().seconds, r.summary.flownMs / 1000.0);
  EXPECT_EQ(d.marks.back().kind, MarkKind::Ending);
}

TEST(Debrief, MarksEachHullBreach) {
  const Recording r = firstGameEnding(Ending::BreachExplosion, [](RecordedRun& run) {
    run.click(Window::StartScreen, "Command1");
    run.click(Window::Cockpit, "Command8");
    run.click(Window::Cockpit, "SSRibbon1");  // the radar: meteors show on it
    run.wait(600000);
  });
  auto result = computeDebrief(r);
  ASSERT_TRUE(std::holds_alternative<Debrief>(result)) << std::get<std::string>(result);
  const Debrief& d = std::get<Debrief>(result);
  EXPECT_EQ(count(d, MarkKind::Breach), 3);  // the third blows the tanks
  EXPECT_GE(count(d, MarkKind::Meteor), 1);
  for (size_t i = 1; i < d.marks.size(); ++i) EXPECT_GE(d.marks[i].seconds, d.marks[i - 1].seconds);
}

TEST(Debrief, ARecordingThatDoesNotReplayHasNoDebrief) {
  RecordedRun run(5);
  run.click(Window::StartScreen, "Command1");
  run.wait(3000);
  run.program().quit();
  Recording r = run.games.at(0).recording;
  r.inputs.insert(r.inputs.begin() + 1, Input{r.startClock + 1, InputKind::Wake, 0});
  auto result = computeDebrief(r);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_NE(std::get<std::string>(result).find("input 2"), std::string::npos)
      << std::get<std::string>(result);
}

// Between two inputs a replayed game stands still: a wake long after "Inicia"
// is one quiet stretch, read at its first and last seconds, not at each of the
// millions between (a crafted file's one wake 2^42 ms on took the game to
// gigabytes). The work runs in a child under a memory limit.
TEST(Debrief, AQuietStretchIsReadAtItsEdgesAlone) {
  const struct {
    const char* what;
    int64_t wakeMs;
  } cases[] = {{"a wake 10^9 ms on", 1'000'000'000}, {"a wake 2^42 ms on", kMaxClock}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Recording r = iniciaThenWake(c.wakeMs);
    const ChildRun run = inChild([&] {
      auto result = computeDebrief(r);
      if (!std::holds_alternative<Debrief>(result)) return false;
      const Debrief& d = std::get<Debrief>(result);
      const double end = static_cast<double>(c.wakeMs) / 1000.0;
      for (const auto& points : d.series) {
        // The start, the stretch's last second, and the wake itself.
        if (points.size() > 4 || points.front().seconds != 0 || points.back().seconds != end)
          return false;
        if (points[points.size() - 2].seconds != std::floor(end - 0.001)) return false;
      }
      return true;
    });
    EXPECT_EQ(run.status, 0);
    if (kMemoryMeasured) {
      EXPECT_LT(run.peakKb, 256 * 1024);
    }
  }
}

// However long the flight, a series holds at most kMaxPoints readings: past
// that, every other one goes and they come half as often, from the start to
// the end, in time order.
TEST(Debrief, ALongFlightThinsItsReadingsToABoundedSeries) {
  Recording r = iniciaOnly();
  constexpr int kWakes = 40000;  // one every 2.5 s: 100000 s, a timer due at each
  for (int i = 1; i <= kWakes; ++i)
    r.inputs.push_back(Input{r.startClock + int64_t{2500} * i, InputKind::Wake, 0});
  Replay replay(r);
  DebriefBuilder builder(replay);
  while (!replay.done()) {
    builder.beforeStep();
    replay.step();
    builder.afterStep();
  }
  EXPECT_GT(builder.readingStep(), 1000);
  auto result = builder.finish();
  ASSERT_TRUE(std::holds_alternative<Debrief>(result)) << std::get<std::string>(result);
  const Debrief& d = std::get<Debrief>(result);
  for (const auto& points : d.series) {
    EXPECT_LE(points.size(), kMaxPoints);
    EXPECT_GT(points.size(), kMaxPoints / 4);
    EXPECT_EQ(points.front().seconds, 0);
    EXPECT_EQ(points.back().seconds, 2.5 * kWakes);
    for (size_t i = 1; i < points.size(); ++i) ASSERT_GT(points[i].seconds, points[i - 1].seconds);
  }
}

}  // namespace
}  // namespace velorim::record::testing
