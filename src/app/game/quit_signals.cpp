#include "quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <cstdint>

#include "shell.h"

namespace velorim::game {

namespace {

int gSignalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe; the GUI thread does the rest.
void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

// The X server's notice that a window is gone, as it comes on the wire.
struct DestroyNotice {
  std::uint8_t responseType;
  std::uint8_t pad;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
};
constexpr std::uint8_t kDestroyNotify = 17;

// Owned by the shell, and so gone with it: the filter leaves the application as it is
// destroyed.
class DestroyedWindowFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowFilter(GameShell& shell) : QObject(&shell), shell_(shell) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !message) return false;
    const auto* notice = static_cast<const DestroyNotice*>(message);
    if ((notice->responseType & 0x7f) != kDestroyNotify) return false;
    // The toolkit gets the same notice for the windows it destroys itself (a box
    // that closed); those no longer carry the id. Only a window still in use
    // was taken from the game.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->internalWinId() == static_cast<WId>(notice->window)) {
        QMetaObject::invokeMethod(
            &shell_, [this] { shell_.requestQuit(); }, Qt::QueuedConnection);
        break;
      }
    }
    return false;
  }

 private:
  GameShell& shell_;
};

}  // namespace

void quitOnWindowDestroyed(GameShell& shell) {
  qApp->installNativeEventFilter(new DestroyedWindowFilter(shell));
}

void quitOnSignals(GameShell& shell) {
  if (gSignalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalPipe) != 0)
    return;  // the default: the signal ends the process
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, &shell);
  QObject::connect(notifier, &QSocketNotifier::activated, &shell, [&shell] {
    char buf[16];
    while (::read(gSignalPipe[0], buf, sizeof buf) > 0) {
    }
    shell.requestQuit();
  });
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

}  // namespace velorim::game
