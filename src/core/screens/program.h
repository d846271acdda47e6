#pragma once
// The program: the run's variables, the open windows and the one entry point
// through which every click, key and tick reaches the game.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/dispatch/event.h"
#include "core/dispatch/handlers.h"
#include "core/dispatch/input_observer.h"
#include "core/model/cockpit.h"
#include "core/model/platform.h"
#include "core/model/program_config.h"
#include "core/model/timers.h"
#include "core/model/vars.h"
#include "core/numeric/random.h"
#include "core/screens/windows.h"
#include "core/velorim_version.h"

namespace velorim {

inline constexpr int kVersionMajor = version::kMajor;
inline constexpr int kVersionMinor = version::kMinor;
inline constexpr int kVersionRevision = version::kPatch;

// Every change to the game happens inside runAsHandler (or, for tools that
// must act when no game runs, edit), through the Program::Edit it hands out;
// everything else reads the game through const accessors and moves it only
// with events, ticks and time.
class Program final : private WindowFlow {
 public:
  class Edit;

  Program(Platform& platform, std::unique_ptr<RandomSource> random, ProgramConfig config = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Program start: opens the start screen.
  void start();
  // Program end, as "Sai do jogo" ends it. Not while a handler runs.
  void quit();

  // The one entry point. Refuses (returns false) while a handler runs, for a
  // window that is not open or is disabled, and for a disabled or hidden control.
  bool dispatch(const Event& event);
  bool busy() const { return busy_; }
  // Runs `f` under the same rules as a handler: refused while another runs,
  // and ending the game inside it closes the cockpit. For tools and tests
  // that act on the game directly; `f` takes a Program::Edit& to change it,
  // or nothing when it only calls what is already its own.
  template <typename F>
  bool runAsHandler(F&& f);
  // Runs `f` with the game's state in hand, even after the program ended:
  // for tools that set the game up (a replay restoring its recording's start,
  // a scenario's `set`, `draw` and `rnd`), which are no handler and so are
  // neither refused once the game is over nor seen by the observer. Refused
  // only while a handler runs; dispatching from inside is refused too.
  template <typename F>
  bool edit(F&& f);

  // Someone told of every input and wake (a flight recorder); null for none.
  // It sees the game and changes nothing in it.
  void setObserver(InputObserver* observer) { observer_ = observer; }
  InputObserver* observer() const { return observer_; }

  // Time: drivers set the clock and deliver what falls due.
  void setTime(int64_t now) { clock_.set(now); }
  std::optional<int64_t> nextDue() const;
  // Delivers one tick of each timer due at the current time (real-time driver).
  void deliverDueTicks();
  // Advances virtual time to `until`, delivering every tick in time order.
  void advanceTo(int64_t until);

  // The game as it stands, for reading.
  Platform& platform() const { return platform_; }
  const Random& random() const { return random_; }
  const ProgramConfig& config() const { return config_; }
  const Clock& clock() const { return clock_; }
  const CockpitVars& vars() const { return vars_; }
  bool running() const { return running_; }
  // The open windows; each is null while its window is closed.
  const Cockpit* cockpit() const { return cockpit_.get(); }  // Form1
  const StartScreen* startScreen() const { return startScreen_ ? &*startScreen_ : nullptr; }
  const ControlPanel* controlPanel() const { return controlPanel_ ? &*controlPanel_ : nullptr; }
  const AboutBox* aboutBox() const { return aboutBox_ ? &*aboutBox_ : nullptr; }
  // A window of the game while it is open, null while it is closed.
  const GameWindow* window(Window w) const;
  // The window's own control (Form1, Form2, Form3, frmAbout) while it is open.
  const Control* form(Window w) const {
    const GameWindow* win = window(w);
    return win ? &win->form() : nullptr;
  }

 private:
  // Tests only: changes the game behind every handler and the recorder's back.
  friend struct ProgramBackDoor;

  GameWindow* editableWindow(Window w);
  // Window flow, also used by handlers.
  void openStartScreen();
  void openCockpit();
  void closeCockpit();
  void openControlPanel() override;
  void closeControlPanel();
  void openAbout();
  void closeAbout();
  GameWindow* openLeftOver(Window w);

  void route(const Event& event);
  void routeCockpit(const Event& event);
  void routeControlPanel(const Event& event);
  void routeStartScreen(const Event& event);
  void routeAbout(const Event& event);
  void tick(TimerId id);
  // A tick a driver delivers: a handler like any event, but not an input.
  void deliver(TimerId id);
  template <typename F>
  void call(F& f);

  Platform& platform_;
  Random random_;
  ProgramConfig config_;
  Clock clock_;
  CockpitVars vars_;
  CockpitHandlers handlers_;
  std::unique_ptr<Cockpit> cockpit_;
  std::optional<StartScreen> startScreen_;
  std::optional<ControlPanel> controlPanel_;
  std::optional<AboutBox> aboutBox_;
  bool running_ = true;
  bool busy_ = false;
  InputObserver* observer_ = nullptr;
};

// The game's state in hand, lent to the function of runAsHandler or edit for
// its call: only Program makes one, and none is copied.
class Program::Edit {
 public:
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;

  CockpitVars& vars() { return p_.vars_; }
  Random& random() { return p_.random_; }
  // Tests that watch or stand in for a handler.
  CockpitHandlers& handlers() { return p_.handlers_; }
  Cockpit* cockpit() { return p_.cockpit_.get(); }
  StartScreen* startScreen() { return p_.startScreen_ ? &*p_.startScreen_ : nullptr; }
  GameWindow* window(Window w) { return p_.editableWindow(w); }
  Control* form(Window w) {
    GameWindow* win = window(w);
    return win ? &win->form() : nullptr;
  }
  // For replays: the control panel, or the about box over it, as a recording found it
  // left open at "Inicia" (a death while the panel was up leaves it over the start
  // screen). Opened shown with its design values (the about box with its links); the
  // replay then writes its controls back. Null for any other window, or the about box
  // without the panel.
  GameWindow* openLeftOver(Window w) { return p_.openLeftOver(w); }

 private:
  friend class Program;
  explicit Edit(Program& p) : p_(p) {}
  Program& p_;
};

// Calls `f` with an Edit, or with nothing when it takes none.
template <typename F>
void Program::call(F& f) {
  if constexpr (std::is_invocable_v<F&, Edit&>) {
    Edit e(*this);
    f(e);
  } else {
    f();
  }
}

template <typename F>
bool Program::runAsHandler(F&& f) {
  if (busy_ || !running_) return false;
  {
    // Cleared however the handler leaves: an exception other than the game's end
    // passes on to the caller, and the dispatcher takes the next input.
    struct Idle {
      bool& busy;
      ~Idle() { busy = false; }
    } idle{busy_};
    busy_ = true;
    try {
      call(f);
    } catch (const GameEnded&) {
      closeCockpit();
    }
  }
  if (observer_) observer_->settled();
  return true;
}

template <typename F>
bool Program::edit(F&& f) {
  if (busy_) return false;
  struct Idle {
    bool& busy;
    ~Idle() { busy = false; }
  } idle{busy_};
  busy_ = true;
  call(f);
  return true;
}

}  // namespace velorim
