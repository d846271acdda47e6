#pragma once
// Plays a recording again: a program built with the recording's settings and
// starting state, fed its inputs in order at their times. Headless it answers
// every box at once; the desktop game hands it a platform that shows them.
//
// A replay checks itself as it goes: it records the game it plays with the
// flight recorder, input by input, and the first input where that recording
// and the original part is reported as a failure ("does not replay"). The
// inputs made again are compared as they come and not kept.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/model/recording_platform.h"
#include "record/recorder.h"
#include "record/recording.h"

namespace velorim {
class Program;
}

namespace velorim::record {

class Replay {
 public:
  // Headless: a program of its own, every box answered at once.
  explicit Replay(const Recording& recording);
  // For a program built elsewhere (the desktop game's): build it on
  // layer(outer), where `outer` shows the boxes and plays the sounds, with
  // the recording's config, start it, then attach() it.
  struct Deferred {};
  Replay(const Recording& recording, Deferred);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  Platform& layer(Platform& outer);
  // Restores the recording's starting state into a started program (its
  // generator must be a SeededRandom) and begins watching it.
  void attach(Program& program);

  Program& program() { return *program_; }
  const Recording& recording() const { return rec_; }
  // The boxes and sounds of the game replayed, from "Inicia" on.
  const RecordingPlatform& history() const { return *history_; }

  // Every input applied, or the replay failed.
  bool done() const { return failed() || cursor_ >= rec_.inputs.size(); }
  bool failed() const { return !failure_.empty(); }
  // Why it does not replay, in English, and the input (counted from 1) it
  // had reached then.
  const std::string& failure() const { return failure_; }
  size_t failedAt() const { return failedAt_; }
  size_t position() const { return cursor_; }
  // The game time of the next input (the last one's once done).
  int64_t nextTime() const;

  // Applies the next input, and every box and link answer it leads to.
  void step();
  // Applies every input; false when the recording does not replay.
  bool run();

  // Once done without failure: how the replayed game ended, the same as the
  // recording's summary.
  const Summary& outcome() const { return outcome_; }

  // Called when the game shows a box, before it is shown: the state inside
  // the handler (a death's last moment).
  std::function<void()> onBox;

 private:
  class Answers;
  void fail(std::string why);
  void check(const Input& in, const RecordedEvent* event);
  void checkSoFar();
  void finish();

  const Recording& rec_;
  std::unique_ptr<RecordingPlatform> history_;
  std::unique_ptr<Answers> answers_;
  FlightRecorder again_;
  std::unique_ptr<Program> owned_;
  Program* program_ = nullptr;
  std::optional<Recording> replayed_;
  size_t cursor_ = 0;
  size_t checked_ = 0;
  std::string failure_;
  size_t failedAt_ = 0;
  Summary outcome_;
};

}  // namespace velorim::record
