#include "app/game/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QSet>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdint>
#include <optional>

#include <xcb/xcb.h>

#include "app/game/form_window.h"
#include "app/game/shell.h"

namespace velorim::game {

namespace {

int gSignalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe; the GUI thread does the rest.
void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

// A window of the game's, as the toolkit has it now: its current native window.
std::optional<WId> currentId(const QWidget* w) {
  const QWindow* handle = w->windowHandle();
  // No native window: nothing to have been destroyed (winId() would make one).
  if (!handle || !handle->handle()) return std::nullopt;
  return handle->winId();
}

// Owned by the shell, and so gone with it: the filter leaves the application as it is
// destroyed.
class DestroyedWindowFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowFilter(GameShell& shell) : QObject(&shell), shell_(shell) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type == 0) {
      // The toolkit still hides and destroys a window that is already gone: the server
      // says so, and there is nothing to tell anyone.
      const auto* error = static_cast<const xcb_generic_error_t*>(message);
      return (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE) &&
             gone_.contains(error->resource_id);
    }
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* notice = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (windowDestroyed(shell_, notice->window) != DestroyedWindow::NotOurs)
      gone_.insert(notice->window);
    return false;
  }

 private:
  GameShell& shell_;
  QSet<std::uint32_t> gone_;  // windows of the game's destroyed from outside
};

}  // namespace

DestroyedWindow classifyDestroyed(const GameShell& shell, WId id, QWidget** window) {
  for (Window w : kAllWindows)
    if (FormWindow* f = shell.window(w); f && currentId(f) == id) {
      if (window) *window = f;
      return DestroyedWindow::GameWindow;
    }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Tooltips and menus are the toolkit's to make and unmake.
    const Qt::WindowType kind = w->windowType();
    if (kind != Qt::Window && kind != Qt::Dialog) continue;
    if (currentId(w) == id) {
      if (window) *window = w;
      return DestroyedWindow::OtherWindow;
    }
  }
  return DestroyedWindow::NotOurs;
}

DestroyedWindow windowDestroyed(GameShell& shell, WId id) {
  QWidget* window = nullptr;
  const DestroyedWindow what = classifyDestroyed(shell, id, &window);
  switch (what) {
    case DestroyedWindow::GameWindow:
      QMetaObject::invokeMethod(
          &shell, [&shell] { shell.requestQuit(); }, Qt::QueuedConnection);
      break;
    case DestroyedWindow::OtherWindow:
      // A box answered by its close box (its OK) lets the game go on: nothing is left
      // waiting for a window no one can see.
      QMetaObject::invokeMethod(
          window, [window] { window->close(); }, Qt::QueuedConnection);
      break;
    case DestroyedWindow::NotOurs:
      break;
  }
  return what;
}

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
