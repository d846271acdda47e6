#pragma once
// What the headless test programs share: Qt's complaints fail the run,
// and a watchdog ends a run that stops making progress.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace velorim::support {

// Routes Qt's messages through a handler that counts every warning, critical
// and fatal message (printing it with the current context) except the
// display platform noise listed in qt_guard.cpp. Call after the QApplication exists.
void installQtGuard();
int qtComplaints();

// What the run is doing now, printed with a complaint or a hang.
void setContext(std::string what);
std::string context();

// Aborts the process, printing `banner` and the context, when beat() has not
// been called for `limit`.
class Watchdog {
 public:
  Watchdog(std::string banner, std::chrono::milliseconds limit);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  void beat();

 private:
  void watch();
  std::string banner_;
  std::chrono::milliseconds limit_;
  std::atomic<int64_t> last_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace velorim::support
