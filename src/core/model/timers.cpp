/*
 * Keeps each timer's due time against a shared Clock and picks the timer that fires next.
 * Timers::nextDue finds the earliest one, and Timer::delivered then moves its due time on; without
 * that call the same tick stays due. Every Timer keeps a pointer to the Clock, so the Clock must
 * outlive it.
 */
#include "core/model/timers.h"

namespace velorim {

const char* timerName(TimerId id) {
  static constexpr const char* kNames[] = {"Timer1", "Timer2", "Timer3", "Timer4",
                                           "Timer5", "Timer9", "Timer10"};
  return kNames[static_cast<int>(id)];
}

Timer::Timer(TimerId id, int32_t interval, bool enabled, const Clock& clock)
    : id_(id), enabled_(false), interval_(interval), clock_(&clock) {
  // enabled_ starts false so that enable() does not return early and sets due_ from the clock.
  setEnabled(enabled);
}

void Timer::enable() {
  if (enabled_) return;
  enabled_ = true;
  due_ = clock_->now() + interval_;
}

bool Timer::setInterval(double ms) {
  // Written as a negated range test so that NaN is refused too.
  if (!(ms >= 0 && ms <= 65535)) return false;
  interval_ = static_cast<int32_t>(ms);
  due_ = clock_->now() + interval_;
  return true;
}

std::optional<int64_t> Timer::nextDue() const {
  if (!enabled_ || interval_ <= 0) return std::nullopt;
  return due_;
}

void Timer::delivered(int64_t now) {
  due_ += interval_;
  // With interval 100 and a tick due at 100, delivery at 130 gives 200, but delivery at 250 gives
  // 350 and skips the missed tick.
  if (due_ <= now) due_ = now + interval_;
}

Timers::Timers(const Clock& clock)
    : Timer1(TimerId::Timer1, 100, false, clock),
      Timer2(TimerId::Timer2, 40, false, clock),
      Timer3(TimerId::Timer3, 300, false, clock),
      Timer4(TimerId::Timer4, 1000, false, clock),
      Timer5(TimerId::Timer5, 400, false, clock),
      Timer9(TimerId::Timer9, 1500, false, clock),
      Timer10(TimerId::Timer10, 500, true, clock) {}

Timer& Timers::get(TimerId id) {
  Timer* all[] = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer9, &Timer10};
  return *all[static_cast<int>(id)];
}

const Timer& Timers::get(TimerId id) const {
  return const_cast<Timers*>(this)->get(id);
}

Timer* Timers::nextDue() {
  Timer* best = nullptr;
  for (int i = 0; i < kTimerCount; ++i) {
    Timer& t = get(static_cast<TimerId>(i));
    auto due = t.nextDue();
    // The strict comparison leaves a tie with the timer found first.
    if (due && (!best || *due < *best->nextDue())) best = &t;
  }
  return best;
}

}  // namespace velorim
