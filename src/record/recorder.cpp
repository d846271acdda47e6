/*
 * Records a game while it is played, by observing the program's inputs and passing its platform
 * requests on. cockpitOpening takes a snapshot of the starting state, add then keeps or streams
 * each input, and cockpitClosed or quitting fills in the summary. The recording is handed over
 * only in settled, so inputs made between the end and that call still belong to it. wrap must have
 * set the inner platform before the program makes a request, and attach must have set the program
 * before the clock is read.
 */
#include "record/recorder.h"

#include <chrono>

#include "core/model/endings.h"
#include "core/panel/control_props.h"
#include "core/screens/program.h"
#include "core/velorim_version.h"

namespace velorim::record {

// --- EndingTracker -------------------------------------------------------------

void EndingTracker::boxShown(std::string_view text) {
  static constexpr std::pair<std::string_view, Ending> kBoxes[] = {
      {endings::kEnergyDeath, Ending::EnergyDeath},
      {endings::kOxygenDeath, Ending::OxygenDeath},
      {endings::kBreachExplosion, Ending::BreachExplosion},
      {endings::kHeatExplosion, Ending::HeatExplosion},
      {endings::kLogExplosion, Ending::LogExplosion},
      {endings::kReentrySuccess, Ending::ReentrySuccess},
      {endings::kReentryDestroyed, Ending::ReentryDestroyed},
  };
  // Only an exact match counts; other boxes leave last_ alone, so a verdict survives whatever is
  // shown after it until the next game resets it.
  for (const auto& [box, ending] : kBoxes)
    if (text == box) last_ = ending;
}

Ending EndingTracker::closed(bool finalizar) const {
  if (last_ != Ending::InProgress) return last_;  // a death, or "Finalizar" after the verdict
  return finalizar ? Ending::Finalizar : Ending::Closed;
}

// Unlike closed, this does not keep a death: with OxygenDeath as the last box, closed gives
// OxygenDeath but quit gives Quit.
Ending EndingTracker::quit() const {
  // After the verdict the flight is over, whatever ends the program.
  return last_ == Ending::ReentrySuccess || last_ == Ending::ReentryDestroyed ? last_
                                                                              : Ending::Quit;
}

// --- FlightRecorder ------------------------------------------------------------

std::vector<LeftOpenWindow> leftOpenWindows(const Program& program) {
  std::vector<LeftOpenWindow> all;
  for (Window w : {Window::ControlPanel, Window::About}) {
    const GameWindow* win = program.window(w);
    if (!win) continue;
    LeftOpenWindow open;
    open.window = w;
    const auto keep = [&](const Control& c, std::string_view name) {
      // Read-only properties are left out because reopenLeftOpenWindows writes every entry back
      // and gives up on the first that is not stored.
      for (const ControlProperty& p : controlProperties())
        if (!p.alias && p.rule != PropertyRule::ReadOnly && p.describes(c.kind))
          open.properties.push_back(
              WindowProperty{std::string(name), c.index, std::string(p.name), readProperty(c, p)});
    };
    // The empty name marks the window itself; reopenLeftOpenWindows tells it from the controls by
    // that.
    keep(win->form(), {});
    win->forEach([&](const Control& c) { keep(c, c.name); });
    all.push_back(std::move(open));
  }
  return all;
}

// Returns an empty string on success, otherwise the first failure. Nothing is rolled back then:
// windows already opened and properties already written stay as they are.
std::string reopenLeftOpenWindows(Program::Edit& program,
                                  const std::vector<LeftOpenWindow>& windows) {
  for (const LeftOpenWindow& open : windows) {
    GameWindow* win = program.openLeftOver(open.window);
    if (!win) return std::string("the ") + windowName(open.window) + " cannot be open then";
    for (const WindowProperty& p : open.properties) {
      Control* c = p.control.empty() ? &win->form() : win->find(p.control, p.index);
      const ControlProperty* property = findControlProperty(p.property);
      if (!c || !property || writeProperty(*c, *property, p.value) != WriteResult::Stored)
        return "the " + std::string(windowName(open.window)) + " cannot have its " +
               (p.control.empty() ? std::string("own") : p.control) + " " + p.property +
               " as recorded";
    }
  }
  return {};
}

FlightRecorder::~FlightRecorder() = default;

void FlightRecorder::attach(Program& program) {
  program_ = &program;
  program.setObserver(this);
}

void FlightRecorder::detach() {
  // Another observer may have taken the place since attach; that one is left in. A game still
  // being recorded is discarded below without any callback.
  if (program_ && program_->observer() == this) program_->setObserver(nullptr);
  program_ = nullptr;
  current_.reset();
  handling_.reset();
}

int64_t FlightRecorder::now() const {
  return program_->clock().now();
}

void FlightRecorder::add(InputKind kind, int32_t arg, const RecordedEvent* event) {
  if (overflow_) return;
  // With a limit of 3, the third input is still kept and the fourth drops the game. Swapping with
  // empty vectors gives the memory back, which clear need not do. current_ itself stays set so
  // that settled can count the drop when the game ends.
  if (inputLimit_ && inputs_ >= inputLimit_) {
    // Too long to keep: the game goes on unrecorded.
    overflow_ = true;
    std::vector<Input>().swap(current_->inputs);
    std::vector<RecordedEvent>().swap(current_->events);
    return;
  }
  ++inputs_;
  const Input in{now(), kind, arg};
  if (sink_) {
    sink_(in, event);
    return;
  }
  current_->inputs.push_back(in);
  if (event) current_->events.push_back(*event);
}

void FlightRecorder::eventAccepted(const Event& event) {
  // Kept even when no game is being recorded: cockpitOpening needs the click that led to it, and
  // cockpitClosed looks here for "Finalizar".
  handling_ = RecordedEvent::from(event);
  handlingAt_ = now();
  if (!current_) return;
  // The index is the place the event is about to take in events, so it must be read before add
  // appends. When streaming, events stays empty and the index is 0 each time; the sink gets the
  // event itself.
  add(InputKind::Event, static_cast<int32_t>(current_->events.size()), &*handling_);
}

void FlightRecorder::ticksDue() {
  if (current_) add(InputKind::Wake);
}

void FlightRecorder::cockpitOpening(bool hardMode) {
  if (current_ || !program_) return;
  // Only a game begun by "Inicia" replays: the click is its first input.
  if (!handling_ || handling_->type != Event::Type::Click ||
      handling_->window != Window::StartScreen || handling_->control != "Command1" ||
      handlingAt_ != now())
    return;
  // The generator's state is the game's chance; outcomes queued by a script are not.
  const Random& random = program_->random();
  // Only a SeededRandom has a state that can be saved and restored, so a game on any other source
  // is not recorded.
  auto* seeded = dynamic_cast<const SeededRandom*>(&random.source());
  if (!seeded || random.queuedDraws() || random.queuedUniforms()) return;

  Recording r;
  r.gameVersion = std::string(version::kText);
  r.startedAtMs = wallClock_ ? wallClock_()
                             : std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
  r.config = program_->config();
  r.screen = inner_->screenSize();
  r.hardMode = hardMode;
  r.randomState = seeded->saveState();
  r.startClock = now();
  r.vars = program_->vars();
  r.leftOpen = leftOpenWindows(*program_);
  current_ = std::move(r);
  ended_ = overflow_ = false;
  inputs_ = 0;
  ending_.reset();
  // eventAccepted saw this click before current_ existed and could not add it, so it goes in here,
  // as event 0.
  add(InputKind::Event, 0, &*handling_);
  if (started_) started_();
}

void FlightRecorder::end(Ending ending) {
  ended_ = true;
  current_->summary.ending = ending;
  // Game time, not wall time: a start at 4000 and an end at 64500 give 60500 ms.
  current_->summary.flownMs = now() - current_->startClock;
  current_->summary.finalSpeed = program_->vars().ForwardSpeed;
  current_->summary.missionSeconds = program_->vars().ClockTicks;
}

void FlightRecorder::cockpitClosed() {
  // The first ending stands: once quitting has set ended_, a cockpit closing afterwards changes
  // nothing, and the other way round.
  if (!current_ || ended_) return;
  const bool finalizar = handling_ && handling_->type == Event::Type::Click &&
                         handling_->window == Window::ControlPanel &&
                         handling_->control == "Command3";
  end(ending_.closed(finalizar));
}

void FlightRecorder::quitting() {
  if (!current_ || ended_) return;
  // Added before end, so the Quit input is in the recording by the time the summary is filled in.
  add(InputKind::Quit);
  end(ending_.quit());
}

void FlightRecorder::settled() {
  handling_.reset();
  if (!current_ || !ended_) return;
  Recording done = std::move(*current_);
  // Emptied before the callbacks run, so that they find recording() false and current() null.
  current_.reset();
  if (overflow_) {
    ++dropped_;
    if (droppedCall_) droppedCall_();
    return;
  }
  if (finished_) finished_(std::move(done));
}

void FlightRecorder::messageBox(std::string_view title, std::string_view text, BoxIcon icon) {
  inner_->messageBox(title, text, icon);
  if (!current_) return;
  ending_.boxShown(text);
  // The clock may have moved while the box was up; the handler goes on from there.
  add(InputKind::BoxClosed);
}

int FlightRecorder::openAddress(std::string_view address) {
  const int result = inner_->openAddress(address);
  // The platform's answer is stored as the argument, so a replay can give the game the same result
  // without opening anything.
  if (current_) add(InputKind::LinkOpened, result);
  return result;
}

}  // namespace velorim::record
