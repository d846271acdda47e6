#pragma once
// The program: the run's variables, the open windows and the one entry point
// through which every click, key and tick reaches the game.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/cockpit.h"
#include "model/platform.h"
#include "model/timers.h"
#include "model/vars.h"
#include "numeric/random.h"
#include "screens/windows.h"
#include "velorim_version.h"

namespace velorim {

inline constexpr std::string_view kProgramTitle = "Velorim";
inline constexpr int kVersionMajor = version::kMajor;
inline constexpr int kVersionMinor = version::kMinor;
inline constexpr int kVersionRevision = version::kPatch;

enum class Window : uint8_t { Cockpit, ControlPanel, StartScreen, About };

struct Event {
  enum class Type : uint8_t {
    Click,    // window + control (empty control: the window's background)
    Check,    // a check box set to `value` by the player
    KeyDown,  // cockpit key, code in `value`
    KeyUp,
    MouseMove,  // window + control under the mouse (empty: background)
    Close,      // the window's close box
    Tick,       // `timer`
  };
  Type type = Type::Click;
  Window window = Window::Cockpit;
  std::string_view control;
  int index = -1;
  int value = 0;
  TimerId timer = TimerId::Timer1;

  static Event make(Type type, Window window, std::string_view control = {}, int index = -1,
                    int value = 0) {
    Event e;
    e.type = type;
    e.window = window;
    e.control = control;
    e.index = index;
    e.value = value;
    return e;
  }
  static Event click(Window w, std::string_view control = {}, int index = -1) {
    return make(Type::Click, w, control, index);
  }
  static Event check(Window w, std::string_view control, int value) {
    return make(Type::Check, w, control, -1, value);
  }
  static Event keyDown(int code) { return make(Type::KeyDown, Window::Cockpit, {}, -1, code); }
  static Event keyUp(int code) { return make(Type::KeyUp, Window::Cockpit, {}, -1, code); }
  static Event mouseMove(Window w, std::string_view control = {}, int index = -1) {
    return make(Type::MouseMove, w, control, index);
  }
  static Event close(Window w) { return make(Type::Close, w); }
  static Event tick(TimerId id) {
    Event e;
    e.type = Type::Tick;
    e.timer = id;
    return e;
  }
};

// Handlers of the cockpit by designer name, registered by each game area.
using CockpitHandler = void (*)(Cockpit&);
using KeyHandler = void (*)(Cockpit&, int keyCode);
struct CockpitHandlers {
  std::unordered_map<std::string_view, CockpitHandler> click;
  std::array<CockpitHandler, kTimerCount> tick{};
  KeyHandler keyDown = nullptr;
  KeyHandler keyUp = nullptr;
};

struct ProgramConfig {
  char decimalSeparator = ',';
  // The about box's links: an e-mail address and two web pages.
  std::array<std::string, 3> links = {"mailto:contato@example.com", "https://velorim.example.org/",
                                      "https://www.example.net/jogos/"};
};

class Program {
 public:
  Program(Platform& platform, std::unique_ptr<RandomSource> random, ProgramConfig config = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Program start: opens the start screen.
  void start();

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
    busy_ = true;
    try {
      f();
    } catch (const GameEnded&) {
      closeCockpit();
    }
    busy_ = false;
    return true;
  }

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

  std::unique_ptr<Cockpit> cockpit;  // Form1, while open
  std::optional<StartScreen> form3;
  std::optional<ControlPanel> form2;
  std::optional<AboutBox> about;
  bool running = true;

  // Window flow, also used by handlers.
  void openStartScreen();
  void openCockpit();
  void closeCockpit();
  void openControlPanel();
  void closeControlPanel();
  void openAbout();
  void closeAbout();

 private:
  void route(const Event& event);
  void routeCockpit(const Event& event);
  void routeControlPanel(const Event& event);
  void routeStartScreen(const Event& event);
  void routeAbout(const Event& event);
  void tick(TimerId id);
  bool busy_ = false;
};

// "Controle Geral" (Command7), also pressed by the reentry verdict.
void openControlPanelClick(Cockpit& c);

// Every area adds its handlers here.
void registerSystemsHandlers(CockpitHandlers& h);
void registerFlightHandlers(CockpitHandlers& h);
void registerSwitchesHandlers(CockpitHandlers& h);
void registerStarfieldHandlers(CockpitHandlers& h);

}  // namespace velorim
