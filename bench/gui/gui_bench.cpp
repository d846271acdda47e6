// velorim-gui-bench: the desktop game's figures, each a ratio or a
// distribution measured in the same run. Not a test: it prints, never fails.
//
//   velorim-gui-bench [cpu] [update] [startup] [memory]   (all when none is named)
//     cpu      process CPU time of a flight with radar and star field on the
//              real clock, against a bare window that repaints 101 pixels 25
//              times a second; the real-time driver's tick lateness meanwhile
//     update   one cockpit update after a tick, in virtual time: the sync of
//              the widgets and the painting it causes, and what it touches
//     startup  the real `velorim` from its start to the start screen's first
//              paint (VELORIM_QUIT_AFTER_FIRST_PAINT), and its peak memory
//     memory   peak resident memory of a game in flight (a child process)
//   --seconds N  length of each cpu measurement (default 10)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flight.h"
#include "form_window.h"
#include "headless.h"
#include "shell.h"
#include "shell_flight.h"

extern char** environ;

namespace velorim::bench {
namespace {

using game::GameShell;
using namespace support;

// The game as the benchmarks measure it: boxes answered at once, the same
// seed every run; `realTime` runs the real clock and timer.
game::ShellOptions benchOptions(bool realTime) {
  game::ShellOptions o = headlessOptions(1);
  o.answerBoxes = true;
  o.realTime = realTime;
  return o;
}

// CPU time of the whole process, every thread, to the nanosecond.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the event loop for `ms` of wall time, as the game's own loop would.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(p / 100 * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// The reference: a bare window the size of the game's view that repaints 101
// pixels 25 times a second, about the least that shows a moving star field.
class Reference : public QWidget {
 public:
  explicit Reference(QSize size) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      ++frame_;
      update();
    });
    timer_.start(40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (int i = 0; i < 101; ++i)
      p.fillRect(QRect((i * 37 + frame_ * 3) % width(), (i * 53 + frame_ * 2) % height(), 1, 1),
                 QColor(255, 255, 255));
  }

 private:
  QTimer timer_;
  int frame_ = 0;
};

QSize viewSize() {
  const Panel design;
  return QSize(static_cast<int>(design.Picture1.Width / TwipsPerPixel),
               static_cast<int>(design.Picture1.Height / TwipsPerPixel));
}

// --- cpu -------------------------------------------------------------------------

// The reference's CPU time over `ms` of wall time.
double referenceCpu(int ms) {
  Reference ref(viewSize());
  ref.show();
  runFor(500);
  const double before = cpuSeconds();
  runFor(ms);
  const double used = cpuSeconds() - before;
  ref.hide();
  settle();
  return used;
}

struct Lateness {
  std::vector<double> late;
  int early = 0;
};

void benchCpu(int seconds) {
  const int ms = seconds * 1000;
  // The reference before and after the game, against drift in the machine's load.
  const double reference1 = referenceCpu(ms);

  auto shell = std::make_unique<GameShell>(benchOptions(true));
  shell->start();
  runFor(1500);  // the start screen makes the Earth picture meanwhile
  ShellFlight flight(*shell);
  if (!flight.takeOff()) {
    std::printf("cpu: the pod did not take off\n");
    return;
  }
  QTimer supplies;
  QObject::connect(&supplies, &QTimer::timeout, [&] { flight.topUp(); });
  supplies.start(1000);
  runFor(1000);

  auto measure = [&](Lateness& l) {
    shell->setWakeObserver([&](int64_t due, double woke) {
      // Delivered only once the clock (whole ms) reached the due time.
      if (static_cast<int64_t>(woke) >= due)
        l.late.push_back(woke - static_cast<double>(due));
      else
        ++l.early;
    });
    const double before = cpuSeconds();
    runFor(ms);
    const double used = cpuSeconds() - before;
    shell->setWakeObserver(nullptr);
    return used;
  };
  auto flyingWithStars = [&] {
    return flight.flying() && flight.cockpit().panel.viewPixels.points().size() == 101;
  };
  Lateness freshLate, hourLate;
  const double fresh = measure(freshLate);
  const bool freshOk = flyingWithStars();

  // The radar's trail as an hour of flight leaves it (the core alone flies
  // that hour), handed to this game's cockpit surface.
  Flight hour(1);
  hour.run(60 * 60 * 1000);
  shell->run([&] {
    for (const PlottedPoint& pt : hour.cockpit().panel.surface.points())
      flight.cockpit().panel.surface.plot(pt.x, pt.y, pt.color);
  });
  const size_t trail = flight.cockpit().panel.surface.points().size();
  runFor(500);
  const double later = measure(hourLate);
  const bool laterOk = flyingWithStars();
  supplies.stop();
  shell.reset();
  settle();

  const double reference2 = referenceCpu(ms);
  const double reference = (reference1 + reference2) / 2;
  auto line = [&](const char* what, double used, bool ok) {
    std::printf("cpu: %s: %.1f ms of CPU a second, %.2fx the reference (target <= 2x)%s\n", what,
                1000 * used / seconds, reference > 0 ? used / reference : 0.0,
                ok ? "" : " [the pod was not flying with stars: figure invalid]");
  };
  std::printf(
      "cpu: reference window (101 pixels 25 times a second): %.1f and %.1f ms of CPU a second\n",
      1000 * reference1 / seconds, 1000 * reference2 / seconds);
  line("flight with radar and star field, early", fresh, freshOk);
  line(("flight with radar and star field, an hour's radar trail (" + std::to_string(trail) +
        " points)")
           .c_str(),
       later, laterOk);
  auto timer = [&](const char* what, const Lateness& l) {
    std::printf(
        "timer: %s: %zu wakes, lateness p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms "
        "(target p99 < 5 ms); %d early wakes\n",
        what, l.late.size(), percentile(l.late, 50), percentile(l.late, 90), percentile(l.late, 99),
        percentile(l.late, 100), l.early);
  };
  timer("early in flight", freshLate);
  timer("with an hour's radar trail", hourLate);
}

// --- update ----------------------------------------------------------------------

// Counts what painting touches: paint events, the widgets painted and the
// pixels repainted.
class PaintCounter : public QObject {
 public:
  int events = 0;
  int64_t pixels = 0;
  std::set<QObject*> widgets;
  void reset() {
    events = 0;
    pixels = 0;
    widgets.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++events;
      widgets.insert(watched);
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += static_cast<int64_t>(r.width()) * r.height();
    }
    return false;
  }
};

struct Samples {
  std::vector<double> sync, paint;
  std::vector<double> widgets, events, share;
};

void report(const char* what, const Samples& s) {
  std::vector<double> total(s.sync.size());
  for (size_t i = 0; i < total.size(); ++i) total[i] = s.sync[i] + s.paint[i];
  double widgets = 0, events = 0, share = 0;
  for (size_t i = 0; i < s.widgets.size(); ++i) {
    widgets += s.widgets[i];
    events += s.events[i];
    share += s.share[i];
  }
  const double n = std::max<double>(1, static_cast<double>(s.widgets.size()));
  std::printf(
      "update %s (%zu ticks): sync median %.0f us, p99 %.0f us; sync and paint median %.0f us, "
      "p99 %.0f us, max %.0f us (target well under 1000 us); per tick %.1f widgets painted, "
      "%.1f paint events, %.1f %% of the cockpit's pixels\n",
      what, s.sync.size(), percentile(s.sync, 50), percentile(s.sync, 99), percentile(total, 50),
      percentile(total, 99), percentile(total, 100), widgets / n, events / n, 100 * share / n);
}

void benchUpdate() {
  const std::unique_ptr<GameShell> started = startShell(benchOptions(false));
  GameShell& shell = *started;
  ShellFlight flight(shell);
  if (!flight.takeOff()) {
    std::printf("update: the pod did not take off\n");
    return;
  }
  Program& program = shell.program();
  auto flyQuickly = [&](int64_t ms) {  // the core alone, a second at a time
    for (int64_t t = 0; t < ms; t += 1000) {
      program.advanceTo(program.clock.now() + 1000);
      flight.topUp();
    }
    settle();
  };
  flyQuickly(2000);  // the star field is running

  PaintCounter counter;
  qApp->installEventFilter(&counter);
  game::FormWindow* cockpit = shell.window(Window::Cockpit);
  const double cockpitPixels = static_cast<double>(cockpit->width()) * cockpit->height();
  int widgetsInCockpit = 0;
  for (QWidget* w : cockpit->findChildren<QWidget*>()) widgetsInCockpit += w->isVisible();

  auto measure = [&](int64_t gameMs, Samples& all, Samples& radar) {
    const int64_t end = program.clock.now() + gameMs;
    int64_t nextTopUp = program.clock.now() + 1000;
    while (program.cockpit) {
      const std::optional<int64_t> due = program.nextDue();
      if (!due || *due > end) break;
      const bool radarTick = program.cockpit->timers.Timer1.nextDue() == due;
      program.advanceTo(*due);  // the game's part
      counter.reset();
      QElapsedTimer t;
      t.start();
      shell.sync();
      const double sync = static_cast<double>(t.nsecsElapsed()) / 1e3;
      QCoreApplication::processEvents();  // the paint it caused
      const double paint = static_cast<double>(t.nsecsElapsed()) / 1e3 - sync;
      for (Samples* s : {&all, radarTick ? &radar : nullptr}) {
        if (!s) continue;
        s->sync.push_back(sync);
        s->paint.push_back(paint);
        s->widgets.push_back(static_cast<double>(counter.widgets.size()));
        s->events.push_back(counter.events);
        s->share.push_back(static_cast<double>(counter.pixels) / cockpitPixels);
      }
      if (program.clock.now() >= nextTopUp) {
        flight.topUp();
        settle();
        nextTopUp += 1000;
      }
    }
  };

  Samples fresh, freshRadar;
  measure(20'000, fresh, freshRadar);
  qApp->removeEventFilter(&counter);
  flyQuickly(60 * 60 * 1000);  // an hour on: the radar's trail fills the scope
  qApp->installEventFilter(&counter);
  Samples hour, hourRadar;
  measure(20'000, hour, hourRadar);
  qApp->removeEventFilter(&counter);

  std::printf("update: the cockpit has %d visible widgets; a tick touches only what changed\n",
              widgetsInCockpit);
  report("early in flight, every tick", fresh);
  report("after an hour, every tick", hour);
  report("after an hour, radar ticks", hourRadar);
  std::printf("update: radar trail %zu points after an hour\n",
              program.cockpit ? program.cockpit->panel.surface.points().size() : size_t{0});
}

// --- startup and memory ------------------------------------------------------------

struct Child {
  std::string out;
  long peakRssKb = 0;
  int status = -1;
};

// Runs a program with extra environment, collecting its output and its peak
// resident memory.
Child spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env) {
  Child c;
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return c;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
  std::vector<std::string> envStrings = env;
  for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
  std::vector<char*> envp, argv;
  for (std::string& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings = {program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  for (std::string& s : argStrings) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFd[1]);
  if (rc != 0) {
    close(pipeFd[0]);
    return c;
  }
  char buf[4096];
  for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;)
    c.out.append(buf, static_cast<size_t>(n));
  close(pipeFd[0]);
  rusage u{};
  wait4(pid, &c.status, 0, &u);
  c.peakRssKb = u.ru_maxrss;
  return c;
}

std::string besideMe(const char* name) {
  return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name))
      .toStdString();
}

void benchStartup() {
  const std::string game = besideMe("velorim");
  if (access(game.c_str(), X_OK) != 0) {
    std::printf("startup: %s not built\n", game.c_str());
    return;
  }
  std::vector<double> ms;
  long rss = 0;
  for (int i = 0; i < 7; ++i) {
    const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
    const Child c = spawn(game, {}, {"VELORIM_QUIT_AFTER_FIRST_PAINT=1"});
    long long painted = 0;
    if (std::sscanf(c.out.c_str(), "first paint %lld", &painted) != 1) {
      std::printf("startup: velorim printed no first paint (status %d)\n", c.status);
      return;
    }
    ms.push_back(static_cast<double>(painted - start) / 1e6);
    rss = std::max(rss, c.peakRssKb);
  }
  std::printf(
      "startup: process start to the first painted start screen: median %.0f ms, best %.0f ms "
      "(%zu runs); peak RSS of a run that ends there %.1f MiB\n",
      percentile(ms, 50), percentile(ms, 0), ms.size(), static_cast<double>(rss) / 1024);
}

// Resident memory now (VmRSS).
long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// The child of `memory`: a game in flight on the real clock for a while.
int flyForMemory(int seconds) {
  GameShell shell(benchOptions(true));
  shell.start();
  runFor(1500);
  ShellFlight flight(shell);
  if (!flight.takeOff()) return 1;
  QTimer supplies;
  QObject::connect(&supplies, &QTimer::timeout, [&] { flight.topUp(); });
  supplies.start(1000);
  runFor(seconds * 1000);
  std::printf("flying %d resident %ld\n", flight.flying() ? 1 : 0, residentKb());
  return 0;
}

void benchMemory() {
  const Child c = spawn(besideMe("velorim-gui-bench"), {"--fly-for-memory", "5"}, {});
  int flew = 0;
  long resident = 0;
  std::sscanf(c.out.c_str(), "flying %d resident %ld", &flew, &resident);
  std::printf(
      "memory: a game in flight (radar, star field, 5 s on the real clock): peak RSS %.1f MiB, "
      "resident at the end %.1f MiB%s\n",
      static_cast<double>(c.peakRssKb) / 1024, static_cast<double>(resident) / 1024,
      flew ? "" : " [the pod was not flying: figure invalid]");
}

std::string machineLoad() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one.empty() ? "?" : one;
}

}  // namespace
}  // namespace velorim::bench

int main(int argc, char** argv) {
  using namespace velorim::bench;
  velorim::support::HeadlessApplication app(argc, argv);

  std::set<std::string> wanted;
  int seconds = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--fly-for-memory" && i + 1 < argc) return flyForMemory(std::atoi(argv[i + 1]));
    if (a == "--seconds" && i + 1 < argc)
      seconds = std::max(1, std::atoi(argv[++i]));
    else
      wanted.insert(a);
  }
  auto want = [&](const char* what) { return wanted.empty() || wanted.count(what) > 0; };

  std::printf("velorim-gui-bench on the %s platform, Qt %s; load average %s before the run\n",
              qPrintable(QGuiApplication::platformName()), qVersion(), machineLoad().c_str());
  std::fflush(stdout);
  if (want("update")) benchUpdate();
  std::fflush(stdout);
  if (want("startup")) benchStartup();
  std::fflush(stdout);
  if (want("memory")) benchMemory();
  std::fflush(stdout);
  if (want("cpu")) benchCpu(seconds);
  std::printf("load average %s after the run\n", machineLoad().c_str());
  return 0;
}
