// The debrief: instruments read once a game second from "Inicia" to the end,
// the moments that mattered marked where they happened, the last readings
// those of the moment the game ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "debrief.h"
#include "recorded_game.h"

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

}  // namespace
}  // namespace velorim::record::testing
