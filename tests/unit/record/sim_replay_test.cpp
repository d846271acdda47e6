// velorim-sim --replay: the ending and game time, or the final state as the
// runner's dump writes it; a file that is no recording gets one line naming
// it and its problem (exit 2), a recording that does not replay exit 1; no
// file, however crafted, takes it beyond a few hundred MiB.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bounded_child.h"
#include "record/format.h"
#include "support/crafted.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {
namespace {

struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs velorim-sim with `args`, its output and errors kept apart.
Ran sim(const std::string& args, const std::filesystem::path& dir) {
  const std::string errFile = (dir / "stderr").string();
  const std::string command = std::string(VELORIM_SIM) + " " + args + " 2>" + errFile;
  Ran r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 65536> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  r.err.assign(std::istreambuf_iterator<char>(in), {});
  return r;
}

class SimReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("velorim-sim-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const char* name, const std::string& bytes) {
    const std::string p = (dir_ / name).string();
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::filesystem::path dir_;
};

TEST_F(SimReplay, PrintsTheEndingAndTheGameTimeOrTheFinalState) {
  RecordedRun run(9);
  run.check(Window::StartScreen, "Check1", 1);
  run.click(Window::StartScreen, "Command1");
  run.click(Window::Cockpit, "Command8");
  run.wait(12345);
  run.click(Window::Cockpit, "Command7");
  run.click(Window::ControlPanel, "Command3");
  ASSERT_EQ(run.games.size(), 1u);
  const std::string file = write("game.vlr", encode(run.games[0].recording));

  Ran r = sim("--replay " + file, dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "ending: finalizar\ngame time: 12.345 s\n");
  EXPECT_EQ(r.err, "");
  r = sim("--replay " + file + " --dump", dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, run.games[0].liveDump + "\n");
}

TEST_F(SimReplay, NamesTheFileAndItsProblem) {
  RecordedRun run(9);
  run.click(Window::StartScreen, "Command1");
  run.wait(2000);
  run.program().quit();
  ASSERT_EQ(run.games.size(), 1u);
  Recording game = run.games[0].recording;
  const std::string good = encode(game);
  game.summary.flownMs += 1;
  const struct {
    const char* name;
    std::string bytes;
    int status;
    std::string says;
  } cases[] = {
      {"empty.vlr", "", 2, "empty file"},
      {"notes.txt", "just some notes\n", 2, "not a Velorim flight recording"},
      {"cut.vlr", good.substr(0, good.size() - 10), 2, "truncated"},
      {"damaged.vlr", good.substr(0, 40) + "X" + good.substr(41), 2, "corrupted"},
      {"lying.vlr", encode(game), 1, "does not replay: the replayed game ends quit after 2000 ms"},
  };
  for (const auto& c : cases) {
    const std::string file = write(c.name, c.bytes);
    const Ran r = sim("--replay " + file, dir_);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err.rfind(file + ": ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  Ran r = sim("--replay " + (dir_ / "missing.vlr").string(), dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("missing.vlr: No such file or directory"), std::string::npos) << r.err;
  r = sim("--replay " + dir_.string(), dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
  // The command line: one recording, no scripts, no script options.
  for (const char* bad : {"--replay", "--dump x.scn", "--replay a --replay b", "--replay a x.scn",
                          "--seed 2 --replay a"}) {
    r = sim(bad, dir_);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_EQ(r.err.rfind("velorim-sim: ", 0), 0u) << r.err;
  }
}

// The crafted files that once went through: a wake 2^42 ms after "Inicia",
// one 10^9 ms after it (a real driver woken late: it replays), a million
// wakes where nothing is due, and 32 MiB of them (once 560 MB of memory).
TEST_F(SimReplay, ACraftedRecordingIsRefusedOrReplayedInAFewHundredMiB) {
  const struct {
    const char* name;
    std::string bytes;
    int status;
    std::string says;  // on standard error
  } cases[] = {
      {"wake-2-42.vlr", encode(iniciaThenWake(kMaxClock)), 2,
       "too long to replay (50903.3 days of game time; at most 30)"},
      {"wake-1e9.vlr", encode(iniciaThenWake(1'000'000'000)), 0, ""},
      {"idle-wakes.vlr", encode(iniciaThenIdleWakes(kMaxInputs - 1)), 1,
       "does not replay: the game parts from the recording at input 2 (a wake of the timers"},
      {"idle-wakes-32mib.vlr", idleWakesFile(kMaxFileBytes), 2, "inputs; at most 1000000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    const std::string file = write(c.name, c.bytes);
    const std::string errFile = (dir_ / "stderr").string();
    const ChildRun run = runProgram({VELORIM_SIM, "--replay", file}, errFile);
    std::ifstream in(errFile);
    const std::string err((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(run.status, c.status) << err;
    if (c.says.empty()) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_EQ(err.rfind(file + ": ", 0), 0u) << err;
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    if (kMemoryMeasured) {
      EXPECT_LT(run.peakKb, 200 * 1024);
    }
  }
}

}  // namespace
}  // namespace velorim::record::testing
