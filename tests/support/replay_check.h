#pragma once
// The flight recorder's strongest promise, checked on every game a test plays
// through a shell of startShell(): once the game ends (or the shell ends with
// it still going on), its recording is replayed headless and must reach the
// very state the live game reached (velorim-sim's dump). A way into the game
// that escapes the recording then fails whichever test took it.
//
// A game that the test changed directly (GameShell::run) cannot replay by
// construction; those alone are left out, and counted. So are the shells on
// which the test put a recorder or a replay of its own, which it checks itself.
#include <functional>
#include <memory>
#include <string>

namespace velorim::game {
class GameShell;
struct ShellOptions;
}  // namespace velorim::game

namespace velorim::support {

struct ReplayCounts {
  int replayed = 0;         // games replayed to the same state
  int failed = 0;           // games that did not
  int changedDirectly = 0;  // left out: the test changed them through run()
  int unfinished = 0;       // left out: the shell ended inside a handler
  int ownObserver = 0;      // shells watched by the test's own recorder or replay
};
ReplayCounts replayCounts();

// Who hears of a game that does not replay to its live state. By default a
// GoogleTest failure inside a test, else a line on standard error.
void onReplayMismatch(std::function<void(const std::string&)> report);

namespace detail {
// A shell made with `options`, not yet started, whose games are watched.
std::unique_ptr<game::GameShell> makeWatchedShell(const game::ShellOptions& options);
// The shell is about to end: a game still going on is checked as it stands.
void finishWatch(game::GameShell& shell);
}  // namespace detail

}  // namespace velorim::support
