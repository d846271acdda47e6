#pragma once
// The cockpit's timers as a scheduler: each has an enabled flag, an interval
// and the time its next tick is due. Drivers ask for the next due time and
// sleep until then; nothing here knows about real time.
#include <array>
#include <cstdint>
#include <optional>

namespace velorim {

enum class TimerId : uint8_t { Timer1, Timer2, Timer3, Timer4, Timer5, Timer9, Timer10 };
inline constexpr int kTimerCount = 7;
const char* timerName(TimerId id);

class Clock {
 public:
  int64_t now() const { return now_; }
  void set(int64_t ms) { now_ = ms; }

 private:
  int64_t now_ = 0;
};

class Timer {
 public:
  Timer(TimerId id, int32_t interval, bool enabled, const Clock& clock);

  TimerId id() const { return id_; }
  const char* name() const { return timerName(id_); }
  bool enabled() const { return enabled_; }
  int32_t interval() const { return interval_; }

  // Enabling an enabled timer keeps its next tick where it was.
  void enable();
  // Stopping drops a tick that has not been delivered yet.
  void disable() { enabled_ = false; }
  void setEnabled(bool on) { on ? enable() : disable(); }
  // A new interval starts a full interval from now. Values outside 0..65535
  // are refused and leave the timer as it was.
  bool setInterval(double ms);

  // When the next tick falls due; none while stopped or at interval 0.
  std::optional<int64_t> nextDue() const;
  // Called as a tick is delivered: the next one is a full interval after the
  // one due, or after now when the timer is so late that it would be a backlog.
  void delivered(int64_t now);

 private:
  TimerId id_;
  bool enabled_;
  int32_t interval_;
  int64_t due_ = 0;
  const Clock* clock_;
};

struct Timers {
  explicit Timers(const Clock& clock);
  Timer Timer1, Timer2, Timer3, Timer4, Timer5, Timer9, Timer10;

  Timer& get(TimerId id);
  const Timer& get(TimerId id) const;
  // The earliest due timer, ties in timer order.
  Timer* nextDue();
};

}  // namespace velorim
