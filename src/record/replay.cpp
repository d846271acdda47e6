#include "record/replay.h"

#include <algorithm>

#include "core/screens/program.h"

namespace velorim::record {

namespace {

std::string describe(const Recording& r, size_t i) {
  if (i >= r.inputs.size()) return "after the last input";
  const Input& in = r.inputs[i];
  std::string what;
  switch (in.kind) {
    case InputKind::Wake:
      what = "a wake of the timers";
      break;
    case InputKind::Event: {
      const RecordedEvent& e = r.events[static_cast<size_t>(in.arg)];
      static constexpr const char* kTypes[] = {"a click",  "a check box",       "a key down",
                                               "a key up", "a mouse move",      "a close box",
                                               "a tick",   "the help asked for"};
      what = kTypes[static_cast<int>(e.type)];
      if (e.type != Event::Type::Tick && e.type != Event::Type::Help) {
        what += " on ";
        what += windowName(e.window);
        if (!e.control.empty()) (what += '.') += e.control;
      }
      break;
    }
    case InputKind::BoxClosed:
      what = "a box closed";
      break;
    case InputKind::LinkOpened:
      what = "a link opened";
      break;
    case InputKind::Quit:
      what = "the program's end";
      break;
  }
  return "input " + std::to_string(i + 1) + " (" + what + " at " + std::to_string(in.time) + " ms)";
}

}  // namespace

// What the platform would have said: the recorded screen, link results and
// the clock after each box; everything else goes to the history (and on to
// the outer platform, if any).
class Replay::Answers final : public Platform {
 public:
  explicit Answers(Replay& replay) : r_(replay) {}

  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override {
    if (r_.onBox) r_.onBox();
    r_.history_->messageBox(title, text, icon);
    const Input* in = next(InputKind::BoxClosed, "a box");
    if (in) r_.program_->setTime(in->time);
  }
  void playSound(std::string_view name) override { r_.history_->playSound(name); }
  void focus(FocusTarget target) override { r_.history_->focus(target); }
  void setScreenPointer(ScreenPointer p) override { r_.history_->setScreenPointer(p); }
  int openAddress(std::string_view) override {
    // Never opened again: the recording says what the desktop answered.
    const Input* in = next(InputKind::LinkOpened, "an address to open");
    return in ? in->arg : AnsweringPlatform::kOpened;
  }
  ScreenSize screenSize() const override { return r_.rec_.screen; }

 private:
  const Input* next(InputKind kind, const char* what) {
    if (r_.failed()) return nullptr;
    const auto& inputs = r_.rec_.inputs;
    if (r_.cursor_ >= inputs.size() || inputs[r_.cursor_].kind != kind) {
      r_.fail(std::string("the game asks for ") + what + " where the recording has " +
              describe(r_.rec_, r_.cursor_));
      return nullptr;
    }
    return &inputs[r_.cursor_++];
  }

  Replay& r_;
};

Replay::Replay(const Recording& recording) : Replay(recording, Deferred{}) {
  history_ = std::make_unique<RecordingPlatform>();
  owned_ = std::make_unique<Program>(again_.wrap(*answers_), std::make_unique<SeededRandom>(0),
                                     rec_.config);
  owned_->start();
  attach(*owned_);
}

Replay::Replay(const Recording& recording, Deferred)
    : rec_(recording), answers_(std::make_unique<Answers>(*this)) {}

Replay::~Replay() {
  again_.detach();
}

Platform& Replay::layer(Platform& outer) {
  history_ = std::make_unique<RecordingPlatform>(&outer);
  return again_.wrap(*answers_);
}

void Replay::attach(Program& program) {
  program_ = &program;
  again_.attach(program);
  again_.onFinished([this](Recording&& r) { replayed_ = std::move(r); });
  // Each input the game makes again is checked as it comes, and not kept.
  again_.streamInputs([this](const Input& in, const RecordedEvent* e) { check(in, e); });
  again_.setWallClock([this] { return rec_.startedAtMs; });
  // The recording's start is no input of the game: set up as a tool sets a game up.
  std::string why;
  const bool restored = program.edit([&](Program::Edit& e) {
    auto* seeded = dynamic_cast<SeededRandom*>(&e.random().source());
    if (!seeded) {
      why = "the program has no seeded generator to restore";
      return;
    }
    seeded->restoreState(rec_.randomState);
    e.random().clearQueues();
    program.setTime(rec_.startClock);
    e.vars() = rec_.vars;
    if (StartScreen* start = e.startScreen()) start->hardModeBox.Value = rec_.hardMode ? 1 : 0;
    why = reopenLeftOpenWindows(e, rec_.leftOpen);
  });
  if (!restored) return fail("the program is inside a handler");
  if (!why.empty()) return fail(why);
  if (rec_.inputs.empty()) fail("the recording has no input");
}

int64_t Replay::nextTime() const {
  if (rec_.inputs.empty()) return rec_.startClock;
  return rec_.inputs[std::min(cursor_, rec_.inputs.size() - 1)].time;
}

void Replay::fail(std::string why) {
  if (!failure_.empty()) return;
  failure_ = std::move(why);
  failedAt_ = std::max<size_t>(cursor_, 1);
}

void Replay::step() {
  if (done()) return;
  const size_t at = cursor_++;
  const Input& in = rec_.inputs[at];
  Program& p = *program_;
  switch (in.kind) {
    case InputKind::Wake:
      p.setTime(in.time);
      p.deliverDueTicks();
      break;
    case InputKind::Event:
      p.setTime(in.time);
      if (!p.dispatch(rec_.events[static_cast<size_t>(in.arg)].event()))
        fail("the game refuses " + describe(rec_, at));
      break;
    case InputKind::Quit:
      p.setTime(in.time);
      if (p.running()) p.quit();
      break;
    case InputKind::BoxClosed:
    case InputKind::LinkOpened:
      fail("the game asks for nothing at " + describe(rec_, at));
      break;
  }
  checkSoFar();
  if (!failed() && cursor_ >= rec_.inputs.size()) finish();
}

bool Replay::run() {
  while (!done()) step();
  return !failed();
}

// The game makes each input again, the same and at the same time, as the
// replay applies it.
void Replay::check(const Input& in, const RecordedEvent* event) {
  if (failed()) return;
  const auto& inputs = rec_.inputs;
  if (checked_ >= inputs.size()) {
    fail("the game goes on after " + describe(rec_, inputs.size() - 1));
    return;
  }
  const Input& want = inputs[checked_];
  bool same = in.time == want.time && in.kind == want.kind;
  if (same && in.kind == InputKind::Event)
    same = event && *event == rec_.events[static_cast<size_t>(want.arg)];
  else if (same)
    same = in.arg == want.arg;
  if (!same) {
    fail("the game parts from the recording at " + describe(rec_, checked_));
    return;
  }
  ++checked_;
}

// After a step, every input applied so far was made again: one the game did
// not make (a wake with nothing due) parts from the recording.
void Replay::checkSoFar() {
  if (failed()) return;
  if (checked_ == 0) {
    fail("the game does not start at " + describe(rec_, 0));
    return;
  }
  if (checked_ < cursor_) {
    fail("the game parts from the recording at " + describe(rec_, checked_));
    return;
  }
  if (replayed_ && cursor_ < rec_.inputs.size())
    fail("the game ends at " + describe(rec_, cursor_ - 1) + ", before the recording does");
}

void Replay::finish() {
  if (rec_.summary.ending == Ending::InProgress) {
    // A recording cut short with the cockpit open: nothing to compare at its end.
    if (replayed_) fail("the game ends, but the recording says it was still going on");
    outcome_ = rec_.summary;
    return;
  }
  if (!replayed_) {
    fail("the game is still going on after " + describe(rec_, rec_.inputs.size() - 1));
    return;
  }
  outcome_ = replayed_->summary;
  if (!(outcome_ == rec_.summary)) {
    fail("the replayed game ends " + std::string(endingName(outcome_.ending)) + " after " +
         std::to_string(outcome_.flownMs) + " ms; its summary says " +
         std::string(endingName(rec_.summary.ending)) + " after " +
         std::to_string(rec_.summary.flownMs) + " ms");
    return;
  }
  // The inputs were checked one by one as they came.
  if (!sameStart(rec_, *replayed_)) fail("the replayed game starts from another state");
}

}  // namespace velorim::record
