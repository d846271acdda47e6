// Recorded games replay to the very state the live game ended in, whatever
// ended them, in virtual time and on an uneven real-time driver; a recording
// that has been tampered with is caught where it parts from the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

#include "record/format.h"
#include "record/replay.h"
#include "sim/dump.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {
namespace {

constexpr int kSpace = 32, kLeft = 37, kZ = 90;

void finishGame(RecordedRun& r) {
  if (r.open(Window::ControlPanel)) r.click(Window::ControlPanel, "Command3");  // "Finalizar"
  if (r.open(Window::Cockpit)) {
    r.click(Window::Cockpit, "Command7");  // "Controle Geral"
    r.click(Window::ControlPanel, "Command3");
  }
}

void eject(RecordedRun& r) {
  r.click(Window::StartScreen, "Command1");  // "Inicia"
  r.click(Window::Cockpit, "Command8");
}

struct Strategy {
  const char* name;
  std::function<void(RecordedRun&, int jitter)> play;
};

const Strategy kStrategies[] = {
    {"finalizar",
     [](RecordedRun& r, int j) {
       eject(r);
       r.wait(10000, j);
       r.press(kSpace, 3);
       finishGame(r);
     }},
    {"hard-mode burns",
     [](RecordedRun& r, int j) {
       r.check(Window::StartScreen, "Check1", 1);
       eject(r);
       r.click(Window::Cockpit, "Command13");
       r.press(kSpace, 50);
       r.click(Window::Cockpit, "Command15");
       r.wait(120000, j);
       finishGame(r);
     }},
    {"braking to the verdict",
     [](RecordedRun& r, int j) {
       eject(r);
       r.click(Window::Cockpit, "Command13");
       r.click(Window::Cockpit, "Command13");
       r.press(kSpace, 193);
       r.press(kLeft);
       r.click(Window::Cockpit, "Command4");
       r.wait(200000, j);
       finishGame(r);
     }},
    {"left to heat",
     [](RecordedRun& r, int j) {
       eject(r);
       r.click(Window::Cockpit, "Command6");
       r.click(Window::Cockpit, "Command4");
       r.wait(480000, j);
       finishGame(r);
     }},
    {"overspeed",
     [](RecordedRun& r, int j) {
       eject(r);
       r.click(Window::Cockpit, "Command4");
       r.click(Window::Cockpit, "Command6");
       r.press(kZ, 137);
       r.press(kSpace, 150);
       r.wait(200000, j);
       finishGame(r);
     }},
    {"control panel, about box and links",
     [](RecordedRun& r, int j) {
       r.click(Window::StartScreen, "Command1");
       r.click(Window::Cockpit, "Command7");
       r.check(Window::ControlPanel, "Check1", 1);  // fast mode
       r.click(Window::ControlPanel, "Image1");
       r.program().dispatch(Event::mouseMove(Window::About, "lblWeb", 1));
       r.history().openResult = 2;  // the desktop cannot open it: a box says so
       r.click(Window::About, "lblWeb", 0);
       r.history().openResult = 42;
       r.click(Window::About, "lblWeb", 2);
       r.program().dispatch(Event::close(Window::About));
       r.click(Window::ControlPanel, "Command2");  // help
       r.click(Window::ControlPanel);              // back to the cockpit
       r.click(Window::Cockpit, "Command8");
       r.wait(5000, j);
       finishGame(r);
     }},
    {"quit in flight",
     [](RecordedRun& r, int j) {
       eject(r);
       r.wait(3000, j);
       r.press(kSpace, 2);
       r.program().quit();
     }},
    {"help in flight",
     [](RecordedRun& r, int j) {
       eject(r);
       r.wait(3000, j);
       r.program().dispatch(Event::help());  // F1: a box over the cockpit
       r.press(kSpace, 2);
       r.wait(2000, j);
       finishGame(r);
     }},
    {"panel left open by a death",
     [](RecordedRun& r, int j) {
       // A death while the control panel and its about box are up leaves both over the
       // start screen; the next game begins with them open and fast mode ticked.
       r.check(Window::StartScreen, "Check1", 1);
       eject(r);
       r.click(Window::Cockpit, "Command7");
       r.check(Window::ControlPanel, "Check1", 1);
       r.click(Window::ControlPanel, "Image1");
       r.program().dispatch(Event::mouseMove(Window::About, "lblWeb", 1));
       r.wait(240000, j);
       r.click(Window::StartScreen, "Command1");
       r.click(Window::About, "cmdOK");
       r.check(Window::ControlPanel, "Check1", 0);  // the new cockpit's timers
       r.click(Window::ControlPanel);
       r.click(Window::Cockpit, "Command8");
       r.wait(5000, j);
       finishGame(r);
     }},
};

struct Case {
  const Strategy* strategy;
  uint64_t seed;
  int jitter;
};

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Strategy& s : kStrategies)
    for (uint64_t seed : {1u, 7u, 2024u})
      for (int jitter : {0, 45}) all.push_back({&s, seed, jitter});
  return all;
}

class EveryGame : public ::testing::TestWithParam<Case> {};

// Played twice in one run, so that the second game starts from what the first
// left behind (variables and chance carry over between games).
TEST_P(EveryGame, ReplaysToTheLiveFinalState) {
  const Case& c = GetParam();
  RecordedRun run(c.seed);
  c.strategy->play(run, c.jitter);
  if (run.program().running()) c.strategy->play(run, c.jitter);
  ASSERT_FALSE(run.games.empty());
  for (const RecordedGame& g : run.games) {
    LoadResult loaded = decode(encode(g.recording));
    ASSERT_TRUE(std::holds_alternative<Recording>(loaded)) << std::get<LoadError>(loaded).english();
    const Recording& r = std::get<Recording>(loaded);
    Replay replay(r);
    ASSERT_TRUE(replay.run()) << replay.failure();
    EXPECT_EQ(replay.outcome(), g.recording.summary);
    EXPECT_EQ(sim::dumpJson(replay.program(), replay.history()), g.liveDump);
  }
}

INSTANTIATE_TEST_SUITE_P(Record, EveryGame, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.strategy->name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name + "_seed" + std::to_string(info.param.seed) +
                                  (info.param.jitter ? "_realtime" : "_virtual");
                         });

// The endings are told apart by what the game showed and how the cockpit closed.
TEST(RecordedEndings, FinalizarQuitAndTheVerdictAreKeptApart) {
  RecordedRun run(3);
  kStrategies[0].play(run, 0);
  ASSERT_EQ(run.games.size(), 1u);
  EXPECT_EQ(run.games[0].recording.summary.ending, Ending::Finalizar);
  EXPECT_EQ(run.games[0].recording.summary.flownMs, 10000);

  kStrategies[6].play(run, 0);  // quit in flight
  ASSERT_EQ(run.games.size(), 2u);
  EXPECT_EQ(run.games[1].recording.summary.ending, Ending::Quit);
  EXPECT_EQ(run.games[1].recording.inputs.back().kind, InputKind::Quit);
  EXPECT_FALSE(run.program().running());
}

TEST(RecordedEndings, EachGameHasItsOwnEnding) {
  std::map<Ending, int> seen;
  // Whatever chance did, the summary names the box the game ended with.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    RecordedRun run(seed);
    for (const Strategy& s : kStrategies) {
      if (!run.program().running()) break;
      s.play(run, 0);
    }
    for (const RecordedGame& g : run.games) {
      const Ending e = g.recording.summary.ending;
      ++seen[e];
      EXPECT_NE(e, Ending::InProgress);
      EXPECT_NE(e, Ending::Closed);
      const bool boxed = g.liveDump.find("\"Boxes\": []") == std::string::npos;
      if (isDeath(e) || e == Ending::ReentrySuccess || e == Ending::ReentryDestroyed) {
        EXPECT_TRUE(boxed) << endingName(e);
      }
    }
  }
  for (auto [e, n] : seen) std::printf("%s %d\n", std::string(endingName(e)).c_str(), n);
}

// A game the recorder cannot replay is not recorded: chance queued by a script.
TEST(Recorder, RecordsNoGameWhoseChanceWasQueued) {
  RecordedRun run(1);
  // As a script's `draw` queues it.
  run.program().edit([](Program::Edit& e) { e.random().queueDraw(1); });
  kStrategies[0].play(run, 0);
  EXPECT_TRUE(run.games.empty());
  run.program().edit([](Program::Edit& e) { e.random().clearQueues(); });
  kStrategies[0].play(run, 0);
  EXPECT_EQ(run.games.size(), 1u);
}

TEST(Recorder, DropsAGameLongerThanItsLimit) {
  RecordedRun run(1);
  run.recorder().setInputLimit(50);
  kStrategies[0].play(run, 0);  // hundreds of wakes
  EXPECT_TRUE(run.games.empty());
  EXPECT_EQ(run.recorder().dropped(), 1u);
}

// A box may be up for a while, and the clock moves meanwhile; the handler
// goes on from the clock as it was when the box closed.
class SlowBoxes final : public Platform {
 public:
  void messageBox(std::string_view, std::string_view, BoxIcon) override {
    program->setTime(program->clock().now() + 4321);
    // The player clicks away at the windows behind it: refused, not recorded.
    EXPECT_FALSE(program->dispatch(Event::click(Window::Cockpit, "Command8")));
  }
  void playSound(std::string_view) override {}
  void focus(FocusTarget) override {}
  void setScreenPointer(ScreenPointer) override {}
  int openAddress(std::string_view) override { return 42; }
  ScreenSize screenSize() const override { return {19200, 10800}; }
  Program* program = nullptr;
};

TEST(Recorder, KeepsTheClockAsEachBoxClosedAndTheScreenSize) {
  SlowBoxes platform;
  FlightRecorder recorder;
  Program program(recorder.wrap(platform), std::make_unique<SeededRandom>(5));
  platform.program = &program;
  recorder.attach(program);
  std::vector<Recording> games;
  recorder.onFinished([&](Recording&& r) { games.push_back(std::move(r)); });
  program.start();
  program.dispatch(Event::click(Window::StartScreen, "Command1"));
  program.dispatch(Event::click(Window::Cockpit, "Command7"));
  program.dispatch(Event::click(Window::ControlPanel, "Command2"));  // help: a box
  const int64_t afterBox = program.clock().now();
  program.dispatch(Event::click(Window::ControlPanel, "Command3"));
  ASSERT_EQ(games.size(), 1u);
  const Recording& r = games[0];
  EXPECT_EQ(r.screen.width, 19200);
  ASSERT_EQ(r.inputs.size(), 5u);  // Inicia, Controle Geral, help, its box, Finalizar
  EXPECT_EQ(r.inputs[3].kind, InputKind::BoxClosed);
  EXPECT_EQ(r.inputs[3].time, afterBox);
  EXPECT_EQ(afterBox, 4321);
  Replay replay(r);
  EXPECT_TRUE(replay.run()) << replay.failure();
  EXPECT_EQ(replay.program().clock().now(), afterBox);
  EXPECT_EQ(replay.program().startScreen()->Form.Left, program.startScreen()->Form.Left);
  recorder.detach();
}

// Recordings edited after the fact: the replay names the input where the game
// and the recording part.
TEST(Replay, CatchesARecordingThatDoesNotMatchItsGame) {
  RecordedRun run(11);
  kStrategies[2].play(run, 0);  // braking to the verdict
  ASSERT_EQ(run.games.size(), 1u);
  const Recording original = run.games[0].recording;
  const struct {
    const char* what;
    std::function<void(Recording&)> edit;
    const char* says;
  } edits[] = {
      {"the eject click dropped",
       [](Recording& r) {
         for (size_t i = 1; i < r.inputs.size(); ++i)
           if (r.inputs[i].kind == InputKind::Event &&
               r.events[static_cast<size_t>(r.inputs[i].arg)].control == "Command8") {
             r.inputs.erase(r.inputs.begin() + static_cast<std::ptrdiff_t>(i));
             break;
           }
       },
       "parts from the recording"},
      {"a wake dropped", [](Recording& r) { r.inputs.erase(r.inputs.begin() + 300); }, "input"},
      {"the summary's ending", [](Recording& r) { r.summary.ending = Ending::EnergyDeath; },
       "its summary says energy-death"},
      {"the last input cut", [](Recording& r) { r.inputs.pop_back(); }, "still going on"},
      {"a box answer moved",
       [](Recording& r) {
         for (size_t i = 1; i < r.inputs.size(); ++i)
           if (r.inputs[i].kind == InputKind::BoxClosed) {
             std::swap(r.inputs[i], r.inputs[i - 1]);
             break;
           }
       },
       "asks for"},
      {"hard mode", [](Recording& r) { r.hardMode = !r.hardMode; }, "input"},
  };
  for (const auto& e : edits) {
    Recording edited = original;
    e.edit(edited);
    Replay replay(edited);
    EXPECT_FALSE(replay.run()) << e.what;
    EXPECT_NE(replay.failure().find(e.says), std::string::npos)
        << e.what << ": " << replay.failure();
  }
}

// A recording cut short with the cockpit open is checked to its last input:
// what the game never made (a wake with nothing due, a quit of a program
// still running the replay) parts from it, however many of them follow.
TEST(Replay, AnUnfinishedRecordingIsCheckedToItsLastInput) {
  RecordedRun run(4);
  eject(run);
  run.wait(5000);
  ASSERT_TRUE(run.recorder().current());
  const Recording unfinished = *run.recorder().current();
  ASSERT_EQ(unfinished.summary.ending, Ending::InProgress);
  {
    Replay replay(unfinished);
    ASSERT_TRUE(replay.run()) << replay.failure();
  }
  const int64_t last = unfinished.inputs.back().time;
  const struct {
    const char* what;
    std::vector<Input> tail;
  } tails[] = {
      {"a wake at the last input's time", {{last, InputKind::Wake, 0}}},
      {"a wake a millisecond on", {{last + 1, InputKind::Wake, 0}}},
      {"a thousand idle wakes", std::vector<Input>(1000, Input{last, InputKind::Wake, 0})},
  };
  for (const auto& t : tails) {
    Recording r = unfinished;
    r.inputs.insert(r.inputs.end(), t.tail.begin(), t.tail.end());
    Replay replay(r);
    EXPECT_FALSE(replay.run()) << t.what;
    EXPECT_NE(replay.failure().find("parts from the recording at input " +
                                    std::to_string(unfinished.inputs.size() + 1)),
              std::string::npos)
        << t.what << ": " << replay.failure();
  }
}

}  // namespace
}  // namespace velorim::record::testing
