#pragma once
// The desktop game around the core: the program, the core's Platform done with Qt,
// the four windows, the real-time driver and the key preview of the cockpit.
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "app/game/qt_platform.h"
#include "app/game/scale.h"
#include "core/model/recording_platform.h"
#include "core/screens/program.h"

class QKeyEvent;

namespace velorim::game {

class FormWindow;
class FrameKeeper;
class GameShell;
class PauseSign;

struct ShellOptions {
  double scale = 0;          // 0: the largest at which the cockpit fits the screen
  bool answerBoxes = false;  // boxes are answered at once instead of shown (velorim-shot)
  bool record = false;       // remember boxes, sounds, focus and links (tools and tests)
  bool realTime = true;      // false: the caller moves the game's time (advance)
  bool sound = true;
  bool scriptScreen = false;  // the screen size is the recording's, as a script sets it
  uint64_t seed = 0;          // 0: from the clock
  ProgramConfig config;
  // A layer between the program and the platform (the flight recorder, a
  // replay): given the platform, it returns what the program talks to.
  std::function<Platform&(Platform& inner)> platformLayer;
  QRect screen;  // the desktop area to use; empty: the primary screen's available area
  // The real clock in nanoseconds, for tests that move it themselves; empty: a steady
  // clock started with the shell.
  std::function<int64_t()> wallClock;
};

class GameShell : public QObject {
  Q_OBJECT
 public:
  explicit GameShell(ShellOptions options = {});
  ~GameShell() override;

  // Opens the start screen.
  void start();

  Program& program() { return *program_; }
  // What the game asked for (boxes, sounds, focus, links), with `record` or
  // `scriptScreen` set.
  RecordingPlatform& history();
  const Scale& scale() const { return scale_; }
  const ShellOptions& options() const { return options_; }

  // Every click, key and mouse move of the windows reaches the game here.
  void dispatch(const Event& e);
  // While locked, nothing the player does reaches the game (a replay plays it).
  void setInputLocked(bool locked) { inputLocked_ = locked; }
  bool inputLocked() const { return inputLocked_; }
  void setSoundPaused(bool paused) { qtPlatform_->holdSound(paused); }
  // Runs game code as a handler would run (tests and tools), then shows it.
  template <typename F>
  void run(F&& f) {
    emit changedDirectly();
    setClock();
    program_->runAsHandler(std::forward<F>(f));
    sync();
    arm();
  }
  // The desktop asks the game to end (a signal, a window destroyed from outside): the
  // program ends as "Sai do jogo" ends it, once no handler is running.
  void requestQuit();
  // Virtual time, when the shell does not run in real time.
  void advance(int64_t ms);
  // Shows the game's windows as they are now.
  void sync();

  FormWindow* window(Window w) const { return slots_[static_cast<size_t>(w)].window; }
  // The window a modal box belongs over.
  QWidget* topWindow() const;

  // The desktop area in pixels, and in twips for the game.
  QRect screenArea() const { return screen_; }
  ScreenSize screenTwips() const;
  // Where a window goes on the desktop for the place the game gives it.
  QPoint placeOf(Window w, const Control& form, const QSize& frame) const;

  void requestFocus(FocusTarget target);
  void setHourglass(bool on);

  // Pause: the game's time stops (no tick, the playing sound holds, no new one
  // starts) and the cockpit refuses keys and clicks but the pause keys, under
  // the "PAUSA" sign, until the game goes on where it stood. Only a shown,
  // enabled cockpit with no box up can be paused; false when refused.
  bool setPaused(bool on);
  bool paused() const { return pausedAt_.has_value(); }
  // The help of "Ajuda", from the cockpit (F1); false when refused.
  bool showHelpFromCockpit();

  // Benchmarks: at each wake of the real-time driver, when the earliest tick
  // was due and when the driver woke, in ms of the game's clock.
  void setWakeObserver(std::function<void(int64_t due, double woke)> f) {
    wakeObserver_ = std::move(f);
  }

 signals:
  void quitRequested();
  // A window of the game was made for its core window (each time it opens).
  void windowOpened(velorim::Window w, QWidget* window);
  // run() is about to change the game outside its inputs: a game changed so
  // cannot be replayed from its recording.
  void changedDirectly();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Slot {
    FormWindow* window = nullptr;
    const GameWindow* core = nullptr;  // the core window it shows
  };
  void setClock();
  // The game's time: the real clock less the time spent paused, in ms.
  int64_t gameNow() const;
  int64_t wallNs() const;
  bool canPause() const;
  bool cockpitKey(QKeyEvent* key);
  void arm();
  void onTimer();
  void syncSlot(Window w, const GameWindow* core);
  FormWindow* create(const GameWindow& core);
  void drop(Window w);
  void warmUp();

  ShellOptions options_;
  QRect screen_;
  Scale scale_;
  // The platform the game talks to: Qt's, answered and recorded as asked.
  std::unique_ptr<QtPlatform> qtPlatform_;
  std::unique_ptr<AnsweringPlatform> answering_;
  std::unique_ptr<RecordingPlatform> recording_;
  std::unique_ptr<Program> program_;
  std::array<Slot, kWindowCount> slots_{};
  std::unique_ptr<FrameKeeper> frames_;
  QTimer timer_;
  QElapsedTimer elapsed_;
  std::shared_future<QImage> earth_;
  std::optional<FocusTarget> pendingFocus_;
  bool hourglass_ = false;
  bool restorePointer_ = false;
  bool syncing_ = false;
  bool quit_ = false;
  bool warmed_ = false;
  bool inputLocked_ = false;
  std::function<void(int64_t, double)> wakeObserver_;
  // Pause: the wall time the pause began and all the time paused before it (ns), the
  // keys the game saw go down and not yet up, and those let go during the pause.
  std::optional<int64_t> pausedAt_;
  int64_t pausedNs_ = 0;
  std::vector<int> keysDown_;
  std::vector<int> releasedInPause_;
  QPointer<PauseSign> pauseSign_;
};

}  // namespace velorim::game
