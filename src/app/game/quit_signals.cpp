#include "quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

#include "shell.h"

namespace velorim::game {

namespace {

int gSignalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe; the GUI thread does the rest.
void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

}  // namespace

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
