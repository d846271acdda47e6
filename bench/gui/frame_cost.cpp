// velorim-frame-cost: what a wake of the real-time driver costs, counted in
// instructions rather than seconds, so that the figure does not move with the
// machine's load. Run it under callgrind:
//
//   valgrind --tool=callgrind --instr-atstart=no velorim-frame-cost WHAT [SECONDS]
//
// `game`: a flight with radar and star field, woken at every instant a tick
// falls due, as the real-time driver wakes, each wake delivered, synced and
// painted. `reference`: the bare window of the CPU benchmark, 25 frames a
// second. Only those frames are counted (the flight's take-off is not).
// `game-live` and `reference-live` run the same on the real clock through the
// event loop; `game-hour` is `game-live` with an hour's radar trail on the scope.
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/game/game_config.h"
#include "app/game/shell.h"
#include "reference_frame.h"
#include "support/flight.h"
#include "support/headless.h"
#include "support/shell_flight.h"

namespace {

using namespace velorim;

void paintNow() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

class Reference : public QWidget {
 public:
  Reference() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Panel design;
    setFixedSize(static_cast<int>(design.view.Width / TwipsPerPixel),
                 static_cast<int>(design.view.Height / TwipsPerPixel));
  }
  void frame() {
    ++frame_;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    velorim::bench::paintReferenceFrame(p, rect(), frame_);
  }

 private:
  int frame_ = 0;
};

void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// The same two on the real clock through the event loop: every instruction of
// the process meanwhile, the loop's own included.
int runReferenceLive(int seconds) {
  Reference ref;
  ref.show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &ref, &Reference::frame);
  timer.start(40);
  runFor(500);
  CALLGRIND_START_INSTRUMENTATION;
  runFor(1000 * seconds);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("reference live: %d s\n", seconds);
  return 0;
}

int runGameLive(int seconds, bool hourTrail) {
  game::ShellOptions o = support::headlessOptions(1);
  o.answerBoxes = true;
  o.realTime = true;
  auto shell = support::startShell(o);
  runFor(1500);
  support::ShellFlight flight(*shell);
  if (!flight.takeOff()) return 1;
  QTimer supplies;
  QObject::connect(&supplies, &QTimer::timeout, [&] { flight.topUp(); });
  supplies.start(1000);
  if (hourTrail) {
    // The radar's trail as an hour of flight leaves it, as the CPU benchmark hands it over.
    support::Flight hour(1);
    hour.run(60 * 60 * 1000);
    shell->run([&](Program::Edit& e) {
      for (const PlottedPoint& pt : hour.cockpit().panel.surface.points())
        e.cockpit()->panel.surface.plot(pt.x, pt.y, pt.color);
    });
  }
  runFor(1500);
  int wakes = 0;
  shell->setWakeObserver([&](int64_t, double) { ++wakes; });
  const uint64_t starsBefore = flight.cockpit().panel.viewPixels.revision();
  CALLGRIND_START_INSTRUMENTATION;
  runFor(1000 * seconds);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf(
      "game live: %d wakes in %d s, %s, the star field changed %llu times\n", wakes, seconds,
      flight.flying() ? "flying" : "NOT FLYING",
      static_cast<unsigned long long>(flight.cockpit().panel.viewPixels.revision() - starsBefore));
  return 0;
}

int runReference(int seconds) {
  Reference ref;
  ref.show();
  support::settle();
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < 25 * seconds; ++i) {
    ref.frame();
    paintNow();
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("reference: %d frames\n", 25 * seconds);
  return 0;
}

int runGame(int seconds) {
  game::ShellOptions o = support::headlessOptions(1);
  o.answerBoxes = true;
  o.realTime = false;
  auto shell = support::startShell(o);
  support::ShellFlight flight(*shell);
  if (!flight.takeOff()) {
    std::printf("game: the pod did not take off\n");
    return 1;
  }
  Program& p = shell->program();
  auto wakeAtNextDue = [&] {
    const auto due = p.nextDue();
    if (!due) return false;
    shell->advance(*due - p.clock().now());
    paintNow();
    return true;
  };
  // Fly until the star field runs, then count.
  for (int i = 0; i < 2000 && p.cockpit() && p.cockpit()->panel.viewPixels.points().size() != 101;
       ++i)
    wakeAtNextDue();
  if (!flight.flying()) {
    std::printf("game: the pod is not flying with stars\n");
    return 1;
  }
  const int64_t end = p.clock().now() + 1000LL * seconds;
  int wakes = 0;
  CALLGRIND_START_INSTRUMENTATION;
  while (p.clock().now() < end && wakeAtNextDue()) {
    ++wakes;
    if (wakes % 25 == 0) {
      CALLGRIND_STOP_INSTRUMENTATION;
      flight.topUp();  // not the game's own cost
      CALLGRIND_START_INSTRUMENTATION;
    }
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf(
      "game: %d wakes in %d s of game time, %s (%zu boxes%s)\n", wakes, seconds,
      flight.flying() ? "flying" : "NOT FLYING", shell->history().boxes.size(),
      shell->history().boxes.empty() ? "" : (": " + shell->history().boxes.back().text).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velorim::game::setUpApplication();
  const std::string what = argc > 1 ? argv[1] : "game";
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  if (what == "reference") return runReference(seconds);
  if (what == "reference-live") return runReferenceLive(seconds);
  if (what == "game-live") return runGameLive(seconds, false);
  if (what == "game-hour") return runGameLive(seconds, true);
  return runGame(seconds);
}
