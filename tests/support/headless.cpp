/*
 * Brings up and tears down game shells for headless runs and turns test clicks into mouse events
 * on a window's native handle. A shell is built with a replay watch around its platform, and that
 * watch has to finish while the shell still lives. Starting, ending and clicking drain the event
 * loop before they return.
 */
#include "headless.h"

#include <QTest>
#include <QWindow>

#include "app/game/form_window.h"
#include "app/game/game_config.h"
#include "replay_check.h"

namespace velorim::support {

detail::OffscreenFirst::OffscreenFirst() {
  game::useOffscreenUnlessSet();  // before the application picks its platform
}

HeadlessApplication::HeadlessApplication(int& argc, char** argv) : QApplication(argc, argv) {
  game::setUpApplication();
  QApplication::setQuitOnLastWindowClosed(false);
}

game::ShellOptions headlessOptions(uint64_t seed) {
  game::ShellOptions o;
  o.scale = 1;
  o.screen = QRect(0, 0, 1920, 1080);
  o.record = true;
  o.realTime = false;
  o.sound = false;
  o.seed = seed;
  o.config = game::gameConfig(false);
  return o;
}

std::unique_ptr<game::GameShell> startShell(const game::ShellOptions& options) {
  auto shell = detail::makeWatchedShell(options);
  shell->start();
  settle();
  return shell;
}

void endShell(std::unique_ptr<game::GameShell>& shell) {
  // The watch is the shell's child and reads its program, so it checks the game before reset()
  // destroys both.
  if (shell) detail::finishWatch(*shell);
  shell.reset();
  settle();
}

void settle() {
  // Deferred deletions are sent explicitly, since processEvents() may leave them queued; work
  // posted in one round can run in the next.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

bool clickAt(game::GameShell& shell, Window w, QPoint pos) {
  game::FormWindow* f = shell.window(w);
  if (!f || !f->isVisible()) return false;
  QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, pos);
  settle();
  return true;
}

bool clickControl(game::GameShell& shell, Window w, std::string_view name, int index) {
  game::FormWindow* f = shell.window(w);
  if (!f) return false;
  const QRect r = f->controlRect(name, index);
  return !r.isEmpty() && clickAt(shell, w, r.center());
}

}  // namespace velorim::support
