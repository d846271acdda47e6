#pragma once
// The program: the run's variables, the open windows and the one entry point
// through which every click, key and tick reaches the game.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

class Program final : private WindowFlow {
 public:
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
  // that act on the game directly.
  template <typename F>
  bool runAsHandler(F&& f) {
    if (busy_ || !running) return false;
    {
      // Cleared however the handler leaves: an exception other than the game's end
      // passes on to the caller, and the dispatcher takes the next input.
      struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
      } idle{busy_};
      busy_ = true;
      try {
        f();
      } catch (const GameEnded&) {
        closeCockpit();
      }
    }
    if (observer_) observer_->settled();
    return true;
  }

  // Someone told of every input and wake (a flight recorder); null for none.
  // It sees the game and changes nothing in it.
  void setObserver(InputObserver* observer) { observer_ = observer; }
  InputObserver* observer() const { return observer_; }

  // Time: drivers set the clock and deliver what falls due.
  std::optional<int64_t> nextDue();
  // Delivers one tick of each timer due at the current time (real-time driver).
  void deliverDueTicks();
  // Advances virtual time to `until`, delivering every tick in time order.
  void advanceTo(int64_t until);

  Platform& platform;
  Random random;
  ProgramConfig config;
  Clock clock;
  CockpitVars vars;
  CockpitHandlers handlers;

  // The open windows; each is empty while its window is closed.
  std::unique_ptr<Cockpit> cockpit;  // Form1
  std::optional<StartScreen> startScreen;
  std::optional<ControlPanel> controlPanel;
  std::optional<AboutBox> aboutBox;
  bool running = true;

  // A window of the game while it is open, null while it is closed.
  GameWindow* window(Window w);
  // The window's own control (Form1, Form2, Form3, frmAbout) while it is open.
  Control* form(Window w) {
    GameWindow* win = window(w);
    return win ? &win->form() : nullptr;
  }

  // Window flow, also used by handlers.
  void openStartScreen();
  void openCockpit();
  void closeCockpit();
  void openControlPanel() override;
  void closeControlPanel();
  void openAbout();
  void closeAbout();
  // For replays: the control panel, or the about box over it, as a recording found it
  // left open at "Inicia" (a death while the panel was up leaves it over the start
  // screen). Opened shown with its design values (the about box with its links); the
  // replay then writes its controls back. Null for any other window, or the about box
  // without the panel.
  GameWindow* openLeftOver(Window w);

 private:
  void route(const Event& event);
  void routeCockpit(const Event& event);
  void routeControlPanel(const Event& event);
  void routeStartScreen(const Event& event);
  void routeAbout(const Event& event);
  void tick(TimerId id);
  // A tick a driver delivers: a handler like any event, but not an input.
  void deliver(TimerId id);
  bool busy_ = false;
  InputObserver* observer_ = nullptr;
};

}  // namespace velorim
