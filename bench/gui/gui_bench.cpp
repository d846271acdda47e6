// velorim-gui-bench: the desktop game's figures, each a ratio or a
// distribution measured in the same run. Not a test: it prints, never fails.
//
//   velorim-gui-bench [cpu] [update] [startup] [memory]   (all when none is named)
//     cpu      process CPU time of a flight with radar and star field on the
//              real clock, against a bare window that repaints 101 pixels 25
//              times a second; the wakes of both; the real-time driver's tick
//              lateness meanwhile
//     update   one cockpit update after a tick, in virtual time: the sync of
//              the widgets and the painting it causes, and what it touches
//     startup  the real `velorim` from its start to the start screen's first
//              paint (VELORIM_QUIT_AFTER_FIRST_PAINT), against a bare Qt
//              Widgets program that shows one window of that size, started
//              the same way
//     memory   peak resident memory of a game in flight (a child process)
//              beside the bare program's, and where the difference goes
//   --seconds N  length of each cpu measurement (default 10)
//   --runs N     repeat the cpu and start-up figures N times (default 1)
//
// Every ratio is printed as "N.NNx the reference", each with the machine's
// load average (1 minute) before and after it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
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

#include "app/game/form_window.h"
#include "app/game/shell.h"
#include "reference_frame.h"
#include "support/flight.h"
#include "support/headless.h"
#include "support/shell_flight.h"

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

std::string machineLoad() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one.empty() ? "?" : one;
}

// Times any thread of this process was switched out, waiting or not: each is
// a wake or a preemption. Read from /proc, so it counts SDL's and Qt's threads too.
long processSwitches() {
  long n = 0;
  QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    std::ifstream in(("/proc/self/task/" + t + "/status").toStdString());
    std::string line;
    while (std::getline(in, line))
      if (line.find("voluntary_ctxt_switches:") != std::string::npos)
        n += std::atol(line.c_str() + line.find(':') + 1);
  }
  return n;
}

std::string times(double value, double reference) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2fx the reference", reference > 0 ? value / reference : 0.0);
  return buf;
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
    velorim::bench::paintReferenceFrame(p, rect(), frame_);
  }

 private:
  QTimer timer_;
  int frame_ = 0;
};

QSize viewSize() {
  const Panel design;
  return QSize(static_cast<int>(design.view.Width / TwipsPerPixel),
               static_cast<int>(design.view.Height / TwipsPerPixel));
}

// --- cpu -------------------------------------------------------------------------

// What one measurement of `ms` of wall time took.
struct Used {
  double cpu = 0;     // seconds of CPU, every thread
  long switches = 0;  // the process's threads switched out
  std::string loadBefore, loadAfter;
};

template <typename F>
Used measureWhile(int ms, F&& during) {
  Used u;
  u.loadBefore = machineLoad();
  const double cpu = cpuSeconds();
  const long switches = processSwitches();
  during(ms);
  u.cpu = cpuSeconds() - cpu;
  u.switches = processSwitches() - switches;
  u.loadAfter = machineLoad();
  return u;
}

// The reference's CPU time over `ms` of wall time.
Used referenceCpu(int ms) {
  Reference ref(viewSize());
  ref.show();
  runFor(500);
  const Used used = measureWhile(ms, runFor);
  ref.hide();
  settle();
  return used;
}

struct Lateness {
  std::vector<double> late;
  int early = 0;
};

struct CpuRun {
  double early = 0, hour = 0;  // ratios to the reference
};

CpuRun benchCpu(int seconds) {
  const int ms = seconds * 1000;
  CpuRun result;
  // The reference before and after the game, against drift in the machine's load.
  const Used reference1 = referenceCpu(ms);

  auto shell = std::make_unique<GameShell>(benchOptions(true));
  shell->start();
  runFor(1500);  // the start screen makes the Earth picture meanwhile
  ShellFlight flight(*shell);
  if (!flight.takeOff()) {
    std::printf("cpu: the pod did not take off\n");
    return result;
  }
  runFor(1000);

  // The supplies are topped up every second, as the core's own flight does:
  // ten seconds of solar radiation or heat would otherwise switch the radar off
  // and end the flight being measured. A top-up costs one sync, about 30 us.
  auto measure = [&](Lateness& l, int& wakes) {
    flight.topUp();
    runFor(200);
    QTimer supplies;
    QObject::connect(&supplies, &QTimer::timeout, [&] { flight.topUp(); });
    supplies.start(1000);
    shell->setWakeObserver([&](int64_t due, double woke) {
      ++wakes;
      // Delivered only once the clock (whole ms) reached the due time.
      if (static_cast<int64_t>(woke) >= due)
        l.late.push_back(woke - static_cast<double>(due));
      else
        ++l.early;
    });
    const Used used = measureWhile(ms, runFor);
    shell->setWakeObserver(nullptr);
    return used;
  };
  auto flyingWithStars = [&] {
    return flight.flying() && flight.cockpit().panel.viewPixels.points().size() == 101;
  };
  Lateness freshLate, hourLate;
  int freshWakes = 0, hourWakes = 0;
  const Used fresh = measure(freshLate, freshWakes);
  const bool freshOk = flyingWithStars();

  // The radar's trail as an hour of flight leaves it (the core alone flies
  // that hour), handed to this game's cockpit surface.
  Flight hour(1);
  hour.run(60 * 60 * 1000);
  shell->run([&](Program::Edit& e) {
    for (const PlottedPoint& pt : hour.cockpit().panel.surface.points())
      e.cockpit()->panel.surface.plot(pt.x, pt.y, pt.color);
  });
  const size_t trail = flight.cockpit().panel.surface.points().size();
  runFor(500);
  const Used later = measure(hourLate, hourWakes);
  const bool laterOk = flyingWithStars();
  shell.reset();
  settle();

  const Used reference2 = referenceCpu(ms);
  const double reference = (reference1.cpu + reference2.cpu) / 2;
  const double referenceWakes = (reference1.switches + reference2.switches) / 2.0 / seconds;
  std::printf(
      "cpu: reference window (101 pixels 25 times a second): %.1f and %.1f ms of CPU a second "
      "(load %s-%s and %s-%s); the process wakes %.1f times a second\n",
      1000 * reference1.cpu / seconds, 1000 * reference2.cpu / seconds,
      reference1.loadBefore.c_str(), reference1.loadAfter.c_str(), reference2.loadBefore.c_str(),
      reference2.loadAfter.c_str(), referenceWakes);
  auto line = [&](const std::string& what, const Used& used, int driverWakes, bool ok) {
    std::printf(
        "cpu: %s: %.1f ms of CPU a second, %s (target <= 1.30x; load %s-%s); the process wakes "
        "%.1f times a second, %s (the driver %.1f)%s\n",
        what.c_str(), 1000 * used.cpu / seconds, times(used.cpu, reference).c_str(),
        used.loadBefore.c_str(), used.loadAfter.c_str(),
        static_cast<double>(used.switches) / seconds,
        times(static_cast<double>(used.switches) / seconds, referenceWakes).c_str(),
        static_cast<double>(driverWakes) / seconds,
        ok ? "" : " [the pod was not flying with stars: figure invalid]");
  };
  line("flight with radar and star field, early", fresh, freshWakes, freshOk);
  line("flight with radar and star field, an hour's radar trail (" + std::to_string(trail) +
           " points)",
       later, hourWakes, laterOk);
  auto timer = [&](const char* what, const Lateness& l) {
    std::printf(
        "timer: %s: %zu wakes, lateness p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms "
        "(target p99 < 5 ms); %d early wakes\n",
        what, l.late.size(), percentile(l.late, 50), percentile(l.late, 90), percentile(l.late, 99),
        percentile(l.late, 100), l.early);
  };
  timer("early in flight", freshLate);
  timer("with an hour's radar trail", hourLate);
  result.early = reference > 0 ? fresh.cpu / reference : 0;
  result.hour = reference > 0 ? later.cpu / reference : 0;
  return result;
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
      program.advanceTo(program.clock().now() + 1000);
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
    const int64_t end = program.clock().now() + gameMs;
    int64_t nextTopUp = program.clock().now() + 1000;
    while (program.cockpit()) {
      const std::optional<int64_t> due = program.nextDue();
      if (!due || *due > end) break;
      const bool radarTick = program.cockpit()->timers.Timer1.nextDue() == due;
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
      if (program.clock().now() >= nextTopUp) {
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
              program.cockpit() ? program.cockpit()->panel.surface.points().size() : size_t{0});
}

// --- startup and memory ------------------------------------------------------------

struct Child {
  std::string out;
  int status = -1;
};

// Runs a program with extra environment, collecting its output. (Its peak
// memory it prints itself: wait4's would count this process, which Linux
// carries over the child's exec.)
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
  waitpid(pid, &c.status, 0);
  return c;
}

std::string besideMe(const char* name) {
  return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name))
      .toStdString();
}

// The start screen's size in pixels as the game shows it on this screen.
QSize startScreenPixels() {
  GameShell shell(benchOptions(false));
  const StartScreen design;
  return shell.scale().size(design.Form.Width, design.Form.Height);
}

struct Started {
  double ms = 0;  // process start to the first paint
  long peakRssKb = 0;
  bool ok = false;
};

Started startOnce(const std::string& program, const std::vector<std::string>& args) {
  Started s;
  const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
  const Child c = spawn(program, args, {"VELORIM_QUIT_AFTER_FIRST_PAINT=1"});
  long long painted = 0;
  long peak = 0;
  if (std::sscanf(c.out.c_str(), "first paint %lld peak %ld", &painted, &peak) != 2) return s;
  s.ms = static_cast<double>(painted - start) / 1e6;
  s.peakRssKb = peak;
  s.ok = true;
  return s;
}

// Peak RSS of the bare program, for the memory figure.
long gBarePeakRssKb = 0;

double benchStartup() {
  const std::string game = besideMe("velorim"), bare = besideMe("velorim-bare-window");
  for (const std::string& p : {game, bare})
    if (access(p.c_str(), X_OK) != 0) {
      std::printf("startup: %s not built\n", p.c_str());
      return 0;
    }
  const QSize size = startScreenPixels();
  const std::string sizeArg = std::to_string(size.width()) + "x" + std::to_string(size.height());
  std::vector<double> gameMs, bareMs, ratios;
  long gameRss = 0, bareRss = 0;
  const std::string loadBefore = machineLoad();
  // In turns, so that both see the same machine.
  for (int i = 0; i < 7; ++i) {
    const Started b = startOnce(bare, {sizeArg});
    const Started g = startOnce(game, {});
    if (!b.ok || !g.ok) {
      std::printf("startup: %s printed no first paint\n", (b.ok ? game : bare).c_str());
      return 0;
    }
    bareMs.push_back(b.ms);
    gameMs.push_back(g.ms);
    ratios.push_back(g.ms / b.ms);
    gameRss = std::max(gameRss, g.peakRssKb);
    bareRss = std::max(bareRss, b.peakRssKb);
  }
  gBarePeakRssKb = bareRss;
  const double ratio = percentile(gameMs, 50) / percentile(bareMs, 50);
  std::printf(
      "startup: process start to the first painted start screen: median %.0f ms, best %.0f ms; "
      "a bare Qt Widgets window of %s: median %.0f ms, best %.0f ms; %.2fx the reference "
      "(target <= 1.30x; load %s-%s; 7 runs each, in turns)\n",
      percentile(gameMs, 50), percentile(gameMs, 0), sizeArg.c_str(), percentile(bareMs, 50),
      percentile(bareMs, 0), ratio, loadBefore.c_str(), machineLoad().c_str());
  std::printf("startup: peak RSS of a run that ends there %.1f MiB, the bare window's %.1f MiB\n",
              static_cast<double>(gameRss) / 1024, static_cast<double>(bareRss) / 1024);
  return ratio;
}

// A figure of this process's /proc status, in KiB.
long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return 0;
}

// Resident memory now.
long residentKb() {
  return statusKb("VmRSS:");
}

// The child of `memory`: a game in flight on the real clock for a while,
// with the resident memory after each step of getting there.
int flyForMemory(int seconds) {
  const long application = residentKb();
  GameShell shell(benchOptions(true));
  shell.start();
  settle();
  const long startScreen = residentKb();
  runFor(1500);  // the Earth picture is made meanwhile
  const long earth = residentKb();
  ShellFlight flight(shell);
  if (!flight.takeOff()) return 1;
  settle();
  const long cockpit = residentKb();
  QTimer supplies;
  QObject::connect(&supplies, &QTimer::timeout, [&] { flight.topUp(); });
  supplies.start(1000);
  runFor(seconds * 1000);
  std::printf("flying %d resident %ld peak %ld steps %ld %ld %ld %ld\n", flight.flying() ? 1 : 0,
              residentKb(), statusKb("VmHWM:"), application, startScreen, earth, cockpit);
  return 0;
}

void benchMemory() {
  const Child c = spawn(besideMe("velorim-gui-bench"), {"--fly-for-memory", "5"}, {});
  int flew = 0;
  long resident = 0, peak = 0, application = 0, startScreen = 0, earth = 0, cockpit = 0;
  std::sscanf(c.out.c_str(), "flying %d resident %ld peak %ld steps %ld %ld %ld %ld", &flew,
              &resident, &peak, &application, &startScreen, &earth, &cockpit);
  auto mib = [](long kb) { return static_cast<double>(kb) / 1024; };
  std::printf(
      "memory: a game in flight (radar, star field, 5 s on the real clock): peak RSS %.1f MiB, "
      "resident at the end %.1f MiB%s\n",
      mib(peak), mib(resident), flew ? "" : " [the pod was not flying: figure invalid]");
  if (gBarePeakRssKb > 0)
    std::printf(
        "memory: the bare Qt Widgets window's peak RSS %.1f MiB; the game's is %.1f MiB "
        "above it, %s\n",
        mib(gBarePeakRssKb), mib(peak - gBarePeakRssKb),
        times(static_cast<double>(peak), static_cast<double>(gBarePeakRssKb)).c_str());
  std::printf(
      "memory: resident after each step: the application and its libraries %.1f MiB, the start "
      "screen +%.1f, the Earth picture made +%.1f, the cockpit open and flying +%.1f, 5 s of "
      "flight +%.1f\n",
      mib(application), mib(startScreen - application), mib(earth - startScreen),
      mib(cockpit - earth), mib(resident - cockpit));
}

}  // namespace
}  // namespace velorim::bench

int main(int argc, char** argv) {
  using namespace velorim::bench;
  velorim::support::HeadlessApplication app(argc, argv);

  std::set<std::string> wanted;
  int seconds = 10, runs = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--fly-for-memory" && i + 1 < argc) return flyForMemory(std::atoi(argv[i + 1]));
    if (a == "--seconds" && i + 1 < argc)
      seconds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else
      wanted.insert(a);
  }
  auto want = [&](const char* what) { return wanted.empty() || wanted.count(what) > 0; };

  std::printf("velorim-gui-bench on the %s platform, Qt %s; load average %s before the run\n",
              qPrintable(QGuiApplication::platformName()), qVersion(), machineLoad().c_str());
  std::fflush(stdout);
  auto range = [](const char* what, std::vector<double> v) {
    if (v.size() < 2) return;
    std::sort(v.begin(), v.end());
    std::printf("range over %zu runs: %s %.2fx to %.2fx the reference\n", v.size(), what, v.front(),
                v.back());
  };
  if (want("update")) benchUpdate();
  std::fflush(stdout);
  std::vector<double> startups;
  if (want("startup") || want("memory"))
    for (int r = 0; r < runs; ++r) {
      startups.push_back(benchStartup());
      std::fflush(stdout);
    }
  if (want("memory")) benchMemory();
  std::fflush(stdout);
  std::vector<double> early, hour;
  if (want("cpu"))
    for (int r = 0; r < runs; ++r) {
      const CpuRun c = benchCpu(seconds);
      early.push_back(c.early);
      hour.push_back(c.hour);
      std::fflush(stdout);
    }
  range("start-up", startups);
  range("CPU early in flight", early);
  range("CPU with an hour's radar trail", hour);
  std::printf("load average %s after the run\n", machineLoad().c_str());
  return 0;
}
