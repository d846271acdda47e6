/*
 * Plays a plan of player inputs either through the real windows or in the core alone, and turns
 * finished or replayed games into JSON dumps that can be compared. The core is used to search for
 * seeds whose game ends as the plan aims, since the ending depends on the seed as well as the
 * inputs. The windowed path keeps each saved game's file together with a dump of the program at
 * that moment. Recordings can then be replayed in a separate simulator process or in a shell with
 * its input locked.
 */
#include "record_support.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <stdexcept>

#include "app/game/form_window.h"
#include "record/format.h"
#include "record/replay.h"
#include "sim/dump.h"
#include "support/headless.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {

namespace {

// Codes without a case of their own all become D, so a plan using a new key needs a case here
// first.
int qtKey(int code) {
  switch (code) {
    case 32:
      return Qt::Key_Space;
    case 37:
      return Qt::Key_Left;
    case 38:
      return Qt::Key_Up;
    case 39:
      return Qt::Key_Right;
    case 40:
      return Qt::Key_Down;
    case 90:
      return Qt::Key_Z;
    default:
      return Qt::Key_D;
  }
}

}  // namespace

// The recording exists before the shell starts because the platform layer callback uses it, while
// attaching needs the started shell.
RecordedShell::RecordedShell(uint64_t seed, const QString& folder, bool realTime)
    : log_(folder), recording_(std::make_unique<game::GameRecording>(log_)) {
  game::ShellOptions o = support::headlessOptions(seed);
  o.realTime = realTime;
  o.answerBoxes = !realTime;  // on the real clock a test closes each box itself
  o.platformLayer = [this](Platform& inner) -> Platform& { return recording_->layer(inner); };
  shell_ = support::startShell(o);
  recording_->attach(*shell_);
  QObject::connect(recording_.get(), &game::GameRecording::saved, [this](const QString& file) {
    // The shell's history spans all its games, so only what came after the marks is copied: with 3
    // boxes at the mark and 5 now, the dump gets the last 2.
    RecordingPlatform game;
    const RecordingPlatform& h = shell_->history();
    game.boxes.assign(h.boxes.begin() + static_cast<std::ptrdiff_t>(boxesAt_), h.boxes.end());
    game.sounds.assign(h.sounds.begin() + static_cast<std::ptrdiff_t>(soundsAt_), h.sounds.end());
    kept.push_back({file, sim::dumpJson(shell_->program(), game)});
  });
}

// Runs before the members are destroyed, so the shell ends while the recording it is layered on
// still exists.
RecordedShell::~RecordedShell() {
  support::endShell(shell_);
}

void RecordedShell::markGameStart() {
  boxesAt_ = shell_->history().boxes.size();
  soundsAt_ = shell_->history().sounds.size();
}

// Inputs go through real controls with events settled between them, and any step may close a
// window, so windows are looked up again before each use.
void RecordedShell::play(const Plan& plan) {
  game::GameShell& s = *shell_;
  Program& p = s.program();
  markGameStart();
  for (const Step& step : plan.steps) {
    if (!p.running()) return;
    switch (step.kind) {
      case Step::Click:
      case Step::Check:
        support::clickControl(s, step.window, step.control);
        break;
      case Step::ClickUntilClosed:
        for (int i = 0; i < step.count && p.cockpit(); ++i)
          support::clickControl(s, step.window, step.control);
        break;
      case Step::Press:
        for (int i = 0; i < step.count && s.window(Window::Cockpit); ++i) {
          QTest::keyClick(s.window(Window::Cockpit)->windowHandle(),
                          static_cast<Qt::Key>(qtKey(step.code)));
          support::settle();
        }
        break;
      case Step::Wait:
        // Time passes in slices of at most 5000 ms, so 12000 becomes 5000, 5000 and 2000, and the
        // wait stops early once the cockpit is gone.
        for (int64_t done = 0; done < step.ms && p.cockpit(); done += 5000) {
          s.advance(std::min<int64_t>(5000, step.ms - done));
          support::settle();
        }
        break;
      case Step::Finish:
        // A control panel already open is answered first; only if the cockpit is still there does
        // the cockpit's own button lead to a second click in the panel.
        if (s.window(Window::ControlPanel))
          support::clickControl(s, Window::ControlPanel, "Command3");
        if (s.window(Window::Cockpit)) {
          support::clickControl(s, Window::Cockpit, "Command7");
          support::clickControl(s, Window::ControlPanel, "Command3");
        }
        break;
      case Step::Quit:
        s.requestQuit();
        support::settle();
        break;
    }
  }
}

// Must treat each step as the windowed player does, or a seed found here may end differently
// there. Gives the first game only, or nothing if no game was recorded.
std::optional<Recording> recordInCore(const Plan& plan, uint64_t seed) {
  RecordedRun run(seed);
  for (const Step& step : plan.steps) {
    if (!run.program().running()) break;
    switch (step.kind) {
      case Step::Click:
        run.click(step.window, step.control);
        break;
      case Step::Check:
        run.check(step.window, step.control, 1);
        break;
      case Step::ClickUntilClosed:
        for (int i = 0; i < step.count && run.open(Window::Cockpit); ++i)
          run.click(step.window, step.control);
        break;
      case Step::Press:
        run.press(step.code, step.count);
        break;
      case Step::Wait:
        run.wait(step.ms);
        break;
      case Step::Finish:
        if (run.open(Window::ControlPanel)) run.click(Window::ControlPanel, "Command3");
        if (run.open(Window::Cockpit)) {
          run.click(Window::Cockpit, "Command7");
          run.click(Window::ControlPanel, "Command3");
        }
        break;
      case Step::Quit:
        run.program().quit();
        break;
    }
  }
  if (run.games.empty()) return std::nullopt;
  return std::move(run.games[0].recording);
}

// A run without a recording counts as in progress, which no listed plan aims at, so the seed
// search never accepts it.
Ending endingInCore(const Plan& plan, uint64_t seed) {
  const std::optional<Recording> r = recordInCore(plan, seed);
  return r ? r->summary.ending : Ending::InProgress;
}

// Tries seeds from 1 up to and including the limit, in order, and stops once enough are found. The
// result can be shorter than wanted, or empty.
std::vector<uint64_t> seedsFor(const Plan& plan, size_t wanted, uint64_t tries) {
  std::vector<uint64_t> seeds;
  for (uint64_t seed = 1; seed <= tries && seeds.size() < wanted; ++seed)
    if (endingInCore(plan, seed) == plan.aim) seeds.push_back(seed);
  return seeds;
}

const Plan& plan(std::string_view name) {
  for (const Plan& p : plans())
    if (p.name == name) return p;
  throw std::logic_error("no plan " + std::string(name));
}

// Start times rise by 60000 ms per flight, giving each its own place in time. The dereferences
// hold because a matching seed has already produced a recording.
SampleLog::SampleLog() : log(dir.path() + "/voos") {
  int64_t at = 1760000000000;
  for (uint64_t seed : seedsFor(plan("reentry_success"), 2, 100)) {
    Recording r = *recordInCore(plan("reentry_success"), seed);
    r.startedAtMs = at += 60000;
    game::keepFlight(log, r);
    successes.push_back(std::move(r));
  }
  for (const char* name : {"reentry_destroyed", "finalizar"}) {
    const std::vector<uint64_t> seeds = seedsFor(plan(name), 1, 100);
    if (seeds.empty()) continue;
    Recording r = *recordInCore(plan(name), seeds[0]);
    r.startedAtMs = at += 60000;
    // Overwritten on each pass, so it ends as the path from the last plan that found a seed.
    newest = game::keepFlight(log, r);
  }
  // Its start time is earlier than that of the other flights, so the unreadable file does not take
  // the place of the newest.
  broken = log.folder() + "/" + game::FlightLog::fileName(1500000000000);
  QFile f(broken);
  if (f.open(QIODevice::WriteOnly)) f.write("VLR? not really\n");
}

// A crash gives status -1, while a failed start or a run beyond 60 seconds returns the result
// untouched.
SimRun simReplay(const QString& file, bool dump) {
  QProcess sim;
  QStringList args{QStringLiteral("--replay"), file};
  if (dump) args << QStringLiteral("--dump");
  sim.start(QStringLiteral(VELORIM_SIM), args);
  SimRun r;
  if (!sim.waitForFinished(60000)) return r;
  r.status = sim.exitStatus() == QProcess::NormalExit ? sim.exitCode() : -1;
  r.out = sim.readAllStandardOutput().toStdString();
  r.err = sim.readAllStandardError().toStdString();
  return r;
}

// The failure pointer must not be null: it is written on both paths. A dump is returned even when
// the replay reports a failure, so callers need to check both.
std::string windowReplayDump(const QString& file, std::string* failure) {
  LoadResult loaded = loadFile(QFile::encodeName(file).toStdString());
  if (auto* e = std::get_if<LoadError>(&loaded)) {
    *failure = e->english();
    return {};
  }
  const Recording& rec = std::get<Recording>(loaded);
  Replay replay(rec, Replay::Deferred{});
  // Setting the lowest bit keeps the seed from being zero: 6 becomes 7, and 7 stays 7.
  game::ShellOptions o = support::headlessOptions(rec.randomState | 1);
  o.answerBoxes = true;
  o.record = false;
  o.config = rec.config;
  o.platformLayer = [&](Platform& inner) -> Platform& { return replay.layer(inner); };
  auto shell = support::startShell(o);
  replay.attach(shell->program());
  shell->setInputLocked(true);
  // Windows are synced at steps 0, 200, 400 and so on rather than every step; the sync after the
  // loop covers the remainder.
  for (int n = 0; !replay.done(); ++n) {
    replay.step();
    if (n % 200 == 0 && shell->program().running()) shell->sync();
  }
  if (shell->program().running()) shell->sync();
  support::settle();
  // Taken before the shell ends, since it reads the live program.
  std::string dump = sim::dumpJson(shell->program(), replay.history());
  *failure = replay.failure();
  support::endShell(shell);
  return dump;
}

}  // namespace velorim::record::testing
