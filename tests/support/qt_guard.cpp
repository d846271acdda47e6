#include "qt_guard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace velorim::support {

namespace {

std::atomic<int> complaints{0};
std::mutex contextMutex;
std::string currentContext;

// Messages of the Qt platform plugin about what a headless desktop cannot do;
// they say nothing about the game.
bool displayPlatformNoise(const QString& message) {
  static const char* const kNoise[] = {
      // The offscreen display platform has no window manager: nothing to pass a
      // fixed size to, to raise or lower a window in, nor a keyboard to grab
      // for a popup menu.
      "This plugin does not support propagateSizeHints()",
      "This plugin does not support raise()",
      "This plugin does not support lower()",
      "This plugin does not support grabbing the keyboard",
  };
  for (const char* n : kNoise)
    if (message.contains(QLatin1String(n))) return true;
  return false;
}

void onMessage(QtMsgType type, const QMessageLogContext& where, const QString& message) {
  const bool complaint = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
  if (!complaint || displayPlatformNoise(message)) return;
  ++complaints;
  std::fprintf(stderr, "Qt %s: %s\n  (%s:%d, %s)\n  while: %s\n",
               type == QtWarningMsg ? "warning" : "critical", qPrintable(message),
               where.file ? where.file : "?", where.line, where.category ? where.category : "",
               context().c_str());
  if (type == QtFatalMsg) std::abort();
}

int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void installQtGuard() {
  qInstallMessageHandler(onMessage);
}

int qtComplaints() {
  return complaints.load();
}

void setContext(std::string what) {
  std::lock_guard<std::mutex> lock(contextMutex);
  currentContext = std::move(what);
}

std::string context() {
  std::lock_guard<std::mutex> lock(contextMutex);
  return currentContext;
}

Watchdog::Watchdog(std::string banner, std::chrono::milliseconds limit)
    : banner_(std::move(banner)), limit_(limit), last_(nowMs()), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::beat() {
  last_ = nowMs();
}

void Watchdog::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; })) {
    const int64_t quiet = nowMs() - last_.load();
    if (quiet > limit_.count()) {
      std::fprintf(stderr, "%s: no progress for %lld ms (hung?)\n  while: %s\n", banner_.c_str(),
                   static_cast<long long>(quiet), context().c_str());
      std::fflush(stderr);
      std::abort();
    }
  }
}

}  // namespace velorim::support
