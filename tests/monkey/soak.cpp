// gui.soak: one hour of game time in flight through the real windows, with
// the radar sweeping and the star field running. Time is virtual, but the
// front end sees every tick: each instant a timer falls due is one step, its
// ticks delivered, the windows synced and what changed painted.
//
// Checks, minute by minute: the pod still flies, the view holds one frame
// of stars, the cockpit surface no more points than the radar scope has
// pixels, the number of live widgets is the one after the first minute, and
// Qt never complains. At the end, peak resident memory is within 3 % of its
// value after the first minute.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>

#include "app/game/shell.h"
#include "support/flight_checks.h"
#include "support/headless.h"
#include "support/memory.h"
#include "support/qt_guard.h"
#include "support/shell_flight.h"

namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kPaintEvery = 250;
constexpr int kMinutes = 60;
constexpr double kRssGrowth = 0.03;  // "a few percent"

int fail(const std::string& why) {
  std::fflush(stdout);
  std::fprintf(stderr, "gui.soak: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velorim;
  using namespace velorim::support;
  HeadlessApplication app(argc, argv);
  installQtGuard();
  QElapsedTimer wall;
  wall.start();

  game::ShellOptions options = headlessOptions(1);
  options.answerBoxes = true;
  const std::unique_ptr<game::GameShell> started = startShell(options);
  game::GameShell& shell = *started;
  ShellFlight flight(shell);
  if (!flight.takeOff()) return fail("the pod did not take off through the windows");

  Watchdog dog("gui.soak", std::chrono::seconds(30));
  Program& program = shell.program();
  int64_t steps = 0, paints = 0, paintedAt = 0;
  // One game second, step by step, then the supplies topped up. Every step is
  // synced; what changed is painted four times a game second (the radar's
  // trail is the costly part, and the memory it holds is the same).
  auto second = [&] {
    const int64_t end = program.clock().now() + kSecond;
    while (program.cockpit()) {
      const std::optional<int64_t> due = program.nextDue();
      if (!due || *due > end) break;
      shell.advance(*due - program.clock().now());
      ++steps;
      if (program.clock().now() - paintedAt >= kPaintEvery) {
        QCoreApplication::processEvents();
        paintedAt = program.clock().now();
        ++paints;
      }
    }
    shell.advance(end - program.clock().now());
    flight.topUp();
    dog.beat();
  };

  long firstRss = 0;
  qsizetype firstWidgets = 0;
  for (int minute = 1; minute <= kMinutes; ++minute) {
    setContext("minute " + std::to_string(minute));
    for (int s = 0; s < 60; ++s) second();
    settle();
    if (const std::string why = minuteInFlightProblem(flight, minute); !why.empty())
      return fail(why);
    const qsizetype widgets = QApplication::allWidgets().size();
    if (minute == 1) {
      firstRss = peakRssKb();
      firstWidgets = widgets;
    } else if (widgets != firstWidgets) {
      return fail(std::to_string(widgets) + " live widgets at minute " + std::to_string(minute) +
                  ", " + std::to_string(firstWidgets) + " after the first");
    }
  }
  const long lastRss = peakRssKb();
  const long allowedRss = static_cast<long>(firstRss * (1 + kRssGrowth));
  std::printf(
      "gui.soak: %lld s of game time in %.1f s of wall time: %lld steps synced, %lld paints\n"
      "  peak RSS: %ld KiB after 1 min, %ld KiB after %d min (allowed %ld KiB)\n"
      "  live widgets: %lld all along\n"
      "  radar trail: %zu points; view: %zu points\n",
      static_cast<long long>(program.clock().now() / 1000), wall.elapsed() / 1000.0,
      static_cast<long long>(steps), static_cast<long long>(paints), firstRss, lastRss, kMinutes,
      allowedRss, static_cast<long long>(firstWidgets),
      flight.cockpit().panel.surface.points().size(),
      flight.cockpit().panel.viewPixels.points().size());
  if (qtComplaints() > 0) return fail("Qt complained " + std::to_string(qtComplaints()) + " times");
#ifdef VELORIM_ASAN
  // The sanitizer holds freed memory back on purpose: resident memory says
  // nothing about the game there.
  std::printf("gui.soak: the memory check is skipped under AddressSanitizer\n");
#else
  if (lastRss > allowedRss)
    return fail("peak RSS grew from " + std::to_string(firstRss) + " KiB to " +
                std::to_string(lastRss) + " KiB");
#endif
  return 0;
}
