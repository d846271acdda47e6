/*
 * Records the games a shell plays, replays them in the core alone and compares the JSON dumps of
 * both end states. Platform calls pass from the program to the watch, its flight recorder, the
 * history of boxes and sounds, and then the inner platform; inputs reach the recorder through the
 * observer interface. The layer has to be in place while the shell is built and the watch attached
 * afterwards, an order makeWatchedShell keeps. Outcomes add up in counters shared by the whole
 * process.
 */
#include "replay_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryFile>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/game/shell.h"
#include "core/model/recording_platform.h"
#include "record/format.h"
#include "record/recorder.h"
#include "record/replay.h"
#include "sim/dump.h"

namespace velorim::support {

namespace {

// Defined ahead of gSummary: statics of one source file are destroyed in reverse order, so the
// counts are still there when its destructor prints them.
ReplayCounts gCounts;
std::function<void(const std::string&)> gReport;

// Printed once, as the test program ends, when it watched any game.
struct Summary {
  ~Summary() {
    const ReplayCounts& c = gCounts;
    if (c.replayed + c.failed + c.changedDirectly + c.unfinished + c.ownObserver == 0) return;
    std::fprintf(stderr,
                 "replay check: %d games replayed headless to their live state, %d did not; left "
                 "out: %d changed directly by the test, %d ended inside a handler; %d shells "
                 "checked by their own recorder\n",
                 c.replayed, c.failed, c.changedDirectly, c.unfinished, c.ownObserver);
  }
} gSummary;

// A handler set through onReplayMismatch comes first, then the running test, which fails; outside
// a test the message goes to stderr. The failure is counted whichever way it goes.
void report(const std::string& what) {
  ++gCounts.failed;
  if (gReport) {
    gReport(what);
  } else if (::testing::UnitTest::GetInstance()->current_test_info()) {
    ADD_FAILURE() << what;
  } else {
    std::fprintf(stderr, "replay check: %s\n", what.c_str());
    std::fflush(stderr);
  }
}

// The JSON path of the first place where two dumps differ, with both values.
std::string firstDifference(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b,
                            const std::string& path) {
  // Live keys are walked before keys found only in the replay. For {"b":[1,2]} live and
  // {"b":[1,3]} replayed, the path grows to /b/1 and the result is "/b/1: 2 live, 3 replayed".
  if (a.type() == b.type() && a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      const std::string at = path + "/" + it.key();
      if (!b.contains(it.key())) return at + ": missing from the replay";
      const std::string d = firstDifference(it.value(), b.at(it.key()), at);
      if (!d.empty()) return d;
    }
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key())) return path + "/" + it.key() + ": only in the replay";
    return {};
  }
  if (a.type() == b.type() && a.is_array()) {
    // The shared length is compared first, so a changed entry is named before a mere difference in
    // size.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      const std::string d = firstDifference(a[i], b[i], path + "/" + std::to_string(i));
      if (!d.empty()) return d;
    }
    if (a.size() != b.size())
      return path + ": " + std::to_string(a.size()) + " entries live, " + std::to_string(b.size()) +
             " replayed";
    return {};
  }
  if (a == b) return {};
  const auto shown = [](const nlohmann::ordered_json& j) {
    const std::string text = j.dump();
    // A longer text is cut to 77 bytes plus three dots, which makes 80 again.
    return text.size() <= 80 ? text : text.substr(0, 77) + "...";
  };
  return path + ": " + shown(a) + " live, " + shown(b) + " replayed";
}

// Keeps a recording that failed, for velorim-sim --replay; its path, or why not.
std::string keep(const record::Recording& r) {
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/velorim-unreplayed-XXXXXX.vlr"));
  // Otherwise the file would be deleted with this local object on return.
  file.setAutoRemove(false);
  const std::string bytes = record::encode(r);
  if (!file.open() || file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                          static_cast<qint64>(bytes.size()))
    return "(the recording could not be kept)";
  return file.fileName().toStdString();
}

// What the program asked of the desktop during one game, as the dump shows it.
class GameHistory final : public Platform {
 public:
  void setInner(Platform& inner) { inner_ = &inner; }
  // Starts from empty lists, so boxes and sounds from before this game stay out of its dump.
  void begin() {
    on_ = true;
    seen_ = RecordingPlatform();
  }
  void stop() { on_ = false; }
  const RecordingPlatform& seen() const { return seen_; }

  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override {
    // Noted before the inner call, which may not return until the box is closed.
    if (on_) seen_.boxes.push_back({std::string(title), std::string(text), icon});
    inner_->messageBox(title, text, icon);
  }
  void playSound(std::string_view name) override {
    if (on_) seen_.sounds.emplace_back(name);
    inner_->playSound(name);
  }
  void focus(FocusTarget target) override { inner_->focus(target); }
  void setScreenPointer(ScreenPointer p) override { inner_->setScreenPointer(p); }
  int openAddress(std::string_view address) override { return inner_->openAddress(address); }
  ScreenSize screenSize() const override { return inner_->screenSize(); }

 private:
  Platform* inner_ = nullptr;
  bool on_ = false;
  RecordingPlatform seen_;
};

// Stands between the program and its platform and watches its inputs through
// a flight recorder of its own. Owned by the shell (a child), so it lives as
// long as the program.
class ReplayWatch final : public QObject, public Platform, public InputObserver {
 public:
  static constexpr const char* kName = "velorim-replay-watch";

  // Runs while the shell is being built: program_ is still null, so fresh() makes a recorder
  // without attaching it.
  Platform& layer(Platform& inner) {
    history_.setInner(inner);
    fresh();
    return *this;
  }

  void attach(game::GameShell& shell) {
    setObjectName(kName);
    setParent(&shell);
    program_ = &shell.program();
    QObject::connect(&shell, &game::GameShell::changedDirectly, this, [this] { changed(); });
    recorder_->attach(*program_);
    // Set after the recorder attaches, so that the watch ends up as the observer and passes each
    // input on. If another observer replaces it later, watching() turns false.
    program_->setObserver(this);
  }

  // The shell ends: a game still going on is checked as it stands.
  void finish() {
    if (!watching()) {
      ++gCounts.ownObserver;
      return;
    }
    const record::Recording* current = recorder_->current();
    if (!current) return;
    // Inside a handler the state lies between two settled ones, which a replay of whole inputs
    // cannot be compared with.
    if (program_->busy()) {
      ++gCounts.unfinished;
      return;
    }
    const record::Recording r = *current;
    check(r, sim::dumpJson(*program_, history_.seen()), program_->clock().now());
    // The new recorder holds no game, so the shell's teardown cannot bring this one to a second
    // check.
    fresh();
  }

  // Platform
  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override {
    // The program knows only the watch, which lets fresh() swap the recorder underneath it.
    recorder_->messageBox(title, text, icon);
  }
  void playSound(std::string_view name) override { recorder_->playSound(name); }
  void focus(FocusTarget target) override { recorder_->focus(target); }
  void setScreenPointer(ScreenPointer p) override { recorder_->setScreenPointer(p); }
  int openAddress(std::string_view address) override { return recorder_->openAddress(address); }
  ScreenSize screenSize() const override { return recorder_->screenSize(); }

  // InputObserver
  void eventAccepted(const Event& event) override { recorder_->eventAccepted(event); }
  void ticksDue() override { recorder_->ticksDue(); }
  void cockpitOpening(bool hardMode) override { recorder_->cockpitOpening(hardMode); }
  void cockpitClosed() override { recorder_->cockpitClosed(); }
  void quitting() override { recorder_->quitting(); }
  void settled() override { recorder_->settled(); }

 private:
  bool watching() const { return program_ && program_->observer() == this; }

  // A recorder between games: the next "Inicia" begins the next recording.
  void fresh() {
    history_.stop();
    recorder_ = std::make_unique<record::FlightRecorder>();
    recorder_->wrap(history_);
    // A constant wall time keeps recordings independent of when the test runs.
    recorder_->setWallClock([] { return int64_t{1700000000000}; });
    recorder_->onStarted([this] { history_.begin(); });
    // The recorder is kept for the next game; calling fresh() here would destroy it inside its own
    // callback.
    recorder_->onFinished([this](record::Recording&& r) {
      history_.stop();
      check(r, sim::dumpJson(*program_, history_.seen()), std::nullopt);
    });
    if (program_) {
      recorder_->attach(*program_);
      program_->setObserver(this);
    }
  }

  // The test is about to change the game itself: the game so far is dropped.
  void changed() {
    // With no recording under way there is no game to drop, and the change is not counted.
    if (!watching() || !recorder_->recording()) return;
    ++gCounts.changedDirectly;
    fresh();
  }

  // `liveClock`: the clock of a game still going on, which may stand after its last input.
  void check(const record::Recording& r, const std::string& live,
             std::optional<int64_t> liveClock) {
    record::Replay replay(r);
    if (!replay.run()) {
      report("a game played through the windows does not replay from its recording: " +
             replay.failure() + "; recording kept as " + keep(r));
      return;
    }
    // The replay stops at the last input. If that came at 3000 ms and the live clock stands at
    // 3500, the replay's clock is moved to 3500 before its dump is taken.
    if (liveClock) replay.program().setTime(*liveClock);
    const std::string replayed = sim::dumpJson(replay.program(), replay.history());
    // The texts must match exactly; they are parsed only to name the place where they part.
    if (replayed == live) {
      ++gCounts.replayed;
      return;
    }
    const std::string where =
        firstDifference(nlohmann::ordered_json::parse(live),
                        nlohmann::ordered_json::parse(replayed), std::string());
    report(
        "a game played through the windows replays headless to another state than it "
        "reached live, first at " +
        where + "; recording kept as " + keep(r));
  }

  Program* program_ = nullptr;
  GameHistory history_;
  std::unique_ptr<record::FlightRecorder> recorder_;
};

}  // namespace

ReplayCounts replayCounts() {
  return gCounts;
}

void onReplayMismatch(std::function<void(const std::string&)> f) {
  // An empty function brings back the reports through the running test or stderr.
  gReport = std::move(f);
}

namespace detail {

std::unique_ptr<game::GameShell> makeWatchedShell(const game::ShellOptions& options) {
  auto watch = std::make_unique<ReplayWatch>();
  game::ShellOptions o = options;
  // The caller's own layer, if any, goes on first and the watch around it, so the program meets
  // the watch first. The raw pointer stays valid because the watch is handed to the shell, not
  // moved.
  o.platformLayer = [w = watch.get(), outer = options.platformLayer](Platform& inner) -> Platform& {
    return w->layer(outer ? outer(inner) : inner);
  };
  auto shell = std::make_unique<game::GameShell>(o);
  // Released only once the shell exists: had its constructor thrown, the unique_ptr would still
  // free the watch.
  watch.release()->attach(*shell);  // the shell owns it from here
  return shell;
}

void finishWatch(game::GameShell& shell) {
  // ReplayWatch declares no Q_OBJECT, so it is looked up as a plain QObject by name and then cast.
  // A shell without a watch is left alone.
  auto* child =
      shell.findChild<QObject*>(QLatin1String(ReplayWatch::kName), Qt::FindDirectChildrenOnly);
  if (auto* w = dynamic_cast<ReplayWatch*>(child)) w->finish();
}

}  // namespace detail

}  // namespace velorim::support
