// The recording file: what is written reads back as the same game, and a file
// that is anything else (empty, foreign, cut short, damaged, from a newer
// game, crafted) is refused with its problem named, never read past its end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "record/format.h"
#include "record/replay.h"
#include "support/crafted.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {
namespace {

Recording sampleGame() {
  RecordedRun run(42);
  run.click(Window::StartScreen, "Command1");
  run.click(Window::Cockpit, "Command8");
  run.wait(4000);
  run.press(32, 3);
  run.click(Window::Cockpit, "Command7");
  run.click(Window::ControlPanel, "Command2");  // help: a box
  run.click(Window::ControlPanel, "Command3");
  EXPECT_EQ(run.games.size(), 1u);
  return run.games.at(0).recording;
}

// Bytes this process has read so far (the kernel's count, /proc/self/io).
uint64_t bytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

LoadError errorOf(const LoadResult& r) {
  EXPECT_TRUE(std::holds_alternative<LoadError>(r));
  return std::holds_alternative<LoadError>(r) ? std::get<LoadError>(r) : LoadError{};
}

TEST(RecordingFile, ReadsBackTheSameGame) {
  const Recording game = sampleGame();
  const std::string bytes = encode(game);
  const LoadResult loaded = decode(bytes);
  ASSERT_TRUE(std::holds_alternative<Recording>(loaded)) << std::get<LoadError>(loaded).english();
  const Recording& back = std::get<Recording>(loaded);
  EXPECT_TRUE(sameGame(game, back));
  EXPECT_EQ(back.gameVersion, game.gameVersion);
  EXPECT_EQ(back.startedAtMs, game.startedAtMs);
  EXPECT_EQ(encode(back), bytes);
  EXPECT_EQ(std::string_view(bytes).substr(0, 8), "\x89VLR\r\n\x1a\n");
}

// A file may carry a NaN where the game keeps a number; it still reads back as
// the game it holds (the fuzzer found a final speed that did not).
TEST(RecordingFile, ANumberThatIsNoNumberReadsBackAsTheSameGame) {
  Recording game = sampleGame();
  game.summary.finalSpeed = std::nan("");
  game.leftOpen = {LeftOpenWindow{Window::ControlPanel, {{"", -1, "Left", std::nan("")}}}};
  const LoadResult loaded = decode(encode(game));
  ASSERT_TRUE(std::holds_alternative<Recording>(loaded)) << std::get<LoadError>(loaded).english();
  EXPECT_TRUE(sameGame(game, std::get<Recording>(loaded)));
}

TEST(RecordingFile, RefusesWhatIsNoWholeRecordingAndSaysWhy) {
  const std::string good = encode(sampleGame());
  std::string newer = good;
  newer[8] = static_cast<char>(kFormatVersion + 1);
  std::string zero = good;
  zero[8] = 0;
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  const struct {
    const char* what;
    std::string bytes;
    Problem problem;
    std::string says;
  } cases[] = {
      {"empty", "", Problem::Empty, "empty file"},
      {"a text", "Velorim flight\n", Problem::NotARecording, "not a Velorim flight recording"},
      {"a PNG", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", Problem::NotARecording, "not a Velorim"},
      {"the magic cut", good.substr(0, 5), Problem::Truncated, "truncated (5 of 18 bytes)"},
      {"the header cut", good.substr(0, 12), Problem::Truncated, "truncated"},
      {"half", good.substr(0, good.size() / 2), Problem::Truncated,
       "truncated (" + std::to_string(good.size() / 2) + " of " + std::to_string(good.size())},
      {"the checksum cut", good.substr(0, good.size() - 1), Problem::Truncated, "truncated"},
      {"a byte more", good + "x", Problem::Malformed, "its length says"},
      {"a bit changed", flipped, Problem::Checksum, "checksum does not match"},
      {"a newer format", newer, Problem::NewerVersion,
       "made by a newer Velorim (recording format " + std::to_string(kFormatVersion + 1) +
           "; this one reads format " + std::to_string(kFormatVersion) + ")"},
      {"format 0", zero, Problem::BadVersion, "corrupted"},
  };
  for (const auto& c : cases) {
    const LoadError e = errorOf(decode(c.bytes));
    EXPECT_EQ(e.problem, c.problem) << c.what << ": " << e.english();
    EXPECT_NE(e.english().find(c.says), std::string::npos) << c.what << ": " << e.english();
  }
}

// Every cut and every damaged byte is found: no prefix is a recording, and
// no byte can change unnoticed.
TEST(RecordingFile, EveryCutAndEveryDamagedByteIsRefused) {
  const std::string good = encode(sampleGame());
  for (size_t n = 0; n < good.size(); ++n) {
    const LoadError e = errorOf(decode(std::string_view(good).substr(0, n)));
    if (n > 0) {
      EXPECT_EQ(e.problem, Problem::Truncated) << n;
    }
  }
  for (size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ 0xA5);
    errorOf(decode(bad));
  }
}

// Bodies with a right checksum that make no sense: a crafted file, or a bug.
TEST(RecordingFile, RefusesACraftedBodyWithARightChecksum) {
  const Recording game = sampleGame();
  const struct {
    const char* what;
    std::function<void(Recording&)> edit;
    const char* says;
  } edits[] = {
      {"a control character as the separator",
       [](Recording& r) { r.config.decimalSeparator = '\n'; }, "decimal separator"},
      {"no screen", [](Recording& r) { r.screen.width = 0; }, "screen's size"},
      {"a screen that is no number", [](Recording& r) { r.screen.height = std::nan(""); },
       "screen's size"},
      {"a clock before zero", [](Recording& r) { r.startClock = -5; }, "time out of range"},
      {"an input beyond any clock", [](Recording& r) { r.inputs.back().time = kMaxClock + 1; },
       "time out of range"},
      {"an unknown window", [](Recording& r) { r.events.back().window = static_cast<Window>(9); },
       "unknown window"},
      {"an unknown event", [](Recording& r) { r.events.back().type = static_cast<Event::Type>(9); },
       "unknown kind of event"},
      {"an unknown timer", [](Recording& r) { r.events.back().timer = static_cast<TimerId>(7); },
       "unknown timer"},
      {"a control name too long", [](Recording& r) { r.events.back().control.assign(65, 'x'); },
       "too long"},
      {"an index below -1", [](Recording& r) { r.events.back().index = -5; }, "index out of range"},
      {"an unknown ending", [](Recording& r) { r.summary.ending = static_cast<Ending>(42); },
       "unknown ending"},
      {"no input", [](Recording& r) { r.inputs.clear(); }, "does not begin with \"Inicia\""},
      {"a wake first", [](Recording& r) { r.inputs.front().kind = InputKind::Wake; },
       "does not begin"},
      {"a version text too long", [](Recording& r) { r.gameVersion.assign(65, '1'); }, "too long"},
      {"the about box left open without the panel",
       [](Recording& r) {
         r.leftOpen = {LeftOpenWindow{Window::About, {}}};
       },
       "cannot leave open"},
      {"the cockpit left open",
       [](Recording& r) {
         r.leftOpen = {LeftOpenWindow{Window::Cockpit, {}}};
       },
       "cannot leave open"},
  };
  for (const auto& e : edits) {
    Recording r = game;
    e.edit(r);
    const LoadError err = errorOf(decode(encode(r)));
    EXPECT_EQ(err.problem, Problem::Malformed) << e.what;
    EXPECT_NE(err.english().find(e.says), std::string::npos) << e.what << ": " << err.english();
  }

  const std::string good = encode(game);
  const auto patched = [&](std::string_view from, std::string_view to) {
    std::string bytes = good;
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    return reseal(bytes);
  };
  // The variable Energy (an int16) given 1e9, and a name the game does not have.
  const double big = 1e9;
  std::string bigBits(8, '\0');
  std::memcpy(bigBits.data(), &big, 8);
  std::string energy =
      "\x06"
      "Energy" +
      std::string(1, '\0');
  const size_t at = good.find(energy);
  ASSERT_NE(at, std::string::npos);
  const std::string_view oldValue = std::string_view(good).substr(at + energy.size(), 8);
  EXPECT_NE(errorOf(decode(patched(energy + std::string(oldValue), energy + bigBits)))
                .english()
                .find("Energy cannot hold its value"),
            std::string::npos);
  EXPECT_NE(errorOf(decode(patched("\x06"
                                   "Energy",
                                   "\x06"
                                   "Enxrgy")))
                .english()
                .find("variable"),
            std::string::npos);
  // Bytes after the last input, and a count no file could hold.
  std::string extra = good;
  extra.insert(extra.size() - 4, "zz");
  EXPECT_NE(errorOf(decode(reseal(extra))).english().find("2 bytes after the last input"),
            std::string::npos);
  std::string huge = good.substr(0, 14);  // header
  huge += '\0';                           // no version text
  huge += '\0';                           // date 0
  huge += ',';
  huge += "\xff\xff\xff\xff\xff\xff\xff\xff\x0f";  // links: 2^63 - 1
  huge += "0000";
  EXPECT_NE(errorOf(decode(reseal(huge))).english().find("more the links than the file holds"),
            std::string::npos);
}

// Well formed, but more than a game keeps: the limits that keep every program
// reading a recording within a few hundred MiB, each named, and each limit
// itself still read.
TEST(RecordingFile, RefusesWhatIsBeyondAGamesLimitsAndSaysWhich) {
  const Recording inicia = iniciaOnly();
  const auto withBoxes = [&](size_t n) {
    Recording r = inicia;
    for (size_t i = 0; i < n; ++i) {
      r.inputs.push_back(
          Input{r.startClock, InputKind::Event, static_cast<int32_t>(r.events.size())});
      r.events.push_back(RecordedEvent::from(Event::help()));
      r.inputs.push_back(Input{r.startClock, InputKind::BoxClosed, 0});
    }
    return r;
  };
  Recording flown = inicia;
  flown.summary.flownMs = kMaxFlightMs + 1;
  const struct {
    const char* what;
    Recording r;
    std::optional<Limit> limit;  // none: within the limits
    std::string says;
  } cases[] = {
      {"as many inputs as a game keeps", iniciaThenIdleWakes(kMaxInputs - 1), std::nullopt, ""},
      {"an input more", iniciaThenIdleWakes(kMaxInputs), Limit::Inputs,
       "too long to replay (1000001 inputs; at most 1000000)"},
      {"as many boxes as a game keeps", withBoxes(kMaxBoxes), std::nullopt, ""},
      {"a box more", withBoxes(kMaxBoxes + 1), Limit::Boxes, "(10001 boxes; at most 10000)"},
      {"an input 30 days on", iniciaThenWake(kMaxFlightMs), std::nullopt, ""},
      {"an input 2^42 ms on", iniciaThenWake(kMaxClock), Limit::FlightMs,
       "too long to replay (50903.3 days of game time; at most 30)"},
      {"a summary past 30 days", flown, Limit::FlightMs, "days of game time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadResult loaded = decode(encode(c.r));
    const std::optional<LoadError> beyond = beyondLimits(c.r);
    if (!c.limit) {
      EXPECT_TRUE(std::holds_alternative<Recording>(loaded)) << errorOf(loaded).english();
      EXPECT_FALSE(beyond);
      continue;
    }
    const LoadError e = errorOf(loaded);
    EXPECT_EQ(e.problem, Problem::TooLong);
    EXPECT_EQ(e.limit, *c.limit);
    EXPECT_NE(e.english().find(c.says), std::string::npos) << e.english();
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->english(), e.english());
  }
}

// A recording kept by the game before the help and the mission clock were
// recorded still reads, with its clock unknown, and replays to its summary.
TEST(RecordingFile, AFormatOneRecordingStillReadsAndReplays) {
  const LoadResult loaded = loadFile(VELORIM_RECORD_FIXTURES "/format1-finalizar.vlr");
  ASSERT_TRUE(std::holds_alternative<Recording>(loaded)) << std::get<LoadError>(loaded).english();
  const Recording& r = std::get<Recording>(loaded);
  EXPECT_EQ(r.summary.ending, Ending::Finalizar);
  EXPECT_EQ(r.summary.missionSeconds, Summary::kUnknown);
  Replay replay(r);
  ASSERT_TRUE(replay.run()) << replay.failure();
  EXPECT_GE(replay.outcome().missionSeconds, 0);  // replayed, the clock is known
  EXPECT_EQ(replay.outcome(), r.summary);
}

// The help event came with format 2: a format-1 file that holds one is refused.
TEST(RecordingFile, AFormatOneFileCannotHoldTheHelp) {
  RecordedRun run(5);
  run.click(Window::StartScreen, "Command1");
  run.program().dispatch(Event::help());
  run.click(Window::Cockpit, "Command7");
  run.click(Window::ControlPanel, "Command3");
  ASSERT_EQ(run.games.size(), 1u);
  const Recording& game = run.games[0].recording;
  EXPECT_EQ(game.events.at(1).type, Event::Type::Help);
  EXPECT_EQ(game.summary.missionSeconds, 0);  // never ejected
  std::string bytes = encode(game);
  ASSERT_TRUE(std::holds_alternative<Recording>(decode(bytes)));
  // Format 1: version 1 and no mission clock (the byte 0 after the final speed).
  double speed = game.summary.finalSpeed;
  std::string after(8, '\0');
  std::memcpy(after.data(), &speed, 8);
  const size_t at = bytes.rfind(after + std::string(1, '\0'));
  ASSERT_NE(at, std::string::npos);
  bytes.erase(at + 8, 1);
  // ... and no windows left open: the count 0 before the ending and the game time.
  size_t timeBytes = 1;
  for (uint64_t z = static_cast<uint64_t>(game.summary.flownMs) << 1; z >= 0x80; z >>= 7)
    ++timeBytes;
  const size_t leftOpen = at - timeBytes - 2;
  ASSERT_EQ(bytes[leftOpen], '\0');
  bytes.erase(leftOpen, 1);
  bytes[8] = 1;
  bytes[9] = 0;
  const LoadError e = errorOf(decode(reseal(bytes)));
  EXPECT_NE(e.english().find("unknown kind of event"), std::string::npos) << e.english();
}

class RecordingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("velorim-format-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const char* name) { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(RecordingFiles, LoadsAFileAndRefusesWhatIsNoFileUnread) {
  const std::string good = encode(sampleGame());
  std::ofstream(path("game.vlr"), std::ios::binary) << good;
  EXPECT_TRUE(std::holds_alternative<Recording>(loadFile(path("game.vlr"))));

  EXPECT_EQ(errorOf(loadFile(path("missing.vlr"))).english(), "No such file or directory");
  EXPECT_EQ(errorOf(loadFile(dir_.string())).problem, Problem::NotAFile);
  // A pipe nobody writes to would hang a reader that opened it.
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  EXPECT_EQ(errorOf(loadFile(path("pipe"))).problem, Problem::NotAFile);
  // A huge file is refused unread, by its size, and the message gives that size.
  for (const uint64_t size : {kMaxFileBytes + 1, uint64_t{2} << 30}) {
    {
      std::ofstream big(path("big.vlr"), std::ios::binary);
      big << good.substr(0, 8);
    }
    std::filesystem::resize_file(path("big.vlr"), size);
    const uint64_t readBefore = bytesRead();
    const LoadError e = errorOf(loadFile(path("big.vlr")));
    EXPECT_LT(bytesRead() - readBefore, 65536u) << size;
    EXPECT_EQ(e.problem, Problem::TooLarge);
    EXPECT_EQ(e.english(),
              "too large for a recording (" + std::to_string(size) + " bytes; at most 32 MiB)");
  }
}

}  // namespace
}  // namespace velorim::record::testing
