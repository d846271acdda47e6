// velorim-fuzz-core: random player input through the one dispatch entry
// point, with the game's invariants checked after every event and tick.
//
// The program is built as velorim-sim builds it (seed 1, decimal comma, a
// 1920 x 1080 screen), so the script printed on a failure replays the same
// game in velorim-sim. VELORIM_FUZZ_SCRIPT=1 prints each input's scenario on
// standard output, once: libFuzzer runs an input a second time when it
// suspects a leak, and that run stays silent.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/recording_platform.h"
#include "core/screens/program.h"
#include "event_codec.h"

namespace velorim::fuzz {

namespace {

// One input stays short: a quarter of an hour of game time at most, and a
// bounded number of dispatched events.
constexpr int64_t kGameTimeBudget = 15 * 60 * 1000;
constexpr int kEventBudget = 4000;
constexpr size_t kLogLimit = 30000;
constexpr size_t kViewPoints = 101;       // one frame of the star field
constexpr size_t kSurfacePoints = 10000;  // far more than the radar scope's pixels

// Bytes are uint8_t: their range holds by construction, and every change
// goes through the refusing store.
static_assert(std::is_same_v<decltype(CockpitVars::EnergyDrain), uint8_t>);
static_assert(std::is_same_v<decltype(CockpitVars::AirRate), uint8_t>);
static_assert(std::is_same_v<decltype(CockpitVars::ThrustCost), uint8_t>);
static_assert(std::is_same_v<decltype(CockpitVars::SolarDecay), uint8_t>);
static_assert(std::is_same_v<decltype(CockpitVars::ComputerDamage), uint8_t>);
static_assert(std::is_same_v<decltype(CockpitVars::DeflectorCharge), uint8_t>);

std::string g_script;           // the commands run so far, as a scenario
bool g_echo = false;            // VELORIM_FUZZ_SCRIPT is set
bool g_echoThis = false;        // this run prints its commands
std::vector<uint8_t> g_echoed;  // the last input whose scenario was printed

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr,
               "\nvelorim-fuzz-core: invariant broken: %s\n"
               "--- scenario that reproduces it (velorim-sim) ---\n%s--- end ---\n",
               what.c_str(), g_script.c_str());
  std::fflush(stderr);
  __builtin_trap();
}

size_t characters(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char ch : utf8) n += (ch & 0xC0) != 0x80;
  return n;
}

// Answers every box at once, and while one is up plays the impatient driver:
// a tick and a click arrive and must both be refused.
class CheckingPlatform final : public RecordingPlatform {
 public:
  Program* program = nullptr;
  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override {
    RecordingPlatform::messageBox(title, text, icon);
    if (!program) return;
    if (!program->busy()) broken("a message box outside a handler: " + std::string(text));
    for (int i = 0; i < kTimerCount; ++i)
      if (program->dispatch(Event::tick(static_cast<TimerId>(i))))
        broken("a tick was delivered while a message box was up");
    if (program->dispatch(Event::click(Window::Cockpit, "Command7")) ||
        program->dispatch(Event::click(Window::ControlPanel, "Command3")))
      broken("a click was handled while a message box was up");
  }
};

struct Before {
  const Cockpit* cockpit = nullptr;
  bool cockpitShown = false;
  size_t boxes = 0;
};

Before snapshot(const Program& p, const CheckingPlatform& platform) {
  return {p.cockpit(), p.cockpit() && p.cockpit()->Form1.Visible, platform.boxes.size()};
}

void checkGeometry(const Control& c) {
  const float values[] = {c.Left, c.Top, c.Width, c.Height, c.X1, c.Y1, c.X2, c.Y2};
  for (float v : values)
    if (std::isnan(v)) broken(std::string(c.name) + " has a coordinate that is not a number");
  if (c.BackColor > 0x00FFFFFF || c.ForeColor > 0x00FFFFFF)
    broken(std::string(c.name) + " has a colour outside 0x00BBGGRR");
  if (c.Width < 0 || c.Height < 0)
    broken(std::string(c.name) + " has a negative size (" + std::to_string(c.Width) + " x " +
           std::to_string(c.Height) + ")");
}

void checkVars(const CockpitVars& v) {
  const double numbers[] = {v.ThrustStep,      v.ForwardSpeed, v.HorizontalSpeed, v.VerticalSpeed,
                            v.MainEngineState, v.ReentryEnded, v.MeteorState,     v.EarthLost,
                            v.HeatEvents,      v.SolarLevel,   v.CollisionCourse, v.MeteorX,
                            v.ClockMinutes,    v.ClockSeconds, v.OrbitalPlane};
  for (double x : numbers)
    if (std::isnan(x)) broken("a cockpit variable is not a number");
  for (const Star& s : v.Stars)
    if (std::isnan(s.X) || std::isnan(s.Y) || std::isnan(s.VX) || std::isnan(s.VY))
      broken("a star's position or speed is not a number");
    else if (s.Color > 0x00FFFFFF)
      broken("a star has a colour outside 0x00BBGGRR");
}

// Called after every dispatched event and after every instant of a wait.
void check(const Program& p, const CheckingPlatform& platform, const Before& before,
           bool finalizeClick) {
  if (p.busy()) broken("the dispatcher still counts a handler as running");
  if (p.running()) {
    const bool startShown = p.startScreen() && p.startScreen()->Form.Visible;
    if (p.cockpit() && startShown) broken("the cockpit and the start screen are open together");
    if (!p.cockpit() && !startShown) broken("neither the cockpit nor the start screen is open");
  }

  // The game ends only through its own endings: "Finalizar", "Sai do jogo",
  // the alert tick's cleanup of a hidden cockpit, or a death with its box.
  if (before.cockpit && p.cockpit() != before.cockpit) {
    const bool boxShown = platform.boxes.size() > before.boxes;
    if (!boxShown && !finalizeClick && p.running() && before.cockpitShown)
      broken("the cockpit closed without an ending of the game");
  }

  checkVars(p.vars());
  if (!p.cockpit()) return;
  const Cockpit& c = *p.cockpit();
  checkGeometry(c.Form1);
  c.panel.forEach([](const Control& ctl) { checkGeometry(ctl); });
  for (int i = 0; i < kTimerCount; ++i) {
    const Timer& t = c.timers.get(static_cast<TimerId>(i));
    if (t.interval() < 0 || t.interval() > 65535)
      broken(std::string(t.name()) + " has the interval " + std::to_string(t.interval()));
  }
  // A text of no more bytes than the limit has no more characters either.
  const std::string& log = c.panel.messageLog.Caption;
  if (const size_t n = log.size() > kLogLimit ? characters(log) : 0; n > kLogLimit)
    broken("the log holds " + std::to_string(n) + " characters with the cockpit open");
  if (c.panel.viewPixels.points().size() > kViewPoints)
    broken("the view holds " + std::to_string(c.panel.viewPixels.points().size()) + " points");
  if (c.panel.surface.points().size() > kSurfacePoints)
    broken("the cockpit surface holds " + std::to_string(c.panel.surface.points().size()) +
           " points");
}

class Session {
 public:
  Session() : program_(platform_, std::make_unique<SeededRandom>(1)) {
    platform_.program = &program_;
    program_.start();
  }
  ~Session() { platform_.program = nullptr; }

  // False once the input has used its budget or the player quit.
  bool run(const Action& a) {
    if (!program_.running() || events_ >= kEventBudget) return false;
    Action act = a;
    if (act.kind == Action::Kind::Wait || act.kind == Action::Kind::Late)
      act.ms = std::min(act.ms, kGameTimeBudget - gameTime_);
    record(act);
    switch (act.kind) {
      case Action::Kind::Draw:
        program_.edit([&](Program::Edit& e) { e.random().queueDraw(act.value); });
        break;
      case Action::Kind::Uniform:
        program_.edit([&](Program::Edit& e) { e.random().queueUniform(act.uniform); });
        break;
      case Action::Kind::Wait:
        wait(act.ms);
        break;
      case Action::Kind::Late:
        late(act.ms);
        break;
      case Action::Kind::Press:
        for (int i = 0; i < act.count && events_ < kEventBudget; ++i) {
          dispatch(Event::keyDown(act.value), false);
          dispatch(Event::keyUp(act.value), false);
        }
        break;
      default: {
        const Target& t = targetsOf(act.window)[act.target];
        const bool finalize = act.kind == Action::Kind::Click &&
                              act.window == Window::ControlPanel && t.name == "Command3";
        dispatch(eventOf(act), finalize);
        break;
      }
    }
    return true;
  }

 private:
  void record(const Action& a) {
    std::string line = scriptLine(program_, a);
    if (g_echoThis) std::printf("%s\n", line.c_str());
    g_script += line;
    g_script += '\n';
  }

  void dispatch(const Event& e, bool finalize) {
    ++events_;
    const Before before = snapshot(program_, platform_);
    program_.dispatch(e);
    check(program_, platform_, before, finalize);
  }

  // Time runs instant by instant, so the checks see every tick's outcome.
  void wait(int64_t ms) {
    const int64_t until = program_.clock().now() + ms;
    int64_t instant = -1;
    int atInstant = 0;
    while (std::optional<int64_t> due = program_.nextDue()) {
      if (*due > until) break;
      if (*due == instant && ++atInstant > 1000)
        broken("the timers keep falling due at one instant");
      if (*due != instant) atInstant = 0;
      instant = *due;
      const Before before = snapshot(program_, platform_);
      program_.advanceTo(*due);
      check(program_, platform_, before, false);
    }
    const Before before = snapshot(program_, platform_);
    program_.advanceTo(until);
    check(program_, platform_, before, false);
    gameTime_ += ms;
  }

  // The real-time driver after a busy spell: each late timer ticks once.
  void late(int64_t ms) {
    program_.setTime(program_.clock().now() + ms);
    gameTime_ += ms;
    const Before before = snapshot(program_, platform_);
    program_.deliverDueTicks();
    check(program_, platform_, before, false);
  }

  CheckingPlatform platform_;
  Program program_;
  int events_ = 0;
  int64_t gameTime_ = 0;
};

}  // namespace

}  // namespace velorim::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* echo = std::getenv("VELORIM_FUZZ_SCRIPT");
  velorim::fuzz::g_echo = echo && *echo && *echo != '0';
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velorim::fuzz;
  g_script.clear();
  g_echoThis = g_echo && !std::equal(data, data + size, g_echoed.begin(), g_echoed.end());
  if (g_echoThis) g_echoed.assign(data, data + size);
  Session session;
  Decoder decoder({data, size});
  while (std::optional<Action> a = decoder.next())
    if (!session.run(*a)) break;
  if (g_echoThis) std::fflush(stdout);
  return 0;
}
