#pragma once
// A run of the core with the flight recorder attached, played through the one
// dispatch entry point and the drivers only (anything else is not an input and
// would not replay), keeping each recorded game with the live state it ended in.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/recording_platform.h"
#include "core/screens/program.h"
#include "record/recorder.h"
#include "sim/dump.h"

namespace velorim::record::testing {

struct RecordedGame {
  Recording recording;
  std::string liveDump;  // the program as the game ended, with this game's boxes and sounds
};

class RecordedRun {
 public:
  explicit RecordedRun(uint64_t seed, ProgramConfig config = {})
      : program_(recorder_.wrap(history_), std::make_unique<SeededRandom>(seed), config) {
    recorder_.attach(program_);
    recorder_.setWallClock([] { return int64_t{1700000000000}; });
    recorder_.onStarted([this] {
      boxesAt_ = history_.boxes.size();
      soundsAt_ = history_.sounds.size();
    });
    recorder_.onFinished([this](Recording&& r) {
      RecordingPlatform game;
      game.boxes.assign(history_.boxes.begin() + static_cast<std::ptrdiff_t>(boxesAt_),
                        history_.boxes.end());
      game.sounds.assign(history_.sounds.begin() + static_cast<std::ptrdiff_t>(soundsAt_),
                         history_.sounds.end());
      games.push_back(RecordedGame{std::move(r), sim::dumpJson(program_, game)});
    });
    program_.start();
  }
  ~RecordedRun() { recorder_.detach(); }

  // The player's inputs, each through Program::dispatch.
  void click(Window w, std::string_view control = {}, int index = -1) {
    program_.dispatch(Event::click(w, control, index));
  }
  void check(Window w, std::string_view control, int value) {
    program_.dispatch(Event::check(w, control, value));
  }
  void press(int code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      program_.dispatch(Event::keyDown(code));
      program_.dispatch(Event::keyUp(code));
    }
  }
  // Game time passing: virtual time, or the real-time driver waking at uneven
  // steps of 1..`jitter` ms (some late, as a busy desktop wakes it).
  void wait(int64_t ms, int jitter = 0) {
    const int64_t until = program_.clock().now() + ms;
    if (jitter <= 0) {
      program_.advanceTo(until);
      return;
    }
    while (program_.clock().now() < until && program_.running()) {
      step_ = step_ * 1103515245u + 12345u;
      program_.setTime(std::min(until, program_.clock().now() + 1 + (step_ >> 16) % jitter));
      program_.deliverDueTicks();
    }
  }
  bool open(Window w) { return program_.window(w) != nullptr; }

  Program& program() { return program_; }
  RecordingPlatform& history() { return history_; }
  FlightRecorder& recorder() { return recorder_; }

  std::vector<RecordedGame> games;

 private:
  RecordingPlatform history_;
  FlightRecorder recorder_;
  Program program_;
  size_t boxesAt_ = 0, soundsAt_ = 0;
  uint32_t step_ = 1;
};

}  // namespace velorim::record::testing
