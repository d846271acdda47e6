#pragma once
// What the flight recorder's GUI tests share: the desktop game recording into
// a flight log of its own, plans played through the real windows or in the
// core alone, and the other ways a recording is replayed.
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include "app/game/flight_log.h"
#include "app/game/shell.h"
#include "plans.h"

namespace velorim::record::testing {

// A game shell (offscreen, scale 1, virtual time unless `realTime`) whose games
// go into a flight log in a folder of its own; each kept game's live final
// state is taken as it is saved.
class RecordedShell {
 public:
  RecordedShell(uint64_t seed, const QString& folder, bool realTime = false);
  ~RecordedShell();

  game::GameShell& shell() { return *shell_; }
  game::FlightLog& log() { return log_; }
  game::GameRecording& recording() { return *recording_; }

  // Plays the plan through the windows: real clicks and keys, virtual time
  // moved in steps of a few game seconds.
  void play(const Plan& plan);

  // Each game kept: its file, and the program's dump as the game ended (the
  // boxes and sounds of that game only).
  struct Kept {
    QString file;
    std::string liveDump;
  };
  std::vector<Kept> kept;

 private:
  void markGameStart();
  game::FlightLog log_;
  std::unique_ptr<game::GameRecording> recording_;
  std::unique_ptr<game::GameShell> shell_;
  size_t boxesAt_ = 0, soundsAt_ = 0;
};

const Plan& plan(std::string_view name);

// A flight log of two successful re-entries, a destroyed one, a "Finalizar"
// (the newest) and a file that is no recording.
struct SampleLog {
  SampleLog();
  QTemporaryDir dir;
  game::FlightLog log;
  std::vector<Recording> successes;
  QString broken, newest;
};

// The plan played in the core alone: its first game's recording (none if no
// game ended), and how that game ends with this seed.
std::optional<Recording> recordInCore(const Plan& plan, uint64_t seed);
Ending endingInCore(const Plan& plan, uint64_t seed);

// Seeds (from 1 up, at most `tries`) whose game the plan leads to its aim.
std::vector<uint64_t> seedsFor(const Plan& plan, size_t wanted, uint64_t tries);

// velorim-sim --replay FILE --dump: its exit status and output.
struct SimRun {
  int status = -1;
  std::string out, err;
};
SimRun simReplay(const QString& file, bool dump);

// The recording replayed through the real windows (a shell built on the
// replay's layer, the windows synced as it goes): the final dump, or the
// reason it did not replay.
std::string windowReplayDump(const QString& file, std::string* failure);

}  // namespace velorim::record::testing
