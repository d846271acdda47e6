// The recorder watches and changes nothing: every scenario plays exactly as
// it does without it, and the games of the scenarios that use only the
// player's inputs and waits replay to where they ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/screens/program.h"
#include "record/format.h"
#include "record/recorder.h"
#include "record/replay.h"
#include "sim/dump.h"
#include "sim/runner.h"

namespace velorim::record {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RecorderWatching, EveryScenarioPlaysTheSameAndItsGamesReplay) {
  // Lines that act on the game other than as a player would: not inputs.
  const std::regex poke(R"((^|\n)[ \t]*(set|draw|rnd)[ \t])");
  int scenarios = 0, replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VELORIM_SCENARIO_DIR)) {
    if (entry.path().extension() != ".scn") continue;
    ++scenarios;
    const std::string name = entry.path().filename().string();
    const std::string script = readAll(entry.path()) + "\ndump\n";

    std::ostringstream plainOut, plainErr;
    const sim::Outcome plain = sim::runScript(script, name, sim::Options{}, plainOut, plainErr);

    RecordingPlatform history;
    FlightRecorder recorder;
    Program program(recorder.wrap(history), std::make_unique<SeededRandom>(1));
    recorder.attach(program);
    std::vector<Recording> games;
    recorder.onFinished([&](Recording&& r) { games.push_back(std::move(r)); });
    program.start();
    std::ostringstream out, err;
    const sim::Outcome watched = sim::runScriptOn(program, history, script, name, out, err);
    recorder.detach();

    EXPECT_EQ(watched, plain) << name;
    EXPECT_EQ(out.str(), plainOut.str()) << name;
    EXPECT_EQ(err.str(), plainErr.str()) << name;
    if (std::regex_search(script, poke)) continue;
    for (const Recording& g : games) {
      const LoadResult back = decode(encode(g));
      ASSERT_TRUE(std::holds_alternative<Recording>(back)) << name;
      Replay replay(std::get<Recording>(back));
      EXPECT_TRUE(replay.run()) << name << ": " << replay.failure();
      ++replayed;
    }
  }
  EXPECT_GT(scenarios, 30);
  EXPECT_GE(replayed, 3);  // most scenarios set or queue what they test
}

}  // namespace
}  // namespace velorim::record
