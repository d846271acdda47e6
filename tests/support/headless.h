#pragma once
// The desktop game without a desktop, for the GUI tests, the monkey, the soak
// and the GUI benchmarks: an application on Qt's offscreen display platform, a shell
// with the options they share, and real clicks through the window system.
#include <QApplication>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/game/shell.h"

namespace velorim::support {

namespace detail {
struct OffscreenFirst {
  OffscreenFirst();
};
}  // namespace detail

// The application of a headless test or tool: the offscreen display platform unless
// QT_QPA_PLATFORM names another, the game's style, fonts and icon, and
// windows that close without ending it.
class HeadlessApplication : private detail::OffscreenFirst, public QApplication {
 public:
  HeadlessApplication(int& argc, char** argv);
};

// A game for tests and measurements: scale 1 on a 1920 x 1080 desktop,
// silent, in virtual time, recording what the game asks for, from `seed`.
game::ShellOptions headlessOptions(uint64_t seed);

// A shell made with `options`, started, its start screen shown. Each game it
// plays is replayed headless at its end and must reach the same state
// (replay_check.h).
std::unique_ptr<game::GameShell> startShell(const game::ShellOptions& options);
// Ends the shell and lets the deletion of its windows run; a game still going
// on is replayed as it stands.
void endShell(std::unique_ptr<game::GameShell>& shell);

// Lets queued paints, deletions and timers run.
void settle();

// A real click at `pos` of a shown window, or at the centre of one of its
// controls, through the window system, then settle(). False when the window
// is not shown or the control has no place on it.
bool clickAt(game::GameShell& shell, Window w, QPoint pos);
bool clickControl(game::GameShell& shell, Window w, std::string_view name, int index = -1);

}  // namespace velorim::support
