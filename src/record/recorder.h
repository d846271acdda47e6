#pragma once
// The flight recorder: watches a program through its input observer and
// stands between the program and its platform, and keeps each game from
// "Inicia" to its end as a Recording (recording.h). It changes nothing in
// the game: every request goes on to the platform behind it.
#include <functional>
#include <optional>

#include "core/dispatch/input_observer.h"
#include "core/model/platform.h"
#include "core/screens/program.h"
#include "record/recording.h"

namespace velorim::record {

// The windows left open at "Inicia" besides the start screen, every property of
// theirs; and the same opened again in a program (a replay's), or why not.
std::vector<LeftOpenWindow> leftOpenWindows(const Program& program);
std::string reopenLeftOpenWindows(Program::Edit& program,
                                  const std::vector<LeftOpenWindow>& windows);

// How a game ended, from the boxes it showed and how its cockpit closed.
class EndingTracker {
 public:
  void reset() { last_ = Ending::InProgress; }
  void boxShown(std::string_view text);
  // The cockpit closed; `finalizar`: by the control panel's "Finalizar".
  Ending closed(bool finalizar) const;
  // The program ended with the cockpit open.
  Ending quit() const;

 private:
  Ending last_ = Ending::InProgress;  // the last death or verdict shown
};

class FlightRecorder final : public Platform, public InputObserver {
 public:
  using Finished = std::function<void(Recording&&)>;
  using WallClock = std::function<int64_t()>;  // ms since 1970, UTC

  FlightRecorder() = default;
  ~FlightRecorder() override;
  FlightRecorder(const FlightRecorder&) = delete;
  FlightRecorder& operator=(const FlightRecorder&) = delete;

  // The platform behind the recorder; the program talks to the recorder.
  Platform& wrap(Platform& inner) {
    inner_ = &inner;
    return *this;
  }
  // Starts watching `program`, whose platform is this recorder.
  void attach(Program& program);
  void detach();

  // Called with each game once it has ended, and as each begins (before its load step).
  void onFinished(Finished f) { finished_ = std::move(f); }
  void onStarted(std::function<void()> f) { started_ = std::move(f); }
  void setWallClock(WallClock clock) { wallClock_ = std::move(clock); }
  // A game longer than this many inputs is dropped rather than kept (a file
  // must stay loadable); `dropped()` counts them.
  void setInputLimit(size_t limit) { inputLimit_ = limit; }
  size_t dropped() const { return dropped_; }
  void onDropped(std::function<void()> f) { droppedCall_ = std::move(f); }
  // Hands each input to `sink` as the game makes it (an event's details with
  // it) instead of keeping it: the recording finished then has no inputs. A
  // replay checks a long game this way without a second copy of it.
  using InputSink = std::function<void(const Input&, const RecordedEvent*)>;
  void streamInputs(InputSink sink) { sink_ = std::move(sink); }

  // A game is being recorded.
  bool recording() const { return current_.has_value(); }
  // The game being recorded, so far; null between games.
  const Recording* current() const { return current_ ? &*current_ : nullptr; }

  // Platform
  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override;
  void playSound(std::string_view name) override { inner_->playSound(name); }
  void focus(FocusTarget target) override { inner_->focus(target); }
  void setScreenPointer(ScreenPointer p) override { inner_->setScreenPointer(p); }
  int openAddress(std::string_view address) override;
  ScreenSize screenSize() const override { return inner_->screenSize(); }

  // InputObserver
  void eventAccepted(const Event& event) override;
  void ticksDue() override;
  void cockpitOpening(bool hardMode) override;
  void cockpitClosed() override;
  void quitting() override;
  void settled() override;

 private:
  void add(InputKind kind, int32_t arg = 0, const RecordedEvent* event = nullptr);
  void end(Ending ending);
  int64_t now() const;

  Program* program_ = nullptr;
  Platform* inner_ = nullptr;
  Finished finished_;
  std::function<void()> started_;
  std::function<void()> droppedCall_;
  WallClock wallClock_;
  size_t inputLimit_ = 0;  // 0: no limit
  size_t dropped_ = 0;
  InputSink sink_;
  size_t inputs_ = 0;  // of the game being recorded, kept or streamed

  std::optional<RecordedEvent> handling_;  // the event being routed, if any
  int64_t handlingAt_ = 0;
  std::optional<Recording> current_;
  bool ended_ = false;
  bool overflow_ = false;
  EndingTracker ending_;
};

}  // namespace velorim::record
