// soak.record: the flight recorder over one hour of game time in flight, the
// radar sweeping and the star field running (supplies topped up between game
// seconds, as soak.core does). It records the hour, writes and loads the file,
// replays it headless and computes its debrief, and prints the figures of
// docs/quality.md: the file's size, the time to load it, to replay it and to compute
// its debrief (medians of five). The replay must reach the recorded end.
//
// The top-ups and the push of the Earth out of the view are not inputs: the
// replay applies them again at the same points between inputs.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "record/debrief.h"
#include "record/format.h"
#include "record/recorder.h"
#include "record/replay.h"
#include "support/flight.h"

namespace {

using namespace velorim;
using Wall = std::chrono::steady_clock;
constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kChunk = support::Flight::kChunkMs;

int fail(const std::string& why) {
  std::fflush(stdout);
  std::fprintf(stderr, "soak.record: %s\n", why.c_str());
  return 1;
}

double ms(Wall::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

const Panel& design() {
  static const Panel p;
  return p;
}

// The pokes of the live flight, at the same points of a replay: the Earth out
// of the view right after the radar click (the fourth input), a top-up at the
// end of every game second before any later input.
class Pokes {
 public:
  explicit Pokes(int64_t start) : chunkEnd_(start + kChunk) {}
  void before(record::Replay& r) {
    Program& p = r.program();
    if (r.position() == 3 && !pushed_) {
      pushed_ = true;
      p.runAsHandler([&](Program::Edit& e) { support::pushEarthOutOfView(*e.cockpit()); });
    }
    for (; chunkEnd_ < r.nextTime(); chunkEnd_ += kChunk)
      if (p.cockpit())
        p.runAsHandler([&](Program::Edit& e) { support::topUpSupplies(*e.cockpit(), design()); });
  }

 private:
  int64_t chunkEnd_;
  bool pushed_ = false;
};

}  // namespace

int main() {
  // The live hour, recorded.
  support::QuietPlatform platform;
  record::FlightRecorder recorder;
  Program live(recorder.wrap(platform), std::make_unique<SeededRandom>(1));
  recorder.attach(live);
  std::vector<record::Recording> games;
  recorder.onFinished([&](record::Recording&& r) { games.push_back(std::move(r)); });
  live.start();
  live.dispatch(Event::click(Window::StartScreen, "Command1"));
  live.dispatch(Event::click(Window::Cockpit, "Command8"));
  live.dispatch(Event::click(Window::Cockpit, "SSRibbon1"));
  live.runAsHandler([&](Program::Edit& e) { support::pushEarthOutOfView(*e.cockpit()); });
  const int64_t start = live.clock().now();
  for (int64_t t = start + kChunk; t <= start + kHour; t += kChunk) {
    live.advanceTo(t);
    if (live.cockpit())
      live.runAsHandler([&](Program::Edit& e) { support::topUpSupplies(*e.cockpit(), design()); });
  }
  if (!support::radarStarsAndReentryTick(live.cockpit()))
    return fail("the pod did not fly the hour with radar and stars");
  live.dispatch(Event::click(Window::Cockpit, "Command7"));
  live.dispatch(Event::click(Window::ControlPanel, "Command3"));  // "Finalizar"
  recorder.detach();
  if (games.size() != 1) return fail("no recording of the hour");

  // The file.
  const std::string bytes = record::encode(games[0]);
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("velorim-soak-record-" + std::to_string(::getpid()) + ".vlr"))
                               .string();
  std::ofstream(file, std::ios::binary) << bytes;
  std::vector<double> load, replay, debrief;
  record::Recording loaded;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = Wall::now();
    record::LoadResult r = record::loadFile(file);
    load.push_back(ms(Wall::now() - t0));
    if (auto* e = std::get_if<record::LoadError>(&r)) {
      std::filesystem::remove(file);
      return fail("the hour does not load: " + e->english());
    }
    loaded = std::move(std::get<record::Recording>(r));
  }
  std::filesystem::remove(file);

  for (int i = 0; i < 5; ++i) {
    const auto t0 = Wall::now();
    record::Replay r(loaded);
    Pokes pokes(loaded.startClock);
    while (!r.done()) {
      pokes.before(r);
      r.step();
    }
    replay.push_back(ms(Wall::now() - t0));
    if (r.failed()) return fail("the hour does not replay: " + r.failure());
  }
  size_t points = 0, marks = 0;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = Wall::now();
    record::Replay r(loaded);
    record::DebriefBuilder builder(r);
    Pokes pokes(loaded.startClock);
    while (!r.done()) {
      pokes.before(r);
      builder.beforeStep();
      r.step();
      builder.afterStep();
    }
    auto d = builder.finish();
    debrief.push_back(ms(Wall::now() - t0));
    if (auto* why = std::get_if<std::string>(&d)) return fail("no debrief of the hour: " + *why);
    points = std::get<record::Debrief>(d).series[0].size();
    marks = std::get<record::Debrief>(d).marks.size();
  }

  size_t wakes = 0;
  for (const record::Input& in : loaded.inputs) wakes += in.kind == record::InputKind::Wake;
  std::printf(
      "soak.record: one hour of game time in flight, radar and star field on\n"
      "  recording: %zu bytes (%.0f KiB), %zu inputs (%zu wakes of the timers)\n"
      "  load: %.1f ms, replay: %.0f ms, debrief: %.0f ms (%zu readings per series, %zu marks)\n",
      bytes.size(), bytes.size() / 1024.0, loaded.inputs.size(), wakes, median(load),
      median(replay), median(debrief), points, marks);
  return 0;
}
